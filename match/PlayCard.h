#pragma once
// One card of the play field. Holds the card's id and whether it may be picked, puts a deal's
// sprites on the card's layers, starts the turn animations and passes the two animation
// events that end a turn on to the LevelManager. No per-frame work: the match flow calls it.
#include <string_view>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace Varnholt {

class LevelManager;

class PlayCard : public Engine::Cloneable<PlayCard> {
public:
    // Animator vocabulary of the card template.
    static constexpr std::string_view triggerTurnInside = "TurnInside";
    static constexpr std::string_view triggerTurnBackside = "TurnBackside";
    static constexpr std::string_view stateInsidePreview = "TurnCardInsidePreview";
    static constexpr std::string_view stateBacksidePreview = "TurnCardBacksidePreview";
    static constexpr std::string_view eventFinishedTurnInside = "FinishedTurnInsideAnim";
    static constexpr std::string_view eventFinishedTurnBackside = "FinishedTurnBacksideAnim";
    // Preview states start at a random point of this first part of the clip, so the cards
    // of a field do not flip in step.
    static constexpr float previewStartSpread = 0.1666f;

    // Set by the pool.
    LevelManager* levelManager = nullptr;
    // Set in the card template.
    Engine::SpriteRenderer* frontSideRenderer = nullptr;
    Engine::SpriteRenderer* backSideRenderer = nullptr;
    Engine::SpriteRenderer* insideRenderer = nullptr;   // the pair's picture
    Engine::SpriteRenderer* outsideRenderer = nullptr;  // battle-mode kind marker
    Engine::SpriteRenderer* frontBGRenderer = nullptr;  // mirrored at random per deal
    Engine::Animator* myAnimator = nullptr;
    Engine::Node* myCard = nullptr;
    Engine::Node* wrapCard = nullptr;  // the visible part, switched on and off
    // Set by the deal; -1 until the first one.
    int myId = -1;
    bool myCardActivated = false;

    // Turning: the triggers of the turn clips, and the preview states played directly.
    void TurnCardInside();
    void TurnCardBackside();
    void TurnCard();  // the last turn again
    void TurnCardInsidePreview();
    void TurnCardBacksidePreview();

    // Layers. A null sprite clears the layer; InsertInsideSprite also draws the mirroring of
    // the face background (one integer draw).
    void InsertInsideSprite(const Engine::Sprite* sprite);
    void InsertOutsideSprite(const Engine::Sprite* sprite);
    void InsertFrontSprite(const Engine::Sprite* sprite);
    void InsertBackSprite(const Engine::Sprite* sprite);
    const Engine::Sprite* GetSpriteName() const;

    // Pickable flag and the visible part.
    void ActivateCard() { myCardActivated = true; }
    void DeactivateCard() { myCardActivated = false; }
    void EnableCard();
    void DisableCard();
    void DisableAndDeactivateCard();

    // The card id when the card may be picked, else -1.
    int GetMyId() const { return myCardActivated ? myId : -1; }
    void SetMyId(int id) { myId = id; }
    void SetLevelManager(LevelManager* manager) { levelManager = manager; }

    // Animation events of the turn clips, passed on to the LevelManager.
    void FinishedTurnInsideAnim();
    void FinishedTurnBacksideAnim();
    void OnAnimationEvent(std::string_view name) override;

    void Remap(const Engine::CloneMap& map) override;

private:
    void SetWrapActive(bool active);
    bool lastTurnInside = false;
};

}  // namespace Varnholt
