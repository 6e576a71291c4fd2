/*
 * Drives one card's renderers and animator and relays the end of its turns. A turn method sets a
 * trigger, and the clip's closing event comes back through OnAnimationEvent and goes on to the
 * LevelManager. Being visible (wrapCard) and being pickable (myCardActivated) are separate states,
 * so hiding a card with DisableCard alone does not make GetMyId return -1.
 */
#include "match/PlayCard.h"

#include "engine/Random.h"
#include "match/LevelManager.h"

namespace Varnholt {

void PlayCard::TurnCardInside() {
    lastTurnInside = true;
    if (myAnimator) myAnimator->SetTrigger(triggerTurnInside);
}

void PlayCard::TurnCardBackside() {
    lastTurnInside = false;
    if (myAnimator) myAnimator->SetTrigger(triggerTurnBackside);
}

// Repeats the last direction and does not flip it. Before any turn that is the backside, as
// lastTurnInside starts false.
void PlayCard::TurnCard() {
    if (myAnimator) myAnimator->SetTrigger(lastTurnInside ? triggerTurnInside : triggerTurnBackside);
}

void PlayCard::TurnCardInsidePreview() {
    const float t = Engine::Random::Range(0.0f, previewStartSpread);
    if (myAnimator) myAnimator->Play(stateInsidePreview, 0, t);
}

void PlayCard::TurnCardBacksidePreview() {
    const float t = Engine::Random::Range(0.0f, previewStartSpread);
    if (myAnimator) myAnimator->Play(stateBacksidePreview, 0, t);
}

void PlayCard::InsertInsideSprite(const Engine::Sprite* sprite) {
    if (insideRenderer) insideRenderer->sprite = sprite;
    // Half the cards mirrored left-right only, a quarter both ways, a quarter not at all.
    const int r = Engine::Random::Range(0, 4);
    // r = 1 or 2 sets flipX alone, 3 sets both flags and 0 clears both. Both are written on each
    // deal, so no mirroring is left over from the one before.
    if (frontBGRenderer) {
        frontBGRenderer->flipX = r != 0;
        frontBGRenderer->flipY = r == 3;
    }
}

void PlayCard::InsertOutsideSprite(const Engine::Sprite* sprite) {
    if (outsideRenderer) outsideRenderer->sprite = sprite;
}

void PlayCard::InsertFrontSprite(const Engine::Sprite* sprite) {
    if (frontSideRenderer) frontSideRenderer->sprite = sprite;
}

void PlayCard::InsertBackSprite(const Engine::Sprite* sprite) {
    if (backSideRenderer) backSideRenderer->sprite = sprite;
}

// Returns the sprite pointer of the inside layer, not a name; null when the layer is missing or
// empty.
const Engine::Sprite* PlayCard::GetSpriteName() const {
    return insideRenderer ? insideRenderer->sprite : nullptr;
}

void PlayCard::SetWrapActive(bool active) {
    if (wrapCard) wrapCard->SetActive(active);
}

void PlayCard::EnableCard() {
    SetWrapActive(true);
}

void PlayCard::DisableCard() {
    SetWrapActive(false);
}

void PlayCard::DisableAndDeactivateCard() {
    SetWrapActive(false);
    myCardActivated = false;
}

void PlayCard::FinishedTurnInsideAnim() {
    if (levelManager) levelManager->FinishedTurnInsideAnim();
}

void PlayCard::FinishedTurnBacksideAnim() {
    if (levelManager) levelManager->FinishedTurnBacksideAnim();
}

void PlayCard::OnAnimationEvent(std::string_view name) {
    if (name == eventFinishedTurnInside)
        FinishedTurnInsideAnim();
    else if (name == eventFinishedTurnBackside)
        FinishedTurnBacksideAnim();
}

// Swaps the pointers into the card template for the copy's own, so a cloned card does not drive
// the template's renderers. A new pointer into the template needs its own line here. levelManager
// is not mapped, as the pool sets it.
void PlayCard::Remap(const Engine::CloneMap& map) {
    frontSideRenderer = map.Map(frontSideRenderer);
    backSideRenderer = map.Map(backSideRenderer);
    insideRenderer = map.Map(insideRenderer);
    outsideRenderer = map.Map(outsideRenderer);
    frontBGRenderer = map.Map(frontBGRenderer);
    myAnimator = map.Map(myAnimator);
    myCard = map.Map(myCard);
    wrapCard = map.Map(wrapCard);
}

}  // namespace Varnholt
