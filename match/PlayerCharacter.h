#pragma once
// The component on each fighter template (knight and skeleton): its skin, its own audio
// source and the three battle flags, and the routines the fighter's animation clips call at
// their key frames. Every routine plays its sound through PlayCharacterSound, which picks
// the clip by skin from the audio manager's clip sets and plays it on the fighter's source
// (panned to its side by PlayersManager).
#include <string_view>

#include "core/GameConstants.h"
#include "engine/Audio.h"
#include "engine/Node.h"

namespace Varnholt {

class PlayersManager;

class PlayerCharacter : public Engine::Cloneable<PlayerCharacter> {
public:
    PlayersManager* playersManager = nullptr;  // set at spawn
    GameConstants::CharacterSkin playerSkin = GameConstants::CharacterSkin::knight;
    Engine::AudioSource* myAudioSource = nullptr;
    bool shielded = false;
    bool attackReady = false;
    bool defeated = false;
    bool iAmLeftCharacter = false;

    // Animation-event routines, bound by name through OnAnimationEvent.
    void LeftFootGroundContact();
    void RightFootGroundContact();
    void WeaponUseStart();
    void WeaponUseFinish();
    void DefenseReady();
    void AttackReady();
    void DefendFinish();
    void TakeDamage();
    void TakeAttack();
    void StandUp();
    void Defeated();
    void Winner();

    void PausePlayerSounds();
    void ResumePlayerSounds();
    void StopPlayerSounds();
    void SetLeftRightPlayers(bool left) { iAmLeftCharacter = left; }
    void SetPlayersManager(PlayersManager* manager) { playersManager = manager; }

    // The one sound routine of the fighter, also used by PlayersManager. Silent with sound
    // effects off or while the source is switched off; ids that are not fighter sounds and
    // empty clip sets play nothing.
    void PlayCharacterSound(GameConstants::SoundId id);

    void OnAnimationEvent(std::string_view name) override;
    void Remap(const Engine::CloneMap& map) override { myAudioSource = map.Map(myAudioSource); }
};

}  // namespace Varnholt
