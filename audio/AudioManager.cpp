// The sound-effect half of AudioManager and the mixer volumes.
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Audio.h"
#include "engine/Random.h"

namespace Varnholt {

using SoundId = GameConstants::SoundId;

namespace {
constexpr float kOffDb = Engine::AudioMixer::kSilenceDb;
// The player's effect volume and the in-game level are separate mixer parameters, so
// LowInGameSoundsVolume can lower one without overwriting the setting held by the other.
constexpr const char* kSfxVol = "sfxVol";
constexpr const char* kSfxInGameVol = "sfxInGameVol";
constexpr const char* kMusicVol = "musicVol";
}  // namespace

ClipRef PickRandom(const ClipList& list) {
    if (list.empty()) return nullptr;
    // Range leaves out its upper bound, so three clips draw 0, 1 or 2 and the index stays inside
    // the list.
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

AudioManager::~AudioManager() {
    // Components can be copied, so one that goes away must not unpublish another instance that has
    // taken the pointer since.
    if (instance_ == this) instance_ = nullptr;
}

// Publishes this instance and puts the music at rest: MusicStep returns at once until something
// sets musicActive.
void AudioManager::Awake() {
    instance_ = this;
    for (auto& slot : playlist) slot.Reset();
    crossFadeOutTime = 0.4f;
    musicFadeInTime = 2.0f;
    gapLength = 0;
    songPlaying = false;
    musicActive = false;
    SongFadeSelected = SongFade::none;
    // PrepareMusic pushes at most kSlots indexes, and clear() keeps the capacity, so shuffling
    // does not have to allocate later.
    shufflePool.reserve(kSlots);
}

// PlayCurrentSong takes one buffer's length off each song's end time. Until this has run the size
// is 0 and nothing is taken off.
void AudioManager::Start() {
    audioBufferSize = static_cast<float>(Engine::Audio::BufferSize());
}

// "Play": the named clip (when one is named), restarted from the beginning.
void AudioManager::Play(Engine::AudioSource* source, ClipRef clip) {
    if (!source) return;
    // A null clip leaves the source's present clip in place, which is how the click and error
    // sources play the sound they already hold.
    if (clip) source->clip = clip;
    source->Play();
}

// Returns before any source or ladder is touched when sound is off, so matches and misses made
// while muted do not move the ladders.
void AudioManager::PlaySound(SoundId id) {
    if (!SaveMan.soundEnabled) return;
    const bool battle = GameState.gameMode == 1;
    const bool demo = GameState.demoRunning;
    switch (id) {
        case SoundId::UIClick:
            Play(UIClickASource, nullptr);
            break;
        case SoundId::UIError:
            Play(UIErrorASource, nullptr);
            break;
        case SoundId::CardTurnIn: {
            // A missing variant plays nothing rather than repeating the previous clip.
            if (ClipRef c = PickRandom(cardTurnInAClips)) Play(cardTurnASource, c);
            break;
        }
        case SoundId::CardTurnInAll:
            Play(cardTurnASource, cardTurnInAllAClip);
            break;
        case SoundId::CardTurnBack: {
            if (ClipRef c = PickRandom(cardTurnBackAClips)) Play(cardTurnASource, c);
            break;
        }
        case SoundId::CardTurnBackAll:
            Play(cardTurnASource, cardTurnBackAllAClip);
            break;
        case SoundId::CountdownClick:
            Play(UIFinishChantsASource, UIStartGameCountdownAClip);
            break;
        case SoundId::BattleHorn:
            Play(UIFinishChantsASource, UIStartGameCountdownFinishedAClip);
            break;
        case SoundId::TopMenuSlideIn:
            Play(UITopMenuSlideASource, UITopMenuSlideInAClip);
            break;
        case SoundId::PlayfieldSlideIn:
            Play(playFieldSlideASource, battle ? playFieldSlideInBattleAClip : playFieldSlideInAClip);
            break;
        case SoundId::PlayfieldSlideInFinished:
            Play(playFieldSlideASource,
                 battle ? playFieldSlideInBattleFinishedAClip : playFieldSlideInFinishedAClip);
            break;
        case SoundId::PlayfieldSlideOut:
            if (!demo) Play(playFieldSlideASource, playFieldSlideOutAClip);
            break;
        case SoundId::PlayerMatchedPick:
            // The demo skips the whole ladder call, not just the sound, so its picks leave the
            // streak counters alone.
            if (!demo) PlayMatchedLadder();
            break;
        case SoundId::PlayerMissedPick:
            if (!demo) PlayMissLadder();
            break;
        case SoundId::PlayerDefeated:
            Play(UIFinishChantsASource, UIGameLoserAClip);
            break;
        case SoundId::PlayersDefeated:
            Play(UIFinishChantsASource, UIGameLosersAClip);
            break;
        case SoundId::PlayerKnightWins:
            Play(UIFinishChantsASource, UIGameWinnerKnightAClip);
            break;
        case SoundId::PlayerSkeletonWins:
            Play(UIFinishChantsASource, UIGameWinnerSkeletonAClip);
            break;
        case SoundId::PlayerKnightDefeated:
            Play(UIFinishChantsASource, UIGameLoserKnightAClip);
            break;
        case SoundId::PlayerSkeletonDefeated:
            Play(UIFinishChantsASource, UIGameLoserSkeletonAClip);
            break;
        case SoundId::PlayerKnightSelected:
            Play(UIFinishChantsASource, UIGameKnightSelectedAClip);
            break;
        case SoundId::PlayerSkeletonSelected:
            Play(UIFinishChantsASource, UIGameSkeletonSelectedAClip);
            break;
        case SoundId::SliderClick:
            Play(UISliderClickASource, nullptr);
            break;
        case SoundId::SliderClickBig:
            Play(UISliderClickBigASource, nullptr);
            break;
        case SoundId::WheelClick:
            Play(UIWheelClickASource, nullptr);
            break;
        default:
            break;  // silent here, or a fighter's own sound
    }
}

// Plays the clip for the current streak, then moves up one. With three clips, matches play 0, 1, 2
// and then 0 again. An empty list plays nothing, but the streak is still passed on to the miss
// ladder.
void AudioManager::PlayMatchedLadder() {
    const int n = static_cast<int>(UIPlayerMatchedPickAClips.size());
    if (matchedPickIndex < n)
        Play(cardMissedMatchedASource, UIPlayerMatchedPickAClips[static_cast<std::size_t>(matchedPickIndex)]);
    matchedPickIndex += 1;
    // Copied before the wrap below, so a miss right after the top clip still sees the full streak:
    // with three clips it gets 3, not 0.
    missedPickIndex = matchedPickIndex;
    if (matchedPickIndex >= n) matchedPickIndex = 0;
}

void AudioManager::PlayMissLadder() {
    const int n = static_cast<int>(UIPlayerMissedPickAClips.size());
    // The miss clip is chosen by the number of matches just made: after two matches clip 2 plays,
    // and with no streak clip 0. A streak past the end of the list falls back to clip 0, and the
    // test below covers an empty list.
    const int i = missedPickIndex < n ? missedPickIndex : 0;
    if (i < n) Play(cardMissedMatchedASource, UIPlayerMissedPickAClips[static_cast<std::size_t>(i)]);
    // A miss ends the streak, so both ladders go back to the bottom together.
    matchedPickIndex = 0;
    missedPickIndex = 0;
}

void AudioManager::PrepareSounds() {
    matchedPickIndex = 0;
    missedPickIndex = 0;
}

// Maps a linear volume to decibels. The 0.0001 floor keeps the logarithm finite: 0 gives -80 dB,
// 0.5 about -6 dB and 1 exactly 0 dB. Input outside 0..1 is clamped first.
float AudioManager::VolumeToDb(float v) {
    const float t = std::clamp(v, 0.0f, 1.0f);
    return 20.0f * std::log10(0.0001f + (1.0f - 0.0001f) * t);
}

void AudioManager::SetParam(const char* param, float db) {
    // Without a mixer the level is dropped, while the callers still update the saved settings.
    if (audioMixer) audioMixer->SetFloat(param, db);
}

// Applies a volume to the mixer without changing soundEnabled or playing a click. Rounding up to
// whole percent decides the ends: 0.004 becomes 1 and stays audible, while 0.995 becomes 100 and
// snaps to full volume.
void AudioManager::InitSoundVolume(float v) {
    const float p = std::ceil(v * 100.0f);
    if (p <= 0) {
        SetParam(kSfxVol, kOffDb);
        SaveMan.soundVolume = 0;
    } else if (p >= 100) {
        SetParam(kSfxVol, 0);
        SaveMan.soundVolume = 1;
    } else {
        // Between the ends the exact value sets the level, not the rounded percent, and the saved
        // volume is left as it was.
        SetParam(kSfxVol, VolumeToDb(v));
    }
}

void AudioManager::InitMusicVolume(float v) {
    const float p = std::ceil(v * 100.0f);
    if (p <= 0) {
        SetParam(kMusicVol, kOffDb);
        SaveMan.musicVolume = 0;
    } else if (p >= 100) {
        SetParam(kMusicVol, 0);
        SaveMan.musicVolume = 1;
    } else {
        SetParam(kMusicVol, VolumeToDb(v));
    }
}

// Handles a volume change in play. Zero or less mutes and stops the effects, values up to 1 set
// the level, and anything above 1 is ignored.
void AudioManager::ChangeSoundVolume(float v, bool click, bool save) {
    if (v <= 0) {
        if (!SaveMan.soundEnabled) return;
        // Without save the mixer is muted and the sources stop, but the saved volume and the
        // enabled flag keep their values.
        if (save) {
            SaveMan.soundEnabled = false;
            SaveMan.soundVolume = 0;
        }
        SetParam(kSfxVol, kOffDb);
        StopSounds();
    } else if (v <= 1) {
        // The click comes before soundEnabled is set, so the first move up from a saved mute makes
        // no click.
        if (click) PlaySound(SoundId::SliderClick);
        SetParam(kSfxVol, VolumeToDb(v));
        if (save) {
            SaveMan.soundEnabled = true;
            SaveMan.soundVolume = v;
        }
    }
}

void AudioManager::ChangeMusicVolume(float v, bool click) {
    if (v <= 0) {
        if (!SaveMan.musicEnabled) return;
        SaveMan.musicEnabled = false;
        SaveMan.musicVolume = 0;
        SetParam(kMusicVol, kOffDb);
        // Halts MusicStep, so no timer or fade can start a song while music is off.
        // currentSongIndex is kept for when it comes back on.
        musicActive = false;
        if (musicASource) {
            musicASource->volume = 0;
            musicASource->Stop();
        }
    } else if (v <= 1) {
        // The click is a sound effect, so it depends on soundEnabled and not on the music setting.
        if (click) PlaySound(SoundId::SliderClick);
        // Only the change from off to on restarts the song; moving the slider while music is on
        // just alters the level below.
        if (!SaveMan.musicEnabled) {
            SaveMan.musicEnabled = true;
            if (musicASource) {
                // The current slot starts again on the next frame, fading in.
                fadeVolume = musicASource->volume;
                fadeSpeed = 1.0f / musicFadeInTime;
                SongFadeSelected = SongFade::musicFadingIn;
                musicActive = true;
                waitingForNextSong = true;
                gapLength = 0;
            }
        }
        SetParam(kMusicVol, VolumeToDb(v));
        SaveMan.musicVolume = v;
    }
}

void AudioManager::LowInGameSoundsVolume() {
    SetParam(kSfxInGameVol, -2.0f);
}
void AudioManager::HighInGameSoundsVolume() {
    SetParam(kSfxInGameVol, 0.0f);
}

// The click, error and slider sources are not in this group, so a menu sound in progress can
// finish.
void AudioManager::StopSounds() {
    for (Engine::AudioSource* s : {playFieldSlideASource, cardTurnASource, cardMissedMatchedASource,
                                   UIWheelClickASource, UITopMenuSlideASource, UIFinishChantsASource})
        if (s) s->Stop();
}

void AudioManager::StopInGameDemoSounds() {
    for (Engine::AudioSource* s :
         {playFieldSlideASource, cardTurnASource, cardMissedMatchedASource, playerSoundsASource})
        if (s) s->Stop();
}

void AudioManager::PauseAudio() {
    if (SaveMan.musicEnabled) {
        // Stopping MusicStep along with the source keeps songTime in line with what has been
        // heard; otherwise the song would be timed out early after a long pause.
        musicActive = false;
        if (musicASource) musicASource->Pause();
    }
    for (Engine::AudioSource* s : {playFieldSlideASource, cardTurnASource, cardMissedMatchedASource,
                                   UIWheelClickASource, UITopMenuSlideASource, UIFinishChantsASource})
        if (s) s->Pause();
}

void AudioManager::ResumeAudio() {
    if (SaveMan.musicEnabled) {
        musicActive = true;
        if (musicASource) musicASource->UnPause();
    }
    // This list has to match the one in PauseAudio, or a source paused there would stay paused.
    for (Engine::AudioSource* s : {playFieldSlideASource, cardTurnASource, cardMissedMatchedASource,
                                   UIWheelClickASource, UITopMenuSlideASource, UIFinishChantsASource})
        if (s) s->UnPause();
}

void AudioManager::QuitAudio() {
    if (musicASource) musicASource->Stop();
    StopSounds();
}

}  // namespace Varnholt
