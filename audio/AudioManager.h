#pragma once
// The scene's one audio component, reached through AudioManager::Instance(). Its effect half
// routes each SoundId to a dedicated source (one sound at a time per source), picks card-turn
// variants, climbs the matched-pair ladder and picks the miss sound by the streak just
// broken, and turns the player's 0..1 volumes into decibels on the mixer. Its music half
// plays a playlist of up to eight slots chosen by a music id, with per-slot play counts and
// fades and a gap between songs, run by a small fade machine stepped once per frame.
// The fighters play their own sounds from the clip sets held here.
#include <array>
#include <vector>

#include "core/GameConstants.h"
#include "engine/Audio.h"
#include "engine/Node.h"

namespace Varnholt {

using ClipRef = const Engine::AudioClip*;
using ClipList = std::vector<const Engine::AudioClip*>;

// One playlist slot.
class PlaylistEntry {
public:
    float pauseBefore = 0;   // seconds of gap before the song
    float fadeInTime = 0;    // 0: starts at full volume
    float fadeOutTime = 0;   // fade ending where the song ends
    int playCount = 1;       // above 1 the source loops
    ClipRef clip = nullptr;  // none: an empty slot

    void Reset() { *this = PlaylistEntry{}; }
};

enum class SongFade { songFadingIn, songFadingOut, musicFadingOutIn, musicFadingIn, musicFadingOut, none };

class AudioManager : public Engine::Cloneable<AudioManager> {
public:
    AudioManager() = default;
    AudioManager(const AudioManager&) = default;
    ~AudioManager() override;

    // The published instance; null before creation and after the component is gone.
    static AudioManager* Instance() { return instance_; }
    static void Reset() { instance_ = nullptr; }

    // --- Scene-set: mixer, sources, clips -------------------------------------------------
    Engine::AudioMixer* audioMixer = nullptr;
    Engine::AudioSource* UIClickASource = nullptr;
    Engine::AudioSource* UIErrorASource = nullptr;
    Engine::AudioSource* UISliderClickASource = nullptr;
    Engine::AudioSource* UISliderClickBigASource = nullptr;
    Engine::AudioSource* UIWheelClickASource = nullptr;
    Engine::AudioSource* UITopMenuSlideASource = nullptr;
    Engine::AudioSource* UIFinishChantsASource = nullptr;
    Engine::AudioSource* playFieldSlideASource = nullptr;
    Engine::AudioSource* cardTurnASource = nullptr;
    Engine::AudioSource* cardMissedMatchedASource = nullptr;
    Engine::AudioSource* playerSoundsASource = nullptr;    // only ever stopped
    Engine::AudioSource* UICursorSoundsASource = nullptr;  // not used
    Engine::AudioSource* musicASource = nullptr;

    ClipList cardTurnInAClips, cardTurnBackAClips;
    ClipRef cardTurnInAllAClip = nullptr, cardTurnBackAllAClip = nullptr;
    ClipList UIPlayerMatchedPickAClips, UIPlayerMissedPickAClips;  // the ladders
    ClipRef UIStartGameCountdownAClip = nullptr, UIStartGameCountdownFinishedAClip = nullptr;
    ClipRef UITopMenuSlideInAClip = nullptr;
    ClipRef playFieldSlideInAClip = nullptr, playFieldSlideInBattleAClip = nullptr;
    ClipRef playFieldSlideInFinishedAClip = nullptr, playFieldSlideInBattleFinishedAClip = nullptr;
    ClipRef playFieldSlideOutAClip = nullptr;
    ClipRef UIGameKnightSelectedAClip = nullptr, UIGameSkeletonSelectedAClip = nullptr;
    ClipRef UIGameWinnerKnightAClip = nullptr, UIGameWinnerSkeletonAClip = nullptr;
    ClipRef UIGameLoserKnightAClip = nullptr, UIGameLoserSkeletonAClip = nullptr;
    ClipRef UIGameLoserAClip = nullptr, UIGameLosersAClip = nullptr;

    // Fighter clip sets (played by PlayerCharacter).
    ClipList PlayerAttackWhooshAClips;
    ClipList PlayerKnightTakeDamageAClips, PlayerSkeletonTakeDamageAClips;
    ClipRef PlayerKnightWinsAClip = nullptr, PlayerSkeletonWinsAClip = nullptr;
    ClipRef PlayerKnightDefeatedAClip = nullptr, PlayerSkeletonDefeatedAClip = nullptr;
    ClipList PlayerKnightShieldedAttackAClips, PlayerSkeletonShieldedAttackAClips;
    ClipList PlayerKnightTakeDamageArmorAClips, PlayerSkeletonTakeDamageArmorAClips;
    ClipRef PlayerKnightDefendReadyAClip = nullptr, PlayerSkeletonDefendReadyAClip = nullptr;
    ClipList PlayerKnightAttackReadyAClips, PlayerSkeletonAttackReadyAClips;
    ClipList PlayerKnightDefendFinishAClips, PlayerSkeletonDefendFinishAClips;
    ClipRef PlayerKnightStandUpAClip = nullptr, PlayerSkeletonStandUpAClip = nullptr;
    ClipList PlayerFootstepsSnowAClips, PlayerFootstepsGravelAClips;

    // Music clips.
    ClipRef barrenAmbienceMusicClip = nullptr, barrenBossMusicClip = nullptr,
            barrenSettlementMusicClip = nullptr;
    ClipRef bigPercussionMusicClip = nullptr, bossLoopMusicClip = nullptr, dangerMusicClip = nullptr;
    ClipRef darkDungeonAmbientLoopMusicClip = nullptr, desertAmbienceMusicClip = nullptr;
    ClipRef desperateBattleMusicClip = nullptr, drumBattleMusicClip = nullptr;
    ClipRef enemyTerritoryLoopMusicClip = nullptr, ethnicTexturesMusicClip = nullptr;
    ClipRef franticBattleMusicClip = nullptr, frozenLandscapeMusicClip = nullptr, meadowMusicClip = nullptr;
    ClipRef melancholyAmbienceMusicClip = nullptr, murkyDungeonLoopMusicClip = nullptr;
    ClipRef nordicLandscapeMusicClip = nullptr, nordicTitleMusicClip = nullptr,
            outlawBattleMusicClip = nullptr;
    ClipRef revolutionMusicClip = nullptr, seaBattleMusicClip = nullptr, theBazaarLoopMusicClip = nullptr;
    ClipRef theCombatCollectionMusicClip = nullptr, verySparsePianoMusicClip = nullptr;
    ClipRef fantasyTitleMusicClip = nullptr, musicBoxMusicClip = nullptr;

    // --- Sound effects ---------------------------------------------------------------------
    void PlaySound(GameConstants::SoundId id);
    void PrepareSounds();

    // --- Mixer volumes (v in 0..1) -------------------------------------------------------
    static float VolumeToDb(float v);
    void InitSoundVolume(float v);
    void InitMusicVolume(float v);
    void ChangeSoundVolume(float v, bool click, bool save);
    void ChangeMusicVolume(float v, bool click);
    void LowInGameSoundsVolume();
    void HighInGameSoundsVolume();

    // --- Source groups ---------------------------------------------------------------------
    void StopSounds();
    void StopInGameDemoSounds();
    void PauseAudio();
    void ResumeAudio();
    void QuitAudio();

    // --- Music ---------------------------------------------------------------------------
    void PrepareMusic(int musicId);
    void StartMusic();
    void StopMusic(float seconds);
    int GetActualMusicId() const { return actualMusicId; }
    // The per-frame step of the fade machine (song and gap timers on the measured frame
    // time, fades on GameState.frameTime).
    void MusicStep();

    // Engine hooks: creation publishes the instance, the scene start reads the buffer
    // size, every frame steps the music.
    void Awake() override;
    void Start() override;
    void Update() override { MusicStep(); }

    // --- State ---------------------------------------------------------------------------
    int matchedPickIndex = 0;
    int missedPickIndex = 0;

    static constexpr int kSlots = 8;
    std::array<PlaylistEntry, kSlots> playlist{};
    int playlistLength = 0;
    int actualMusicId = 0;
    bool musicActive = false;
    bool waitingForNextSong = false;
    float gapTimer = 0, gapLength = 0;
    bool songPlaying = false;
    float songTime = 0, songEndTime = 0;
    float songFadeInTime = 0, songFadeOutTime = 0;
    float fadeVolume = 0;
    float fadeSpeed = 0;
    int currentSongIndex = 0;
    int playlistPosition = 0;
    std::vector<int> shufflePool;
    std::array<int, kSlots> shuffleOrder{};
    int shuffleLength = 0;  // entries of shuffleOrder in use
    float audioBufferSize = 0;
    float crossFadeOutTime = 0.4f;
    float musicFadeInTime = 2.0f;
    SongFade SongFadeSelected = SongFade::none;

private:
    void Play(Engine::AudioSource* source, ClipRef clip);
    void PlayMatchedLadder();
    void PlayMissLadder();
    void SetParam(const char* param, float db);
    void PlayCurrentSong();
    void NextSong();
    void SetMusicVolume(float v);

    static inline AudioManager* instance_ = nullptr;
};

// A random entry of a clip list (one integer draw), or null for an empty list, which draws
// nothing: an index into an empty list would read past its end.
ClipRef PickRandom(const ClipList& list);

}  // namespace Varnholt
