/*
 * Puts the two fighters on the field, walks them in and turns battle events into animator triggers
 * and sounds. PreparePlayers takes pooled copies of the templates, SpawnCharacter sets each up at
 * the edge of its side, and UpdateMe moves them until they reach their standing places. From then
 * on the Left and Right methods pass their side to a shared helper. Those helpers clear pending
 * triggers before setting a new one, and the flags on each PlayerCharacter keep the ready sounds
 * from repeating.
 */
#include "match/PlayersManager.h"

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "match/PlayerCharacter.h"

namespace Varnholt {

using SoundId = GameConstants::SoundId;
using Skin = GameConstants::CharacterSkin;
using Layout = GameConstants::PlayersLayout;

namespace {
// The fighters' animator triggers.
constexpr const char* kWalk = "Walk";
constexpr const char* kIdle = "Idle";
constexpr const char* kDefendPrepare = "Defend Prepare";
constexpr const char* kAttackPrepare = "Attack Prepare";
constexpr const char* kAttack = "Attack";
constexpr const char* kDefend = "Defend";
constexpr const char* kTakeDamage = "Take Damage";
constexpr const char* kDeath = "Death";
constexpr const char* kWin = "Win";
constexpr const char* kStandUp = "StandUp";

void SetShown(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
}  // namespace

// ---- Pool ----

Engine::Node* PlayersManager::GetPooledObject(const Engine::Node& templ) {
    // The function runs when the pool needs a new copy. The copy keeps the template's name, which
    // GetLeftPlayerName and GetRightPlayerName later return, and stays inactive so that it does
    // not animate before SpawnCharacter has placed it. It is moved into this node's children,
    // which then own it.
    return &pool_.Get(templ, [this](const Engine::Node& t) -> Engine::Node& {
        auto copy = t.Clone();
        copy->SetName(t.Name());
        copy->SetActive(false);
        return GetNode().AddChild(std::move(copy));
    });
}

// ---- Preparing ----

void PlayersManager::PreparePlayers(bool demo) {
    // Comes first and in every mode, so fighters of an earlier match are gone even when this one
    // spawns none.
    DeactivateAllPooled();
    const int pos = SaveMan.gameRulesPlayerPosition;
    const Skin skin = SaveMan.gameRulesPlayerSkin;
    // The player's skin and position together fix the knight's side: a knight at position 0 or a
    // skeleton at position 1 puts the knight on the left, and a skeleton at position 0 puts it on
    // the right.
    bool knightOnLeft = (pos == 0 && skin == Skin::knight) || (pos == 1 && skin == Skin::skeleton);
    // Outside the demo, two-player mode overrides the saved choice.
    if (!demo && GameState.twoPlayerMode) knightOnLeft = true;

    if (GameState.gameMode == 1) {
        if (playerKnightCharacter) SpawnCharacter(*playerKnightCharacter, knightOnLeft);
        if (playerSkeletonCharacter) SpawnCharacter(*playerSkeletonCharacter, !knightOnLeft);
    } else if (events) {
        // Without fighters nobody walks in, so the event that UpdateMe would raise on arrival has
        // to come from here: at once in the demo, otherwise by way of the delayed call.
        demo ? events->PlayersAtStartPositions() : events->EnableDelayedPlacePlayerAtPosition();
    }
    SetPlayerBanners(knightOnLeft);
}

void PlayersManager::SpawnCharacter(const Engine::Node& templ, bool left) {
    Engine::Node* parent = left ? playerLeftCharacterParrent : playerRightCharacterParrent;
    Engine::Node* go = GetPooledObject(templ);
    if (!go || !parent) return;
    // The parent is changed before the position is set, because localPosition counts from the new
    // parent.
    go->SetParent(*parent, /*keepWorld=*/false);
    const float entryX = GameState.characterEntryX;
    go->localPosition = {left ? -entryX : entryX, GameState.characterY, 0};
    // The templates face right, so the fighter on the right is turned half round about the y axis
    // to face the opponent.
    go->localEuler = {0, left ? 0.0f : 180.0f, 0};
    if (auto* src = go->GetComponent<Engine::AudioSource>()) src->panStereo = left ? -0.9f : 0.9f;

    Side s = left ? LeftSide() : RightSide();
    s.go = go;
    s.animator = go->GetComponent<Engine::Animator>();
    // PausePlayers sets the speed to 0, and a pooled fighter could bring that into the new match.
    if (s.animator) s.animator->speed = 1;
    s.character = go->GetComponent<PlayerCharacter>();
    if (s.character) {
        s.character->iAmLeftCharacter = left;
        // A pooled fighter may come back from a lost match: it starts this one standing.
        s.character->shielded = false;
        s.character->attackReady = false;
        s.character->defeated = false;
    }
    // Has to follow the placing above, since the walk takes its start from the fighter's
    // localPosition.
    left ? LeftPlayerWalk() : RightPlayerWalk();
    if (s.character) s.character->playersManager = this;
    // Switching on restarts the animator in its default state, the walk.
    go->SetActive(true);
}

// ---- Walking in ----

void PlayersManager::LeftPlayerWalk() {
    if (playerLeftAnimator) playerLeftAnimator->SetTrigger(kWalk);
    // UpdateMe advances this copy and writes it back to the node, so the walk starts exactly where
    // the fighter was placed.
    if (playerLeftCharacterGO) leftPlayerPosition = playerLeftCharacterGO->localPosition;
    leftPlayerWalking = true;
}

void PlayersManager::RightPlayerWalk() {
    if (playerRightAnimator) playerRightAnimator->SetTrigger(kWalk);
    if (playerRightCharacterGO) rightPlayerPosition = playerRightCharacterGO->localPosition;
    rightPlayerWalking = true;
}

// Moves each walking fighter by speed times frame time until it passes its standing place. The two
// sides are handled apart, so one can arrive while the other is still walking.
void PlayersManager::UpdateMe() {
    if (GameState.paused) return;
    const float standX = GameState.characterStandX;
    const float y = GameState.characterY;
    if (leftPlayerWalking && playerLeftCharacterGO) {
        leftPlayerPosition.x += leftWalkSpeed * GameState.frameTime;
        // The left fighter comes from negative x. With standX 3, a step from -3.1 to -2.9 passes
        // -3, so it is set to exactly -3 and the overshoot is dropped.
        if (leftPlayerPosition.x > -standX) {
            leftPlayerWalking = false;
            playerLeftCharacterGO->localPosition = {-standX, y, 0};
            LeftPlayerIdle();
            // Raised after the idle trigger, so a pose that a handler asks for is not cleared
            // again by Idle. The right side raises no event, which keeps it to one per walk-in.
            if (events) events->PlayersAtStartPositions();
        } else {
            playerLeftCharacterGO->localPosition = leftPlayerPosition;
        }
    }
    if (rightPlayerWalking && playerRightCharacterGO) {
        rightPlayerPosition.x -= rightWalkSpeed * GameState.frameTime;
        // The mirror image: x falls from the positive side, so arrival means dropping below
        // standX.
        if (rightPlayerPosition.x < standX) {
            rightPlayerWalking = false;
            playerRightCharacterGO->localPosition = {standX, y, 0};
            RightPlayerIdle();
        } else {
            playerRightCharacterGO->localPosition = rightPlayerPosition;
        }
    }
}

// ---- Trigger discipline ----

void PlayersManager::Idle(Side s) {
    if (!s.animator) return;
    for (const char* t : {kDefendPrepare, kAttackPrepare, kAttack, kTakeDamage, kStandUp})
        s.animator->ResetTrigger(t);
    s.animator->SetTrigger(kIdle);
}

// Starts any pose other than idle. The list holds kIdle, so an idle still waiting cannot cut the
// new pose short.
void PlayersManager::Action(Side s, const char* trigger) {
    if (!s.animator) return;
    for (const char* t : {kIdle, kDefendPrepare, kAttackPrepare, kAttack, kTakeDamage})
        s.animator->ResetTrigger(t);
    // Set after the loop, because the trigger itself may be in the list: kAttack is first cleared
    // and then set again.
    s.animator->SetTrigger(trigger);
}

void PlayersManager::PrepareDefend(Side s) {
    Action(s, kDefendPrepare);
    // The pose is triggered on each call, but the sound plays only on the change to shielded. The
    // clip's DefenseReady event tests the same flag and then stays quiet.
    if (s.character && !s.character->shielded) {
        s.character->PlayCharacterSound(SoundId::PlayerDefendReady);
        s.character->shielded = true;
    }
}

void PlayersManager::PrepareAttack(Side s) {
    Action(s, kAttackPrepare);
    // Same rule as for the shield: attackReady stays set until ResetShieldedAndAttackReadyState or
    // a new spawn, and the sound is not repeated until then.
    if (s.character && !s.character->attackReady) {
        s.character->PlayCharacterSound(SoundId::PlayerAttackReady);
        s.character->attackReady = true;
    }
}

void PlayersManager::Defeat(Side s) {
    Action(s, kDeath);
    if (!s.character) return;
    // Kept until the flags are reset, so that StandUp can tell who has to get up.
    s.character->defeated = true;
    s.character->PlayCharacterSound(s.character->playerSkin == Skin::knight
                                        ? SoundId::PlayerKnightDefeated
                                        : SoundId::PlayerSkeletonDefeated);
}

void PlayersManager::Win(Side s) {
    Action(s, kWin);
    if (!s.character) return;
    s.character->PlayCharacterSound(s.character->playerSkin == Skin::knight ? SoundId::PlayerKnightWins
                                                                            : SoundId::PlayerSkeletonWins);
}

void PlayersManager::LeftPlayerIdle() {
    Idle(LeftSide());
}
void PlayersManager::RightPlayerIdle() {
    Idle(RightSide());
}
void PlayersManager::LeftPlayerPrepareAttack() {
    PrepareAttack(LeftSide());
}
void PlayersManager::RightPlayerPrepareAttack() {
    PrepareAttack(RightSide());
}
void PlayersManager::LeftPlayerPrepareDefend() {
    PrepareDefend(LeftSide());
}
void PlayersManager::RightPlayerPrepareDefend() {
    PrepareDefend(RightSide());
}
// Starts the swing only. The sound of the hit follows when the clip's WeaponUseFinish event
// reaches DealAttackToOtherCharacter.
void PlayersManager::LeftPlayerAttack() {
    Action(LeftSide(), kAttack);
}
void PlayersManager::RightPlayerAttack() {
    Action(RightSide(), kAttack);
}
void PlayersManager::LeftPlayerDefend() {
    Action(LeftSide(), kDefend);
}
void PlayersManager::RightPlayerDefend() {
    Action(RightSide(), kDefend);
}
void PlayersManager::LeftPlayerTakeDamage() {
    Action(LeftSide(), kTakeDamage);
}
void PlayersManager::RightPlayerTakeDamage() {
    Action(RightSide(), kTakeDamage);
}
void PlayersManager::LeftPlayerDefeat() {
    Defeat(LeftSide());
}
void PlayersManager::RightPlayerDefeat() {
    Defeat(RightSide());
}
void PlayersManager::LeftPlayerWin() {
    Win(LeftSide());
}
void PlayersManager::RightPlayerWin() {
    Win(RightSide());
}

// Puts the fighter back on its standing place, defeated or not. The defeated flag is read here and
// not cleared, so this has to run before ResetShieldedAndAttackReadyState; after it, nobody would
// count as defeated and the stand-up sound would not play.
void PlayersManager::StandUp(Side s) {
    if (s.go)
        s.go->localPosition = {s.left ? -GameState.characterStandX : GameState.characterStandX,
                               GameState.characterY, 0};
    if (s.character && s.character->defeated) {
        if (s.animator) s.animator->SetTrigger(kStandUp);
        s.character->PlayCharacterSound(SoundId::PlayerStandUp);
    }
}

// The idle that follows resets "StandUp" in the same step; the fighter controller routes
// "Idle" out of the death pose through the stand-up clip, so the stand-up still shows.
void PlayersManager::StandUpPlayers() {
    StandUp(LeftSide());
    StandUp(RightSide());
    // Idle comes last for both sides, including a fighter that was not defeated and got no
    // stand-up trigger.
    LeftPlayerIdle();
    RightPlayerIdle();
}

// Clears the defeated flag as well, which the name does not say.
void PlayersManager::ResetShieldedAndAttackReadyState() {
    for (PlayerCharacter* c : {playerLeftCharacter, playerRightCharacter})
        if (c) c->shielded = c->attackReady = c->defeated = false;
}

// Plays the hit on the target's own source, so it is heard from the target's side. The shield is
// read when the blow lands, not when the attack starts. No trigger is set here; the damage pose is
// a separate call.
void PlayersManager::DealAttackToOtherCharacter(bool fromLeft) {
    PlayerCharacter* target = fromLeft ? playerRightCharacter : playerLeftCharacter;
    if (target)
        target->PlayCharacterSound(target->shielded ? SoundId::PlayerShieldedAttack
                                                    : SoundId::PlayerTakeDamageArmor);
}

// ---- Pause and stop ----

void PlayersManager::PausePlayers() {
    for (Engine::Animator* a : {playerLeftAnimator, playerRightAnimator})
        if (a) a->speed = 0;
    for (PlayerCharacter* c : {playerLeftCharacter, playerRightCharacter})
        if (c) c->PausePlayerSounds();
}

void PlayersManager::ResumePlayers() {
    // Goes back to speed 1, the same value SpawnCharacter sets, and not to a remembered one.
    for (Engine::Animator* a : {playerLeftAnimator, playerRightAnimator})
        if (a) a->speed = 1;
    for (PlayerCharacter* c : {playerLeftCharacter, playerRightCharacter})
        if (c) c->ResumePlayerSounds();
}

void PlayersManager::StopPlayerSounds() {
    for (PlayerCharacter* c : {playerLeftCharacter, playerRightCharacter})
        if (c) c->StopPlayerSounds();
}

// Clearing the walk flags keeps UpdateMe from moving the fighters further, and an unfinished
// walk-in then raises no arrival event. The fighters stay in place until PreparePlayers
// deactivates the pool.
void PlayersManager::QuitPlayers() {
    StopPlayerSounds();
    leftPlayerWalking = false;
    rightPlayerWalking = false;
}

void PlayersManager::RestartPlayers() {
    QuitPlayers();
}

// ---- Banners and layout ----

void PlayersManager::SetPlayerBanners(bool knightOnLeft) {
    SetShown(leftPlayerFlagKnightGO, knightOnLeft);
    SetShown(rightPlayerFlagKnightGO, !knightOnLeft);
    SetShown(leftPlayerFlagSkeletonGO, !knightOnLeft);
    SetShown(rightPlayerFlagSkeletonGO, knightOnLeft);
}

// A side other than 0 hides the left banners and 0 hides the right ones. It only hides;
// SetPlayerBanners brings them back.
void PlayersManager::PlayerBannersDisabler(int side) {
    if (side != 0) {
        SetShown(leftPlayerFlagKnightGO, false);
        SetShown(leftPlayerFlagSkeletonGO, false);
    } else {
        SetShown(rightPlayerFlagKnightGO, false);
        SetShown(rightPlayerFlagSkeletonGO, false);
    }
}

// In landscape both parents share one position, and the fighters' own x offsets keep them apart.
// In portrait each side has its own parent position.
void PlayersManager::SetPlayersParrentPosition(bool landscape) {
    if (playerLeftCharacterParrent)
        playerLeftCharacterParrent->localPosition =
            landscape ? Layout::landscapeParentPosition : Layout::portraitLeftParentPosition;
    if (playerRightCharacterParrent)
        playerRightCharacterParrent->localPosition =
            landscape ? Layout::landscapeParentPosition : Layout::portraitRightParentPosition;
    const float standX = GameState.characterStandX, y = GameState.characterY;
    // Fighters are set to their standing places in the new layout. leftPlayerPosition and
    // rightPlayerPosition are not changed, so a walk in progress goes on from its own value at the
    // next UpdateMe.
    if (playerLeftCharacterGO) playerLeftCharacterGO->localPosition = {-standX, y, 0};
    if (playerRightCharacterGO) playerRightCharacterGO->localPosition = {standX, y, 0};
}

// Scaling the parents scales the fighters below them, so a fighter spawned later gets the right
// size too.
void PlayersManager::SetPlayersParrentScale(bool landscape) {
    const Engine::Vec3 scale = landscape ? Layout::landscapeParentScale : Layout::portraitParentScale;
    for (Engine::Node* p : {playerLeftCharacterParrent, playerRightCharacterParrent})
        if (p) p->localScale = scale;
}

// The name is that of the template, as the pool copies it; empty while the side has no fighter.
std::string PlayersManager::GetLeftPlayerName() const {
    return playerLeftCharacterGO ? playerLeftCharacterGO->Name() : std::string();
}

std::string PlayersManager::GetRightPlayerName() const {
    return playerRightCharacterGO ? playerRightCharacterGO->Name() : std::string();
}

}  // namespace Varnholt
