#pragma once
// A decorative card of the menus with the same four faces as a play card. Nothing in the
// code calls it; the scene and its animations do.
#include <string_view>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace Varnholt {

class GUIManager;

class MenuCard : public Engine::Cloneable<MenuCard> {
public:
    GUIManager* guiManager = nullptr;
    Engine::SpriteRenderer* frontSideRenderer = nullptr;
    Engine::SpriteRenderer* backSideRenderer = nullptr;
    Engine::SpriteRenderer* insideRenderer = nullptr;
    Engine::SpriteRenderer* outsideRenderer = nullptr;
    Engine::Animator* myAnimator = nullptr;
    Engine::Node* myCard = nullptr;
    Engine::Node* wrapCard = nullptr;
    Engine::Node* insideTransform = nullptr;
    Engine::Node* outsideTransform = nullptr;
    Engine::Button* myButton = nullptr;
    int myId = 0;
    bool hasSprite = false;
    bool turnedCard = false;  // the card shows its inside

    // Faces. The inside and outside pictures are drawn at the menu cards' sprite scale.
    void InsertFrontSprite(const Engine::Sprite* sprite);
    void InsertBackSprite(const Engine::Sprite* sprite);
    void InsertInsideSprite(const Engine::Sprite* sprite, bool flipX);
    void InsertOutsideSprite(const Engine::Sprite* sprite, bool flipX);
    const Engine::Sprite* GetSpriteName() const;

    // Turning through the animator's bool "Open", and the turn clips' end events.
    void TurnCard();
    void TurnCardInside();
    void TurnCardBackside();
    void FinishedTurnInsideAnim() { turnedCard = true; }
    void FinishedTurnBacksideAnim() { turnedCard = false; }
    void TurnCardBack();
    void OnAnimationEvent(std::string_view name) override;

    // The visible part, and whether the card's button takes clicks.
    void EnableCard();
    void DisableCard();
    void ActivateCard();
    void DeactivateCard();

    void SetCardTurned(bool turned) { turnedCard = turned; }
    bool IsCardTurned() const { return turnedCard; }
    void SetHasSprite(bool has) { hasSprite = has; }
    bool GetHasSprite() const { return hasSprite; }
    void SetMyId(int id) { myId = id; }
    void SetGUIManager(GUIManager* manager) { guiManager = manager; }

    void Remap(const Engine::CloneMap& map) override;

private:
    void SetOpen(bool open);
};

}  // namespace Varnholt
