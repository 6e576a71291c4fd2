#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "core/SaveMan.h"
#include "engine/Random.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt {
namespace {

struct Mark {
    int slot, playCount;
    float fadeIn, fadeOut;
};

struct PlaylistCase {
    int id;
    bool shuffle, repeat;
    bool gapsDrawn;
    std::vector<const char*> slots;  // the clip of each filled slot, in order; the rest are empty
    std::vector<Mark> marks;         // every slot not named has play count 1 and no fades
};

const PlaylistCase kPlaylists[] = {
    {0, false, true, false, {}, {}},
    {1,
     false,
     true,
     true,
     {"barrenAmbience", "barrenSettlement", "darkDungeonAmbientLoop", "desertAmbience", "enemyTerritoryLoop",
      "ethnicTextures", "murkyDungeonLoop", "theBazaarLoop"},
     {{2, 2, 0, 5}, {4, 1, 0, 5}, {6, 1, 1, 5}, {7, 1, 0, 10}}},
    {2,
     false,
     true,
     true,
     {"nordicTitle", "melancholyAmbience", "meadow", "fantasyTitle", "revolution", "theCombatCollection",
      "verySparsePiano", "theBazaarLoop"},
     {{7, 1, 0, 10}}},
    {3,
     false,
     true,
     true,
     {"darkDungeonAmbientLoop", "barrenBoss", "enemyTerritoryLoop", "bossLoop", "danger", "desperateBattle",
      "franticBattle", "murkyDungeonLoop"},
     {{0, 2, 0, 5}, {1, 1, 0, 5}, {2, 1, 0, 5}, {3, 1, 0, 10}, {7, 1, 1, 5}}},
    {4,
     false,
     true,
     true,
     {"barrenAmbience", "barrenSettlement", "bigPercussion", "franticBattle", "desperateBattle", "drumBattle",
      "outlawBattle", "revolution"},
     {}},
    {5,
     false,
     true,
     true,
     {"ethnicTextures", "barrenBoss", "desertAmbience", "bigPercussion", "bossLoop", "danger",
      "frozenLandscape", "seaBattle"},
     {{1, 1, 0, 5}, {4, 1, 0, 10}}},
    {6,
     false,
     true,
     true,
     {"frozenLandscape", "melancholyAmbience", "verySparsePiano", "darkDungeonAmbientLoop", "fantasyTitle",
      "meadow", "nordicTitle", "theCombatCollection"},
     {{3, 2, 0, 5}}},
    {7, false, true, false, {}, {}},
    {8, false, true, false, {}, {}},
    {9, false, false, false, {"musicBox"}, {}},
    {10, true, true, false, {"nordicLandscape"}, {}},
    {11, false, true, false, {}, {}},
    {-1, false, true, false, {}, {}},
};

class MusicTest : public testing::Test {
protected:
    // Short songs so whole runs fit in a few thousand frames.
    Engine::AudioClip Song(const char* name, float length) { return Engine::AudioClip{name, length, {}, {}}; }
    void RunSeconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f + 0.5f); ++i) rig.Frame();
    }
    // A battleground playlist started at one of its slots, every slot's gap drawn as gap s.
    void StartPlaylist(int id, int gap, int slot = 0) {
        Engine::Random::ScriptInts({gap, gap, gap, gap, gap, gap, gap, gap});
        am.PrepareMusic(id);
        am.currentSongIndex = slot;
        am.StartMusic();
    }
    // Frames until pred holds (at most limit), -1 if it never does.
    template <class P>
    long FramesUntil(P pred, long limit = 100000) {
        for (long n = 1; n <= limit; ++n) {
            rig.Frame();
            if (pred()) return n;
        }
        return -1;
    }
    Testing::AudioRig rig;
    AudioManager& am = *rig.am;
    Engine::AudioSource& music = *rig.am->musicASource;
};

TEST_F(MusicTest, PrepareFillsThePlaylistOfEachId) {
    for (const auto& c : kPlaylists) {
        SCOPED_TRACE(c.id);
        am.PrepareMusic(c.id);
        EXPECT_EQ(am.GetActualMusicId(), c.id);
        EXPECT_EQ(GameState.musicShuffle, c.shuffle);
        EXPECT_EQ(GameState.musicRepeat, c.repeat);
        const int length = static_cast<int>(c.slots.size());
        ASSERT_EQ(am.playlistLength, length);
        EXPECT_FALSE(am.musicActive);
        for (int i = 0; i < AudioManager::kSlots; ++i) {
            const PlaylistEntry& e = am.playlist[static_cast<std::size_t>(i)];
            SCOPED_TRACE(i);
            ASSERT_EQ(e.clip != nullptr, i < length);
            if (e.clip) {
                EXPECT_EQ(e.clip->name, std::string("music.") + c.slots[static_cast<std::size_t>(i)]);
            }
            Mark want{i, 1, 0, 0};
            for (const Mark& m : c.marks)
                if (m.slot == i) want = m;
            EXPECT_EQ(e.playCount, want.playCount);
            EXPECT_EQ(e.fadeInTime, want.fadeIn);
            EXPECT_EQ(e.fadeOutTime, want.fadeOut);
            if (c.gapsDrawn) {
                EXPECT_TRUE(e.pauseBefore >= 5 && e.pauseBefore <= 9 &&
                            e.pauseBefore == static_cast<int>(e.pauseBefore));
            } else {
                EXPECT_EQ(e.pauseBefore, 0);
            }
        }
        EXPECT_EQ(am.currentSongIndex, 0);
    }
}

TEST_F(MusicTest, GapsAreDrawnInSlotOrderAndTheFirstGapServesTheWholeRun) {
    Engine::Random::ScriptInts({7, 5, 9, 6, 8, 5, 5, 5});
    am.PrepareMusic(2);
    EXPECT_EQ(am.playlist[0].pauseBefore, 7);
    EXPECT_EQ(am.playlist[2].pauseBefore, 9);
    am.StartMusic();
    EXPECT_EQ(am.gapLength, 7);
}

TEST_F(MusicTest, LoopedSlotFadesOutBeforeItsSecondEndThenTheNextFollowsTheGap) {
    const auto loopSong = Song("loop", 10), next = Song("next", 30);
    am.darkDungeonAmbientLoopMusicClip = &loopSong;
    am.barrenBossMusicClip = &next;
    Engine::Random::ScriptInts({6, 5, 5, 5, 5, 5, 5, 5});
    am.PrepareMusic(3);
    am.StartMusic();

    // The gap (6 s) first, while the music-fade-in ramp runs on the silent source.
    const long start = FramesUntil([&] { return music.IsPlaying(); });
    EXPECT_NEAR(start, 181, 1);
    EXPECT_EQ(music.MainClip(), &loopSong);
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 1);

    // 2 x 10 s - 5 s fade - one buffer: the fade begins just before 15 s and takes 5 s.
    const long fadeStart = FramesUntil([&] { return am.SongFadeSelected == SongFade::songFadingOut; });
    EXPECT_NEAR(fadeStart, 449, 2);
    EXPECT_TRUE(music.IsPlaying());  // looped into its second play
    const long silent = FramesUntil([&] { return am.fadeVolume == 0; });
    EXPECT_NEAR(silent, 150, 1);

    // Then the same gap, then slot 1 at full volume.
    const long second = FramesUntil([&] { return music.MainClip() == &next && music.IsPlaying(); });
    EXPECT_NEAR(second, 182, 2);
    EXPECT_FALSE(music.loop);
    EXPECT_EQ(am.currentSongIndex, 1);
}

TEST_F(MusicTest, MusicBoxFadesTheOldSongOutThenPlaysOnceAndEnds) {
    const auto box = Song("box", 3);
    am.musicBoxMusicClip = &box;
    music.volume = 1;
    am.PrepareMusic(9);
    am.StartMusic();
    EXPECT_EQ(am.SongFadeSelected, SongFade::musicFadingOutIn);
    const long played = FramesUntil([&] { return music.IsPlaying(); });
    EXPECT_NEAR(played, 14, 2);  // 0.4 s fade, then the next frame
    RunSeconds(20);
    EXPECT_EQ(rig.Plays("Music"), (std::vector<std::string>{"box"}));
    EXPECT_FALSE(am.musicActive);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(am.GetActualMusicId(), 9);
}

TEST_F(MusicTest, MenuTrackStartsNextFrameAtFullVolumeAndRepeatsWithoutAGap) {
    const auto menu = Song("menu", 2);
    am.nordicLandscapeMusicClip = &menu;
    am.PrepareMusic(10);
    am.StartMusic();
    rig.Frame();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume, 1);
    const long again = FramesUntil([&] { return rig.Plays("Music").size() == 2; });
    EXPECT_NEAR(again, 60, 1);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicTest, StopReachesSilenceInFifteenOrSixteenFramesThenEnds) {
    const auto menu = Song("menu", 60);
    am.nordicLandscapeMusicClip = &menu;
    am.PrepareMusic(10);
    am.StartMusic();
    rig.Frame();
    am.StopMusic(0.5f);
    const long silent = FramesUntil([&] { return music.volume == 0; });
    EXPECT_TRUE(silent == 15 || silent == 16) << silent;
    EXPECT_TRUE(music.IsPlaying());
    rig.Frame();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(am.musicActive);
}

// The music fade-in (2 s) ramps during the first gap; a stop fades from wherever the volume
// stands: from half volume, 0.5 s at full speed take half as many steps as from full.
TEST_F(MusicTest, TheMusicFadeInRampsInTwoSecondsAndAStopFadesFromWhereItStands) {
    const auto song = Song("song", 30);
    am.nordicTitleMusicClip = &song;
    StartPlaylist(2, 7);
    RunSeconds(1);
    EXPECT_FALSE(music.IsPlaying());  // still in the gap
    EXPECT_NEAR(music.volume, 0.5f, 1e-4f);
    am.StopMusic(0.5f);
    const long silent = FramesUntil([&] { return music.volume == 0; });
    EXPECT_TRUE(silent == 7 || silent == 8) << silent;
    rig.Frame();
    EXPECT_FALSE(am.musicActive);
    RunSeconds(10);
    EXPECT_TRUE(rig.Plays("Music").empty());
}

// A slot's own fade-in starts the song silent and ramps it over that slot's time (1 s as the
// playlist has it, and other times put in the slot), counting from the frame the song starts.
TEST_F(MusicTest, ASlotsOwnFadeInRampsOverItsTime) {
    const auto murky = Song("murky", 30);
    am.murkyDungeonLoopMusicClip = &murky;
    const struct {
        float fadeIn;             // 0: as the playlist has it
        float first, halfSecond;  // the volume after the song's first frame, and half a second on
    } cases[] = {{0, 1.0f / 30, 16.0f / 30}, {2, 1.0f / 60, 16.0f / 60}, {0.5f, 2.0f / 30, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fadeIn);
        StartPlaylist(3, 5, 7);
        if (c.fadeIn > 0) am.playlist[7].fadeInTime = c.fadeIn;
        ASSERT_GT(FramesUntil([&] { return music.IsPlaying(); }), 0);
        EXPECT_EQ(music.MainClip(), &murky);
        EXPECT_EQ(am.SongFadeSelected, SongFade::songFadingIn);
        EXPECT_NEAR(music.volume, c.first, 1e-4f);
        RunSeconds(0.5f);
        EXPECT_NEAR(music.volume, c.halfSecond, 1e-4f);
        RunSeconds(c.fadeIn > 0 ? c.fadeIn : 1);
        EXPECT_FLOAT_EQ(music.volume, 1);
        am.PrepareMusic(0);
    }
}

TEST_F(MusicTest, PauseFreezesTheGapAndTheSong) {
    const auto song = Song("song", 20);
    am.nordicTitleMusicClip = &song;
    StartPlaylist(2, 5);
    RunSeconds(2);
    const float gap = am.gapTimer;
    am.PauseAudio();
    RunSeconds(30);
    EXPECT_EQ(am.gapTimer, gap);
    EXPECT_FALSE(music.IsPlaying());
    am.ResumeAudio();
    const long start = FramesUntil([&] { return music.IsPlaying(); });
    EXPECT_NEAR(start, 91, 1);  // the remaining 3 s of the gap

    RunSeconds(4);
    const float t = am.songTime, at = music.Time();
    am.PauseAudio();
    RunSeconds(10);
    EXPECT_EQ(am.songTime, t);
    EXPECT_EQ(music.Time(), at);
    am.ResumeAudio();
    rig.Frame();
    EXPECT_GT(am.songTime, t);
}

TEST_F(MusicTest, MusicSwitchedOffIgnoresStartAndSwitchingOnPlaysTheSlotNextFrame) {
    const auto song = Song("song", 20);
    am.nordicTitleMusicClip = &song;
    SaveMan.musicEnabled = false;
    am.PrepareMusic(2);
    am.StartMusic();
    RunSeconds(12);
    EXPECT_FALSE(am.musicActive);
    EXPECT_TRUE(rig.Plays("Music").empty());
    am.ChangeMusicVolume(0.8f, false);
    rig.Frame();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.MainClip(), &song);
}

TEST_F(MusicTest, EmptyPlaylistRunsButNeverPlaysNorDividesByZero) {
    for (int id : {0, 7, 8}) {
        am.PrepareMusic(id);
        am.StartMusic();
        EXPECT_TRUE(am.musicActive);
        RunSeconds(3);
        // Even a forced song end finds nothing to advance to.
        am.songPlaying = true;
        am.songEndTime = 0;
        rig.Frame();
        am.SongFadeSelected = SongFade::songFadingOut;
        am.fadeVolume = 0;
        rig.Frame();
        EXPECT_TRUE(rig.Plays("Music").empty());
    }
    GameState.musicShuffle = true;  // shuffle and repeat over no slots
    am.songPlaying = true;
    am.songEndTime = 0;
    rig.Frame();
    EXPECT_TRUE(rig.Plays("Music").empty());
}

// A song end or a gap end that falls during a stop's fade, or after it, starts nothing: the
// finish screen and the main menu stay silent after a stop.
TEST_F(MusicTest, NoSongStartsAfterAStop) {
    const auto song = Song("song", 4), other = Song("other", 4);
    am.nordicTitleMusicClip = &song;
    am.melancholyAmbienceMusicClip = &other;
    const struct {
        const char* when;
        float before;  // seconds from StartMusic to StopMusic
        float fade;
    } cases[] = {
        {"song ends during the fade", 5 + 3.5f, 1.0f},  // gap 5, song 4 s: ends 0.5 s into the fade
        {"gap ends during the fade", 4.5f, 1.0f},       // gap ends 0.5 s into the fade
        {"song ends after the fade", 5 + 1.0f, 0.5f},
        {"gap ends after the fade", 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Engine::Random::ScriptInts({5, 5, 5, 5, 5, 5, 5, 5});
        am.PrepareMusic(2);
        am.StartMusic();
        RunSeconds(c.before);
        const auto playsBefore = rig.Plays("Music").size();
        am.StopMusic(c.fade);
        RunSeconds(20);
        am.ResumeAudio();  // a resume after the stop must not revive the run
        RunSeconds(20);
        EXPECT_EQ(rig.Plays("Music").size(), playsBefore);
        EXPECT_FALSE(music.IsPlaying());
    }
}

TEST_F(MusicTest, PrepareDropsTheOldSongTimerSoTheNewGapRunsInFull) {
    const auto song = Song("song", 4), first = Song("first", 4);
    am.nordicTitleMusicClip = &song;
    am.barrenAmbienceMusicClip = &first;
    Engine::Random::ScriptInts({5, 5, 5, 5, 5, 5, 5, 5});
    am.PrepareMusic(2);
    am.StartMusic();
    RunSeconds(8);  // 3 s into the song
    Engine::Random::ScriptInts({7, 5, 5, 5, 5, 5, 5, 5});
    am.PrepareMusic(1);
    am.StartMusic();
    const auto before = rig.Plays("Music").size();
    const long start = FramesUntil([&] { return rig.Plays("Music").size() > before; });
    EXPECT_NEAR(start, 211, 1);  // the whole 7 s gap, and slot 0 of the new list
    EXPECT_EQ(music.MainClip(), &first);
    EXPECT_EQ(am.currentSongIndex, 0);
}

TEST_F(MusicTest, ShuffleWithOneSlotReturnsToIt) {
    const auto menu = Song("menu", 1);
    am.nordicLandscapeMusicClip = &menu;
    am.PrepareMusic(10);
    am.StartMusic();
    RunSeconds(5.5f);
    EXPECT_EQ(rig.Plays("Music").size(), 6u);  // at 0, 1, 2, 3, 4 and 5 s
    EXPECT_EQ(am.currentSongIndex, 0);
}

}  // namespace
}  // namespace Varnholt
