/*
 * Flies one critter along a straight horizontal line in world space. Created caches the node and
 * animator, StartFunny takes position, speed and direction from what was set before the launch,
 * and FlyStep advances the critter until it leaves the view. The node then goes inactive and the
 * manager is told, so the next countdown can begin.
 */
#include "match/Funny.h"

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "core/Utils.h"
#include "match/FunniesManager.h"

namespace Varnholt {

void Funny::Created() {
    created_ = true;
    cachedTransform = &GetNode();
    flySpeed = 0.6f;
    animator = GetComponent<Engine::Animator>();
    // Kept from creation so that StartFunny can undo a speed of 0 left by PauseFunny when the
    // critter is launched again.
    if (animator) animatorSpeed = animator->speed;
}

void Funny::StartFunny() {
    if (!created_) Created();
    Engine::Node& t = *cachedTransform;
    currentPosition = t.WorldPosition();
    startScale = t.localScale;
    startScaleY = t.localScale.y;
    t.localEuler = {t.localEuler.x, t.localEuler.y, Utils::AngleTo(startPosition, finishPosition)};
    startEuler = t.localEuler;
    flySpeed = t.localScale.x;
    const float x0 = startEuler.x;
    // A start at x = -9 flies right with a turn of 0; a start at x = 9 flies left, turned by 180
    // degrees.
    movingRight = !(startPosition.x > 0);
    t.localEuler = {x0, movingRight ? 0.0f : 180.0f, x0};
    t.SetActive(true);
    if (animator) {
        animator->speed = animatorSpeed;
        animator->SetTrigger(GameConstants::animFly);
    }
}

void Funny::FlyStep() {
    if (!cachedTransform || !cachedTransform->ActiveInHierarchy()) return;
    if (!(GameState.matchRunning || GameState.demoRunning) || GameState.paused) return;
    const float step = flySpeed * GameState.frameTime;
    const float x = currentPosition.x + (movingRight ? step : -step);
    currentPosition.x = x;
    if (x < -10 || x > 10) {
        cachedTransform->SetActive(false);
        if (funniesManager) funniesManager->NextFunny();
        return;
    }
    cachedTransform->SetWorldPosition(currentPosition);
}

void Funny::PauseFunny() {
    if (!animator) return;
    pausedAnimatorSpeed = animator->speed;
    animator->speed = 0;
}

void Funny::ResumeFunny() {
    if (animator) animator->speed = pausedAnimatorSpeed;
}

void Funny::StopFunny() {
    // Only the animation changes here; the flight goes on until FlyStep ends it.
    if (animator) animator->SetTrigger(GameConstants::animStop);
}

void Funny::SetScale(float s) {
    if (HasNode()) GetNode().localScale = {s, s, 1};
}

void Funny::SetStartPosition(Engine::Vec3 p) {
    startPosition = p;
    if (HasNode()) GetNode().localPosition = p;
}

}  // namespace Varnholt
