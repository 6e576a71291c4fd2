/*
 * Answers a fighter's animation events with sounds and battle flags. OnAnimationEvent looks the
 * event's name up in a table and calls the routine, which usually ends in PlayCharacterSound. The
 * flags are shared with PlayersManager, which sets and clears them too, so a ready sound already
 * played from one side is not played again from the other. A finished weapon swing goes through
 * PlayersManager, because the sound of the hit belongs to the opponent.
 */
#include "match/PlayerCharacter.h"

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "match/PlayersManager.h"

namespace Varnholt {

using SoundId = GameConstants::SoundId;
using Skin = GameConstants::CharacterSkin;

void PlayerCharacter::LeftFootGroundContact() {
    PlayCharacterSound(SoundId::PlayerFootstepLeftLeg);
}
void PlayerCharacter::RightFootGroundContact() {
    PlayCharacterSound(SoundId::PlayerFootstepRightLeg);
}
void PlayerCharacter::WeaponUseStart() {
    PlayCharacterSound(SoundId::PlayerAttack);
}

// Passes the attacker's own side; the manager picks the fighter on the other side and plays the
// hit there.
void PlayerCharacter::WeaponUseFinish() {
    if (playersManager) playersManager->DealAttackToOtherCharacter(iAmLeftCharacter);
}

// PlayersManager::PrepareDefend tests and sets the same flag. Whichever comes first plays the
// sound, and the other finds shielded set and stays quiet until the flag is cleared.
void PlayerCharacter::DefenseReady() {
    if (shielded) return;
    PlayCharacterSound(SoundId::PlayerDefendReady);
    shielded = true;
}

void PlayerCharacter::AttackReady() {
    if (attackReady) return;
    PlayCharacterSound(SoundId::PlayerAttackReady);
    attackReady = true;
}

void PlayerCharacter::DefendFinish() {
    PlayCharacterSound(SoundId::PlayerDefendFinished);
}
void PlayerCharacter::TakeDamage() {
    PlayCharacterSound(SoundId::PlayerTakeDamage);
}

// Chosen by this fighter's own shield at the moment of the event, the same choice
// DealAttackToOtherCharacter makes for its target.
void PlayerCharacter::TakeAttack() {
    PlayCharacterSound(shielded ? SoundId::PlayerShieldedAttack : SoundId::PlayerTakeDamageArmor);
}

void PlayerCharacter::StandUp() {
    PlayCharacterSound(SoundId::PlayerStandUp);
}

void PlayerCharacter::Defeated() {
    // Read later by PlayersManager::StandUp, which gives the stand-up trigger and sound only to a
    // defeated fighter.
    defeated = true;
    PlayCharacterSound(playerSkin == Skin::knight ? SoundId::PlayerKnightDefeated
                                                  : SoundId::PlayerSkeletonDefeated);
}

// The skin is settled here by the id: a skin other than knight takes the skeleton's, and the win
// cases of PlayCharacterSound do not test the skin again.
void PlayerCharacter::Winner() {
    PlayCharacterSound(playerSkin == Skin::knight ? SoundId::PlayerKnightWins : SoundId::PlayerSkeletonWins);
}

void PlayerCharacter::PausePlayerSounds() {
    if (myAudioSource) myAudioSource->Pause();
}
void PlayerCharacter::ResumePlayerSounds() {
    if (myAudioSource) myAudioSource->UnPause();
}
void PlayerCharacter::StopPlayerSounds() {
    if (myAudioSource) myAudioSource->Stop();
}

// Each id ends in one of two ways of playing: restart takes over the source's clip, overlay plays
// on top of it. A missing clip at any stage comes down to null, and both helpers ignore null.
void PlayerCharacter::PlayCharacterSound(SoundId id) {
    if (!SaveMan.soundEnabled || !myAudioSource || !myAudioSource->IsActiveAndEnabled()) return;
    const AudioManager* am = AudioManager::Instance();
    if (!am) return;
    const bool knight = playerSkin == Skin::knight;
    const bool skeleton = playerSkin == Skin::skeleton;
    // By skin: null for a skin that is neither.
    auto bySkin = [&](const ClipList& k, const ClipList& s) -> const ClipList* {
        // A null list passes through random as a null clip, so a skin without clips of its own
        // stays silent.
        return knight ? &k : skeleton ? &s : nullptr;
    };
    // The null test comes before the source is touched, so a missing clip leaves the current sound
    // playing.
    auto restart = [&](ClipRef clip) {
        if (!clip) return;
        myAudioSource->clip = clip;
        myAudioSource->Play();
    };
    // Leaves the source's clip field alone, so a damage, win or defeat sound does not replace the
    // clip set by restart.
    auto overlay = [&](ClipRef clip) {
        if (clip) myAudioSource->PlayOneShot(*clip);
    };
    auto random = [&](const ClipList* list) { return list ? PickRandom(*list) : nullptr; };

    switch (id) {
        case SoundId::PlayerDefendReady:
            restart(knight     ? am->PlayerKnightDefendReadyAClip
                    : skeleton ? am->PlayerSkeletonDefendReadyAClip
                               : nullptr);
            break;
        case SoundId::PlayerAttackReady:
            restart(random(bySkin(am->PlayerKnightAttackReadyAClips, am->PlayerSkeletonAttackReadyAClips)));
            break;
        case SoundId::PlayerAttack:
            // Both skins share one set of whooshes. It still goes through bySkin, which keeps a
            // skin that is neither knight nor skeleton silent.
            restart(random(bySkin(am->PlayerAttackWhooshAClips, am->PlayerAttackWhooshAClips)));
            break;
        case SoundId::PlayerTakeDamage:
            overlay(random(bySkin(am->PlayerKnightTakeDamageAClips, am->PlayerSkeletonTakeDamageAClips)));
            break;
        case SoundId::PlayerDefendFinished:
            restart(random(bySkin(am->PlayerKnightDefendFinishAClips, am->PlayerSkeletonDefendFinishAClips)));
            break;
        case SoundId::PlayerKnightWins:
            // Wins are silent while the demo runs; the defeat cases below have no such test.
            if (!GameState.demoRunning) overlay(am->PlayerKnightWinsAClip);
            break;
        case SoundId::PlayerSkeletonWins:
            if (!GameState.demoRunning) overlay(am->PlayerSkeletonWinsAClip);
            break;
        case SoundId::PlayerKnightDefeated:
            overlay(am->PlayerKnightDefeatedAClip);
            break;
        case SoundId::PlayerSkeletonDefeated:
            overlay(am->PlayerSkeletonDefeatedAClip);
            break;
        case SoundId::PlayerShieldedAttack:
            restart(
                random(bySkin(am->PlayerKnightShieldedAttackAClips, am->PlayerSkeletonShieldedAttackAClips)));
            break;
        case SoundId::PlayerTakeDamageArmor:
            restart(random(
                bySkin(am->PlayerKnightTakeDamageArmorAClips, am->PlayerSkeletonTakeDamageArmorAClips)));
            break;
        case SoundId::PlayerStandUp:
            restart(knight     ? am->PlayerKnightStandUpAClip
                    : skeleton ? am->PlayerSkeletonStandUpAClip
                               : nullptr);
            break;
        case SoundId::PlayerFootstepLeftLeg:
        case SoundId::PlayerFootstepRightLeg:
            // Footsteps depend on the ground and not on the skin. Index 5, which is choice 6 in
            // ParalaxManager, takes the snow set and the other battlegrounds take gravel. Both
            // legs draw from the same set.
            restart(PickRandom(GameState.battleground == 5 ? am->PlayerFootstepsSnowAClips
                                                           : am->PlayerFootstepsGravelAClips));
            break;
        default:
            break;
    }
}

void PlayerCharacter::OnAnimationEvent(std::string_view name) {
    using Routine = void (PlayerCharacter::*)();
    // Each name has to match the event name in the animation clips letter for letter. A new
    // routine needs a row here, or its event finds no match and is dropped without a sound.
    static constexpr struct {
        std::string_view name;
        Routine routine;
    } kRoutines[] = {
        {"LeftFootGroundContact", &PlayerCharacter::LeftFootGroundContact},
        {"RightFootGroundContact", &PlayerCharacter::RightFootGroundContact},
        {"WeaponUseStart", &PlayerCharacter::WeaponUseStart},
        {"WeaponUseFinish", &PlayerCharacter::WeaponUseFinish},
        {"DefenseReady", &PlayerCharacter::DefenseReady},
        {"AttackReady", &PlayerCharacter::AttackReady},
        {"DefendFinish", &PlayerCharacter::DefendFinish},
        {"TakeDamage", &PlayerCharacter::TakeDamage},
        {"TakeAttack", &PlayerCharacter::TakeAttack},
        {"StandUp", &PlayerCharacter::StandUp},
        {"Defeated", &PlayerCharacter::Defeated},
        {"Winner", &PlayerCharacter::Winner},
    };
    for (const auto& r : kRoutines)
        if (r.name == name) {
            (this->*r.routine)();
            // Names in the table are unique, so the first match ends the search.
            return;
        }
}

}  // namespace Varnholt
