/*
 * Drives an audio manager through its public calls and compares what reaches the recording device,
 * the mixer and the saved settings. The tables run row after row on one manager, and SaveMan and
 * GameState carry over between rows too, so a loop puts back whatever its rows depend on before it
 * acts. A play is read as the source's name, a colon and the clip's name.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include "core/SaveMan.h"
#include "engine/Random.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt {
namespace {

using SoundId = GameConstants::SoundId;
using Engine::AudioCall;

class AudioManagerTest : public testing::Test {
protected:
    Testing::AudioRig rig;
    AudioManager& am = *rig.am;
};

// The instance does not fall back: am is still alive when the second rig goes, yet null is
// expected, so a reader of the instance must be ready for null.
TEST_F(AudioManagerTest, PublishesItselfAndClearsTheInstanceWhenGone) {
    EXPECT_EQ(AudioManager::Instance(), &am);
    {
        Testing::AudioRig other;  // a second scene's manager takes over, then leaves
        EXPECT_EQ(AudioManager::Instance(), other.am);
    }
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

// One PlaySound call and the play it must cause. Silence is pinned as firmly as sound, down to the
// casts of 46 and -1. The two pick sounds expect a clip in their row with the demo off and nothing
// in the row with it on.
struct Route {
    SoundId id;
    int mode;
    bool demo;
    const char* source;  // empty: nothing plays
    const char* clip;
};

// Scripted draw for the card-turn variants: 2.
const Route kRoutes[] = {
    {SoundId::UIClick, 0, false, "UIClick", "ui.click"},
    {SoundId::UIError, 0, true, "UIError", "ui.error"},
    {SoundId::BugFun1, 0, false, "", ""},
    {SoundId::BugFun3, 1, false, "", ""},
    {SoundId::CardTurnIn, 0, false, "CardTurn", "card.turnIn2"},
    {SoundId::CardTurnInAll, 0, false, "CardTurn", "card.turnInAll"},
    {SoundId::CardTurnBack, 1, true, "CardTurn", "card.turnBack2"},
    {SoundId::CardTurnBackAll, 0, false, "CardTurn", "card.turnBackAll"},
    {SoundId::CountdownClick, 0, false, "UIFinishChants", "ui.countdown"},
    {SoundId::BattleHorn, 1, false, "UIFinishChants", "ui.countdownEnd"},
    {SoundId::CursorBig, 0, false, "", ""},
    {SoundId::CursorSmall, 0, false, "", ""},
    {SoundId::TopMenuSlideIn, 0, true, "UITopMenuSlide", "ui.topMenuSlideIn"},
    {SoundId::TopMenuSlideInFinished, 0, false, "", ""},
    {SoundId::TopMenuSlideOut, 0, false, "", ""},
    {SoundId::PlayfieldSlideIn, 0, false, "PlayFieldSlide", "field.slideIn"},
    {SoundId::PlayfieldSlideIn, 1, false, "PlayFieldSlide", "field.slideInBattle"},
    {SoundId::PlayfieldSlideIn, 2, true, "PlayFieldSlide", "field.slideIn"},
    {SoundId::PlayfieldSlideInFinished, 0, false, "PlayFieldSlide", "field.slideInFinished"},
    {SoundId::PlayfieldSlideInFinished, 1, true, "PlayFieldSlide", "field.slideInBattleFinished"},
    {SoundId::PlayfieldSlideOut, 0, false, "PlayFieldSlide", "field.slideOut"},
    {SoundId::PlayfieldSlideOut, 1, true, "", ""},
    {SoundId::PlayerMatchedPick, 0, false, "CardMissedMatched", "card.matched0"},
    {SoundId::PlayerMatchedPick, 1, true, "", ""},
    {SoundId::PlayerMissedPick, 1, false, "CardMissedMatched", "card.missed0"},
    {SoundId::PlayerMissedPick, 0, true, "", ""},
    {SoundId::PlayerReady, 1, false, "", ""},
    {SoundId::PlayerDefendReady, 1, false, "", ""},
    {SoundId::PlayerAttack, 1, false, "", ""},
    {SoundId::PlayerDefendFinished, 1, false, "", ""},
    {SoundId::PlayerDefeated, 0, false, "UIFinishChants", "ui.chantLoser"},
    {SoundId::PlayersDefeated, 0, false, "UIFinishChants", "ui.chantLosers"},
    {SoundId::PlayerKnightWins, 1, false, "UIFinishChants", "ui.chantWinnerKnight"},
    {SoundId::PlayerSkeletonWins, 1, true, "UIFinishChants", "ui.chantWinnerSkeleton"},
    {SoundId::PlayerKnightDefeated, 1, false, "UIFinishChants", "ui.chantLoserKnight"},
    {SoundId::PlayerSkeletonDefeated, 1, false, "UIFinishChants", "ui.chantLoserSkeleton"},
    {SoundId::PlayerKnightSelected, 0, false, "UIFinishChants", "ui.chantKnightSelected"},
    {SoundId::PlayerSkeletonSelected, 0, false, "UIFinishChants", "ui.chantSkeletonSelected"},
    {SoundId::PlayerShieldedAttack, 1, false, "", ""},
    {SoundId::PlayerFootstepRightLeg, 1, false, "", ""},
    {SoundId::SliderClick, 0, false, "UISliderClick", "ui.slider"},
    {SoundId::SliderClickBig, 0, false, "UISliderClickBig", "ui.sliderBig"},
    {SoundId::WheelClick, 0, true, "UIWheelClick", "ui.wheel"},
    {static_cast<SoundId>(46), 0, false, "", ""},
    {static_cast<SoundId>(-1), 0, false, "", ""},
};

TEST_F(AudioManagerTest, PlaySoundRoutesEachIdToItsSourceAndClip) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(testing::Message() << "id " << ToInt(r.id) << " mode " << r.mode << " demo " << r.demo);
        GameState.gameMode = r.mode;
        GameState.demoRunning = r.demo;
        // Restarts the pick ladders, so card.matched0 and card.missed0 hold wherever their rows
        // stand in the table.
        am.PrepareSounds();
        // These two ids pick a numbered variant by a draw: the scripted 2 leads to card.turnIn2 or
        // card.turnBack2. Scripted for a row that draws nothing, it would be left over and fail
        // the last check.
        if (r.id == SoundId::CardTurnIn || r.id == SoundId::CardTurnBack) Engine::Random::ScriptInts({2});
        rig.device.calls.clear();
        am.PlaySound(r.id);
        const auto plays = rig.device.Calls(AudioCall::Play);
        if (*r.source == '\0') {
            // The message is evaluated only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(plays.empty()) << plays.front();
        } else {
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0], std::string(r.source) + ":" + r.clip);
        }
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
    }
}

// Both indices start at 2 and not 0, so a climb and a reset would each show. The switch has to be
// honoured before a ladder moves, for every id below soundCount.
TEST_F(AudioManagerTest, WithSoundOffNothingPlaysAndTheLaddersStay) {
    SaveMan.soundEnabled = false;
    am.matchedPickIndex = 2;
    am.missedPickIndex = 2;
    for (int id = 0; id < GameConstants::soundCount; ++id) am.PlaySound(static_cast<SoundId>(id));
    EXPECT_TRUE(rig.device.Calls(AudioCall::Play).empty());
    EXPECT_EQ(am.matchedPickIndex, 2);
    EXPECT_EQ(am.missedPickIndex, 2);
}

// A match plays the clip at the matched position, which then moves up and wraps at the list's
// length. A miss plays its own list at the position the matches reached, and the matches start
// over. With 2 matched and 3 missed clips, MMX ends on missed2, but in MMMX the third pair wraps
// to matched0 and leaves position 1, so the miss plays missed1. With only 2 missed clips, position
// 2 wraps to missed0.
TEST_F(AudioManagerTest, LaddersClimbOnPairsAndAMissPlaysTheStreakJustBroken) {
    const struct {
        int matched, missed;
        const char* picks;  // M a matched pair, X a miss, P PrepareSounds
        std::vector<std::string> clips;
    } cases[] = {
        {2, 3, "MMX", {"card.matched0", "card.matched1", "card.missed2"}},
        {2, 2, "MMX", {"card.matched0", "card.matched1", "card.missed0"}},
        {2, 3, "MMMX", {"card.matched0", "card.matched1", "card.matched0", "card.missed1"}},
        {2, 3, "X", {"card.missed0"}},
        {2, 3, "MXM", {"card.matched0", "card.missed1", "card.matched0"}},
        {2, 3, "MPX", {"card.matched0", "card.missed0"}},
        {0, 0, "MXM", {}},
        {AudioClipCounts::matchedLadder,
         AudioClipCounts::missLadder,
         "MMMMMMX",
         {"card.matched0", "card.matched1", "card.matched2", "card.matched3", "card.matched4",
          "card.matched5", "card.missed6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks);
        am.UIPlayerMatchedPickAClips = rig.sounds.Clips("card.matched", c.matched);
        am.UIPlayerMissedPickAClips = rig.sounds.Clips("card.missed", c.missed);
        // MXM ends on a match, so without this restart the next case, MPX, would open with
        // matched1 instead of matched0.
        am.PrepareSounds();
        rig.device.calls.clear();
        for (const char* p = c.picks; *p; ++p) {
            if (*p == 'M') am.PlaySound(SoundId::PlayerMatchedPick);
            if (*p == 'X') am.PlaySound(SoundId::PlayerMissedPick);
            if (*p == 'P') am.PrepareSounds();
        }
        EXPECT_EQ(rig.Plays("CardMissedMatched"), c.clips);
    }
}

// An empty list yields a null clip, and PlaySound must take that as nothing to play.
TEST_F(AudioManagerTest, RandomPicksFromEmptyListsPlayNothing) {
    am.cardTurnInAClips.clear();
    am.cardTurnBackAClips.clear();
    am.PlaySound(SoundId::CardTurnIn);
    am.PlaySound(SoundId::CardTurnBack);
    EXPECT_TRUE(rig.Plays("CardTurn").empty());
    EXPECT_EQ(PickRandom({}), nullptr);
}

// The curve is close to 20 * log10(v), so 0.5 gives -6.02, with a floor of -80 at 0. Near the
// floor it parts from that formula: 0.01 expects -39.9, and the 0.05 tolerance rejects -40. Input
// outside 0 to 1 is clamped.
TEST(AudioVolumeTest, CurveMapsVolumeToDecibels) {
    const struct {
        float v, db;
    } cases[] = {{0.01f, -39.9f}, {0.1f, -20.0f}, {0.5f, -6.02f}, {0.95f, -0.45f},
                 {1, 0},          {-1, -80},      {3, 0},         {0, -80}};
    for (const auto& c : cases) EXPECT_NEAR(AudioManager::VolumeToDb(c.v), c.db, 0.05f) << c.v;
}

// Zero and below are saved as 0, 0.995 and above as 1; values between reach the mixer but leave
// the setting alone. For 0.995 the decibels prove little, as the curve itself gives about -0.04,
// inside the tolerance: the saved 1 shows the snap.
TEST_F(AudioManagerTest, InitVolumesNormaliseTheEndsOfTheRange) {
    const struct {
        float v, db, saved;  // saved -1: left alone
    } cases[] = {{0, -80, 0},         {-0.5f, -80, 0}, {0.004f, -47.7f, -1}, {0.5f, -6.02f, -1},
                 {0.99f, -0.09f, -1}, {0.995f, 0, 1},  {1.7f, 0, 1}};
    for (const auto& c : cases) {
        for (bool music : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.v << (music ? " music" : " sound"));
            float& saved = music ? SaveMan.musicVolume : SaveMan.soundVolume;
            saved = 0.33f;
            music ? am.InitMusicVolume(c.v) : am.InitSoundVolume(c.v);
            EXPECT_NEAR(rig.Db(music ? "musicVol" : "sfxVol"), c.db, 0.05f);
            EXPECT_FLOAT_EQ(saved, c.saved < 0 ? 0.33f : c.saved);
        }
    }
}

// The mixer follows a volume at once, while save decides whether the setting changes: 0.5 without
// save moves the mixer to -6.02 and keeps 0.6. With sound on, zero or less silences and stops the
// source, and if saved is stored as 0 with sound off, so -0.2 becomes 0. A volume of 1.5 changes
// nothing and gives no click.
TEST_F(AudioManagerTest, ChangeSoundVolumeStateTable) {
    const struct {
        bool enabled;
        float v;
        bool click, save;
        bool enabledAfter;
        float volumeAfter;
        float dbAfter;
        bool stopped, clicked;
    } cases[] = {
        {true, 0, false, false, true, 0.6f, -80, true, false},
        {true, 0, true, true, false, 0, -80, true, false},
        {false, 0, false, true, false, 0.6f, -10, false, false},
        {true, 0.5f, true, true, true, 0.5f, -6.02f, false, true},
        {false, 0.5f, true, true, true, 0.5f, -6.02f, false, false},  // the click comes before the switch-on
        {true, 0.5f, false, false, true, 0.6f, -6.02f, false, false},
        {true, 1.5f, true, true, true, 0.6f, -10, false, false},
        {true, -0.2f, false, true, false, 0, -80, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.enabled << " v " << c.v << " click " << c.click << " save " << c.save);
        SaveMan.soundEnabled = c.enabled;
        SaveMan.soundVolume = 0.6f;
        // No tested volume gives this level, nor does 0.6, so -10 afterwards means the mixer was
        // not touched.
        rig.mixer.SetFloat("sfxVol", -10);
        am.cardTurnASource->clip = am.cardTurnInAllAClip;
        am.cardTurnASource->Play();
        // Drops a slider click made by an earlier row, which would otherwise be counted in this
        // one.
        rig.device.calls.clear();
        am.ChangeSoundVolume(c.v, c.click, c.save);
        EXPECT_EQ(SaveMan.soundEnabled, c.enabledAfter);
        EXPECT_FLOAT_EQ(SaveMan.soundVolume, c.volumeAfter);
        EXPECT_NEAR(rig.Db("sfxVol"), c.dbAfter, 0.05f);
        EXPECT_EQ(!am.cardTurnASource->IsPlaying(), c.stopped);
        EXPECT_EQ(rig.Plays("UISliderClick").size(), c.clicked ? 1u : 0u);
    }
}

// Only going from off to on starts a song: 0.5 with music off sets both flags, whereas with music
// already on it changes just the level and the setting. Zero stops the source and switches music
// off; zero while off, and 1.5, change nothing.
TEST_F(AudioManagerTest, ChangeMusicVolumeStateTable) {
    const struct {
        bool enabled;
        float v;
        bool enabledAfter;
        float volumeAfter, dbAfter;
        bool activeAfter, waitingAfter, sourceStopped;
    } cases[] = {
        {true, 0, false, 0, -80, false, false, true},
        {false, 0, false, 0.6f, -10, false, false, false},
        {false, 0.5f, true, 0.5f, -6.02f, true, true, false},
        {true, 0.5f, true, 0.5f, -6.02f, false, false, false},
        {true, 1.5f, true, 0.6f, -10, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " v " << c.v);
        SaveMan.musicEnabled = c.enabled;
        SaveMan.musicVolume = 0.6f;
        rig.mixer.SetFloat("musicVol", -10);
        // The flags start false even where music is enabled, and the gap starts at 7, so what the
        // switch-on row finds afterwards was set by this call.
        am.musicActive = false;
        am.waitingForNextSong = false;
        am.gapLength = 7;
        am.musicASource->clip = am.meadowMusicClip;
        am.musicASource->volume = 0.25f;
        am.musicASource->Play();
        am.ChangeMusicVolume(c.v, true);
        EXPECT_EQ(SaveMan.musicEnabled, c.enabledAfter);
        EXPECT_FLOAT_EQ(SaveMan.musicVolume, c.volumeAfter);
        EXPECT_NEAR(rig.Db("musicVol"), c.dbAfter, 0.05f);
        EXPECT_EQ(am.musicActive, c.activeAfter);
        EXPECT_EQ(am.waitingForNextSong, c.waitingAfter);
        EXPECT_EQ(!am.musicASource->IsPlaying(), c.sourceStopped);
        // The next song is due without a gap, and its fade takes over the source's own volume of
        // 0.25 instead of starting at 0.
        if (c.waitingAfter) {
            EXPECT_EQ(am.gapLength, 0);
            EXPECT_EQ(am.SongFadeSelected, SongFade::musicFadingIn);
            EXPECT_FLOAT_EQ(am.fadeVolume, 0.25f);
        }
    }
}

// Nested groups multiply their gains: -6.0206 dB is 0.5 and -2 dB is 0.7943, so the low level
// comes out near 0.397. The high level gives back the plain 0.5, which puts the inner group at 0
// dB.
TEST_F(AudioManagerTest, InGameGroupSitsInsideTheEffectsGroup) {
    rig.mixer.SetFloat("sfxVol", -6.0206f);
    am.LowInGameSoundsVolume();
    EXPECT_FLOAT_EQ(rig.Db("sfxInGameVol"), -2);
    const float low = am.cardTurnASource->outputAudioMixerGroup->EffectiveGain();
    EXPECT_NEAR(low, 0.5f * 0.7943f, 1e-3f);
    am.HighInGameSoundsVolume();
    EXPECT_NEAR(am.cardTurnASource->outputAudioMixerGroup->EffectiveGain(), 0.5f, 1e-4f);
}

TEST_F(AudioManagerTest, SourceGroupsStopPauseAndResume) {
    // The six sources that pause, resume and stop together; UIClickASource is outside the group
    // and has to play on through a pause and a stop.
    const std::vector<Engine::AudioSource*> effects = {am.playFieldSlideASource,    am.cardTurnASource,
                                                       am.cardMissedMatchedASource, am.UIWheelClickASource,
                                                       am.UITopMenuSlideASource,    am.UIFinishChantsASource};
    auto playAll = [&] {
        for (auto* s : effects) {
            s->clip = am.cardTurnInAllAClip;
            s->Play();
        }
        am.playerSoundsASource->clip = am.cardTurnInAllAClip;
        for (auto* s : {am.UIClickASource, am.playerSoundsASource}) s->Play();
    };
    playAll();
    am.PauseAudio();
    for (auto* s : effects) EXPECT_TRUE(s->IsPaused());
    EXPECT_TRUE(am.UIClickASource->IsPlaying());
    am.ResumeAudio();
    for (auto* s : effects) EXPECT_TRUE(s->IsPlaying());
    am.StopSounds();
    for (auto* s : effects) EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(am.UIClickASource->IsPlaying());

    // Started again because StopSounds has just ended them. The demo stop covers another set: it
    // takes in playerSoundsASource, which is not among the six, and lets UIWheelClickASource,
    // which is, play on.
    playAll();
    am.StopInGameDemoSounds();
    EXPECT_FALSE(am.playFieldSlideASource->IsPlaying());
    EXPECT_FALSE(am.cardTurnASource->IsPlaying());
    EXPECT_FALSE(am.cardMissedMatchedASource->IsPlaying());
    EXPECT_FALSE(am.playerSoundsASource->IsPlaying());
    EXPECT_TRUE(am.UIWheelClickASource->IsPlaying());
}

}  // namespace
}  // namespace Varnholt
