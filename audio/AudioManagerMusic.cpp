// The music half of AudioManager: the playlists by music id and the fade machine.
#include <algorithm>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Varnholt {

namespace {

using ClipField = ClipRef AudioManager::*;

// One song of a playlist, naming its clip by member pointer so the table can be built without an
// AudioManager. The fades are in seconds: {clip, 2, 0, 5} plays twice with no fade-in and a
// five-second fade-out.
struct SlotDef {
    ClipField clip;
    int playCount = 1;
    float fadeIn = 0;
    float fadeOut = 0;
};

// The shuffle and repeat flags are copied to GameState, where NextSong reads them to choose how it
// advances.
struct PlaylistDef {
    bool shuffle;
    bool repeat;
    bool gapDrawn;  // every slot's gap is a whole 5..9 s drawn at preparation; else 0
    std::vector<SlotDef> slots;
};

using M = AudioManager;

// Music ids 1..6 are the battlegrounds (index + 1), 9 the exit screen's music box, 10 the
// menus and attract mode; every other id is silence.
const PlaylistDef& PlaylistFor(int id) {
    static const PlaylistDef silence{false, true, false, {}};
    // An entry's position is its music id, so the silent entries at 0, 7 and 8 keep 9 and 10 in
    // their places.
    static const PlaylistDef lists[] = {
        silence,
        {false,
         true,
         true,
         {{&M::barrenAmbienceMusicClip},
          {&M::barrenSettlementMusicClip},
          {&M::darkDungeonAmbientLoopMusicClip, 2, 0, 5},
          {&M::desertAmbienceMusicClip},
          {&M::enemyTerritoryLoopMusicClip, 1, 0, 5},
          {&M::ethnicTexturesMusicClip},
          {&M::murkyDungeonLoopMusicClip, 1, 1, 5},
          {&M::theBazaarLoopMusicClip, 1, 0, 10}}},
        {false,
         true,
         true,
         {{&M::nordicTitleMusicClip},
          {&M::melancholyAmbienceMusicClip},
          {&M::meadowMusicClip},
          {&M::fantasyTitleMusicClip},
          {&M::revolutionMusicClip},
          {&M::theCombatCollectionMusicClip},
          {&M::verySparsePianoMusicClip},
          {&M::theBazaarLoopMusicClip, 1, 0, 10}}},
        {false,
         true,
         true,
         {{&M::darkDungeonAmbientLoopMusicClip, 2, 0, 5},
          {&M::barrenBossMusicClip, 1, 0, 5},
          {&M::enemyTerritoryLoopMusicClip, 1, 0, 5},
          {&M::bossLoopMusicClip, 1, 0, 10},
          {&M::dangerMusicClip},
          {&M::desperateBattleMusicClip},
          {&M::franticBattleMusicClip},
          {&M::murkyDungeonLoopMusicClip, 1, 1, 5}}},
        {false,
         true,
         true,
         {{&M::barrenAmbienceMusicClip},
          {&M::barrenSettlementMusicClip},
          {&M::bigPercussionMusicClip},
          {&M::franticBattleMusicClip},
          {&M::desperateBattleMusicClip},
          {&M::drumBattleMusicClip},
          {&M::outlawBattleMusicClip},
          {&M::revolutionMusicClip}}},
        {false,
         true,
         true,
         {{&M::ethnicTexturesMusicClip},
          {&M::barrenBossMusicClip, 1, 0, 5},
          {&M::desertAmbienceMusicClip},
          {&M::bigPercussionMusicClip},
          {&M::bossLoopMusicClip, 1, 0, 10},
          {&M::dangerMusicClip},
          {&M::frozenLandscapeMusicClip},
          {&M::seaBattleMusicClip}}},
        {false,
         true,
         true,
         {{&M::frozenLandscapeMusicClip},
          {&M::melancholyAmbienceMusicClip},
          {&M::verySparsePianoMusicClip},
          {&M::darkDungeonAmbientLoopMusicClip, 2, 0, 5},
          {&M::fantasyTitleMusicClip},
          {&M::meadowMusicClip},
          {&M::nordicTitleMusicClip},
          {&M::theCombatCollectionMusicClip}}},
        silence,
        silence,
        {false, false, false, {{&M::musicBoxMusicClip}}},
        {true, true, false, {{&M::nordicLandscapeMusicClip}}},
    };
    if (id < 0 || id >= static_cast<int>(std::size(lists))) return silence;
    return lists[id];
}

}  // namespace

// Loads the playlist for an id and picks its first song, but leaves the music stopped. StartMusic
// has to follow, since it takes its gap and its kind of fade from what is set here.
void AudioManager::PrepareMusic(int musicId) {
    if (musicASource && (musicActive || musicASource->IsPlaying())) musicASource->Stop();
    actualMusicId = musicId;
    musicActive = false;
    // A song or gap of the previous run must not end later and start a song of its own.
    songPlaying = false;
    waitingForNextSong = false;
    gapTimer = 0;
    SongFadeSelected = SongFade::none;
    GameState.musicShuffle = false;
    GameState.musicRepeat = true;
    for (auto& slot : playlist) slot.Reset();

    const PlaylistDef& def = PlaylistFor(musicId);
    GameState.musicShuffle = def.shuffle;
    GameState.musicRepeat = def.repeat;
    // Bounded by both sizes, so a definition longer than the playlist would lose its extra songs
    // rather than write past the array.
    for (std::size_t i = 0; i < def.slots.size() && i < playlist.size(); ++i) {
        PlaylistEntry& e = playlist[i];
        // The member pointer is resolved on this instance now, so the clip fields must be set
        // before the playlist is prepared.
        e.clip = this->*def.slots[i].clip;
        e.playCount = def.slots[i].playCount;
        e.fadeInTime = def.slots[i].fadeIn;
        e.fadeOutTime = def.slots[i].fadeOut;
        // Each slot costs one random draw whether or not music is enabled, so changing the number
        // of slots shifts the later draws of a seeded run.
        if (def.gapDrawn) e.pauseBefore = static_cast<float>(Engine::Random::Range(5, 10));
    }

    playlistPosition = 0;
    playlistLength = 0;
    // NextSong treats indexes 0 to playlistLength - 1 as filled, so the slots with clips must come
    // first, without a hole between them.
    for (auto& slot : playlist)
        if (slot.clip) ++playlistLength;

    shuffleLength = 0;
    if (GameState.musicShuffle) {
        shufflePool.clear();
        for (int k = 0; k < playlistLength; ++k) shufflePool.push_back(k);
        // Draws without replacement, so each song comes once per round. From the pool 0, 1, 2,
        // picking position 1 takes song 1 and leaves 0, 2; position 1 then takes 2, and the order
        // is 1, 2, 0. The same order is used again on later rounds.
        for (int k = 0; k < playlistLength; ++k) {
            const int pick = Engine::Random::Range(0, static_cast<int>(shufflePool.size()));
            shuffleOrder[static_cast<std::size_t>(k)] = shufflePool[static_cast<std::size_t>(pick)];
            shufflePool.erase(shufflePool.begin() + pick);
        }
        shuffleLength = playlistLength;
        if (shuffleLength > 0) {
            currentSongIndex = shuffleOrder[0];
            return;
        }
    }
    currentSongIndex = 0;
}

// Starts the prepared playlist by setting up timers and a fade; the song itself begins later, in
// MusicStep. With music disabled nothing changes, and the prepared state stays.
void AudioManager::StartMusic() {
    if (!SaveMan.musicEnabled) return;
    gapTimer = 0;
    gapLength = playlist[static_cast<std::size_t>(currentSongIndex)].pauseBefore;
    // The exit screen's music first brings the current volume down, at 2.5 per second for the 0.4
    // s fade. waitingForNextSong stays false so that its song cannot begin before that fade and
    // the gap are over.
    if (actualMusicId == 9) {
        fadeVolume = musicASource ? musicASource->volume : 0;
        fadeSpeed = 1.0f / crossFadeOutTime;
        waitingForNextSong = false;
        SongFadeSelected = SongFade::musicFadingOutIn;
    } else {
        if (musicASource) musicASource->volume = 0;
        fadeVolume = 0;
        fadeSpeed = 1.0f / musicFadeInTime;
        // The first song also waits for its gap. With a gap of 0 it begins on the first step that
        // has a positive frame time.
        waitingForNextSong = true;
        SongFadeSelected = SongFade::musicFadingIn;
    }
    musicActive = true;
}

// Only sets up the fade: musicActive stays on because MusicStep has to run it and stop the source
// at the end. The rate is for a full-scale fade, so from volume 0.5 a two-second stop takes one
// second.
void AudioManager::StopMusic(float seconds) {
    SongFadeSelected = SongFade::musicFadingOut;
    fadeVolume = musicASource ? musicASource->volume : 0;
    // A zero or negative time stops on the next step instead of dividing by zero.
    fadeSpeed = seconds > 0 ? 1.0f / seconds : 1e9f;
    // Once stopping, no song end or gap end may start another song.
    songPlaying = false;
    waitingForNextSong = false;
}

void AudioManager::SetMusicVolume(float v) {
    if (musicASource) musicASource->volume = v;
}

void AudioManager::PlayCurrentSong() {
    const PlaylistEntry& slot = playlist[static_cast<std::size_t>(currentSongIndex)];
    // This is where a silent playlist comes to rest: MusicStep has already cleared
    // waitingForNextSong, so nothing tries again.
    if (!slot.clip || !musicASource) return;
    musicASource->Stop();
    musicASource->clip = slot.clip;
    Engine::ReadClipFile(slot.clip);  // the song's end is timed before it plays
    // The end is set early enough for the fade-out to finish with the last repeat. A 60 s clip
    // played twice with a 5 s fade ends at 115 s, less one audio buffer, which for 1024 samples at
    // 48000 Hz is about 0.02 s.
    songEndTime = slot.clip->length * static_cast<float>(slot.playCount) - slot.fadeOutTime -
                  audioBufferSize / static_cast<float>(Engine::Audio::OutputSampleRate());
    songTime = 0;
    songPlaying = true;
    songFadeInTime = slot.fadeInTime;
    songFadeOutTime = slot.fadeOutTime;
    // A looping source does not end by itself. In the tables the songs played twice have a
    // fade-out, which silences the loop until the Stop above ends it for the next song.
    musicASource->loop = slot.playCount > 1;
    // The slot's own fade-in, or full volume, replaces any fade still running, including the one
    // StartMusic set up.
    if (songFadeInTime > 0) {
        SongFadeSelected = SongFade::songFadingIn;
        musicASource->volume = 0;
        fadeVolume = 0;
        fadeSpeed = 1.0f / songFadeInTime;
    } else {
        SongFadeSelected = SongFade::none;
        musicASource->volume = 1;
    }
    musicASource->Play();
}

// Chooses the next song and marks it as waiting; MusicStep starts it once the gap has passed.
void AudioManager::NextSong() {
    if (playlistLength <= 0) {
        // Nothing to advance to: an empty playlist stays silent.
        waitingForNextSong = false;
        currentSongIndex = 0;
        return;
    }
    if (GameState.musicShuffle && GameState.musicRepeat) {
        playlistPosition += 1;
        // Wraps to the start of the drawn order. With the one song of the menus, position 1 goes
        // back to 0 and the song repeats.
        if (playlistPosition >= playlistLength) playlistPosition = 0;
        currentSongIndex = shuffleOrder[static_cast<std::size_t>(playlistPosition)];
        waitingForNextSong = true;
    } else if (GameState.musicRepeat) {
        currentSongIndex = (currentSongIndex + 1) % playlistLength;
        waitingForNextSong = true;
    } else {
        playlistPosition += 1;
        // Without repeat, the position counts the songs asked for. For the single song of id 9 the
        // first call gives 1, which lets it play, and the call at its end gives 2, which turns the
        // music off. The song index does not advance here.
        if (playlistPosition > playlistLength) {
            musicActive = false;
            waitingForNextSong = false;
            currentSongIndex = 0;
            playlistPosition = 0;
        } else {
            waitingForNextSong = true;
        }
    }
}

// The order matters: a song's end is handled first, then the gap, then the fade, so a song ending
// without a fade-out begins its gap in the same step and a song started here has its fade-in
// stepped at once.
void AudioManager::MusicStep() {
    if (!musicActive) return;
    const float dt = Engine::Time::deltaTime;
    const float step = GameState.frameTime;
    if (songPlaying) {
        songTime += dt;
        if (songTime > songEndTime) {
            // Cleared before the fade-out begins, so the end is handled once and not again on each
            // step of the fade.
            songPlaying = false;
            if (songFadeOutTime > 0) {
                SongFadeSelected = SongFade::songFadingOut;
                fadeVolume = musicASource ? musicASource->volume : 0;
                fadeSpeed = 1.0f / songFadeOutTime;
            } else {
                SongFadeSelected = SongFade::none;
                NextSong();
            }
        }
    }
    if (waitingForNextSong) {
        gapTimer += dt;
        if (gapTimer > gapLength) {
            gapTimer = 0;
            waitingForNextSong = false;
            PlayCurrentSong();
        }
    }
    switch (SongFadeSelected) {
        case SongFade::songFadingIn:
        case SongFade::musicFadingIn:
            // The step that reaches 1 still writes the volume, and the one after it ends the fade.
            // Clamping keeps a long frame from overshooting.
            if (fadeVolume < 1) {
                fadeVolume = std::min(fadeVolume + fadeSpeed * step, 1.0f);
                SetMusicVolume(fadeVolume);
            } else {
                SongFadeSelected = SongFade::none;
            }
            break;
        case SongFade::songFadingOut:
            if (fadeVolume > 0) {
                fadeVolume = std::max(fadeVolume - fadeSpeed * step, 0.0f);
                SetMusicVolume(fadeVolume);
            } else {
                SongFadeSelected = SongFade::none;
                // The next song is chosen only after the volume has reached 0, so its gap starts
                // from silence.
                NextSong();
            }
            break;
        case SongFade::musicFadingOutIn:
            if (fadeVolume > 0) {
                fadeVolume = std::max(fadeVolume - fadeSpeed * step, 0.0f);
                SetMusicVolume(fadeVolume);
            } else {
                // The gap is counted here because waitingForNextSong is still false. gapTimer is
                // left above gapLength, so once NextSong sets the flag, the song starts on the
                // next step with no second gap.
                gapTimer += dt;
                if (gapTimer > gapLength) {
                    SongFadeSelected = SongFade::songFadingIn;
                    NextSong();
                }
            }
            break;
        case SongFade::musicFadingOut:
            if (fadeVolume > 0) {
                fadeVolume = std::max(fadeVolume - fadeSpeed * step, 0.0f);
                SetMusicVolume(fadeVolume);
            } else {
                // Turns the whole machine off, so later steps return at once until musicActive is
                // set again.
                musicActive = false;
                SongFadeSelected = SongFade::none;
                if (musicASource) musicASource->Stop();
            }
            break;
        case SongFade::none:
            break;
    }
}

}  // namespace Varnholt
