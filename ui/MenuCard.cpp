/*
 * Drives a decorative card: its pictures, its turning and its clickability. Turn requests only set
 * the animator's bool; turnedCard follows later, when the clip's end event arrives through
 * OnAnimationEvent. Between the two, the flag still describes the old side.
 */
#include "ui/MenuCard.h"

#include "core/GameConstants.h"

namespace Varnholt {

namespace {
void SetFace(Engine::SpriteRenderer* r, const Engine::Sprite* sprite) {
    if (r) r->sprite = sprite;
}
void SetScaledFace(Engine::SpriteRenderer* r, Engine::Node* transform, const Engine::Sprite* sprite,
                   bool flipX) {
    if (r) {
        r->sprite = sprite;
        r->flipX = flipX;
    }
    // The scale is set even when the renderer is missing, and it replaces any earlier scale of the
    // node.
    if (transform) transform->localScale = GameConstants::menuCardSpriteScale;
}
}  // namespace

void MenuCard::InsertFrontSprite(const Engine::Sprite* sprite) {
    SetFace(frontSideRenderer, sprite);
}
void MenuCard::InsertBackSprite(const Engine::Sprite* sprite) {
    SetFace(backSideRenderer, sprite);
}

void MenuCard::InsertInsideSprite(const Engine::Sprite* sprite, bool flipX) {
    SetScaledFace(insideRenderer, insideTransform, sprite, flipX);
}

void MenuCard::InsertOutsideSprite(const Engine::Sprite* sprite, bool flipX) {
    SetScaledFace(outsideRenderer, outsideTransform, sprite, flipX);
}

// Returns the inside picture itself, not a name; null without a renderer.
const Engine::Sprite* MenuCard::GetSpriteName() const {
    return insideRenderer ? insideRenderer->sprite : nullptr;
}

void MenuCard::SetOpen(bool open) {
    if (myAnimator) myAnimator->SetBool(GameConstants::animOpen, open);
}

void MenuCard::TurnCard() {
    // A second call before the end event repeats the same request: with turnedCard still false,
    // both calls set the bool to true.
    SetOpen(!turnedCard);
}
void MenuCard::TurnCardInside() {
    SetOpen(true);
}
void MenuCard::TurnCardBackside() {
    SetOpen(false);
}

// Resets the two flags only. The animator's bool and the pictures stay as they are.
void MenuCard::TurnCardBack() {
    hasSprite = false;
    turnedCard = false;
}

void MenuCard::OnAnimationEvent(std::string_view name) {
    if (name == "FinishedTurnInsideAnim")
        FinishedTurnInsideAnim();
    else if (name == "FinishedTurnBacksideAnim")
        FinishedTurnBacksideAnim();
}

void MenuCard::EnableCard() {
    if (wrapCard) wrapCard->SetActive(true);
}

void MenuCard::DisableCard() {
    if (wrapCard) wrapCard->SetActive(false);
}

void MenuCard::ActivateCard() {
    if (myButton) myButton->interactable = true;
}

void MenuCard::DeactivateCard() {
    if (myButton) myButton->interactable = false;
}

// Redirects a clone's pointers to its own parts, so it doesn't repaint or turn the original card.
// A new pointer to a part of the card needs a line here too.
void MenuCard::Remap(const Engine::CloneMap& map) {
    frontSideRenderer = map.Map(frontSideRenderer);
    backSideRenderer = map.Map(backSideRenderer);
    insideRenderer = map.Map(insideRenderer);
    outsideRenderer = map.Map(outsideRenderer);
    myAnimator = map.Map(myAnimator);
    myCard = map.Map(myCard);
    wrapCard = map.Map(wrapCard);
    insideTransform = map.Map(insideTransform);
    outsideTransform = map.Map(outsideTransform);
    myButton = map.Map(myButton);
}

}  // namespace Varnholt
