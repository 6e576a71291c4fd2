/*
 * Checks how the battlefield's background is chosen, saved and shaken, on a rig that supplies the
 * scene and the audio manager. A choice reaches ChangeBG as a number, and its effect is read back
 * from four places: the one active background, GameState.battleground, SaveMan.levelBGLast and the
 * music id. The random draws are scripted, so each case has a single outcome.
 */
#include "match/ParalaxManager.h"

#include <gtest/gtest.h>

#include "core/SaveMan.h"
#include "engine/Random.h"
#include "tests/match/BattlefieldRig.h"

namespace Varnholt {
namespace {

class ParalaxManagerTest : public testing::Test {
protected:
    int Shown() const {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < pm.backgrounds.size(); ++i)
            if (pm.backgrounds[i]->ActiveSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        // Anything but exactly one active background gives a value no index can equal: -100 for
        // none, -102 for two.
        return count == 1 ? shown : -100 - count;
    }
    Testing::BattlefieldRig rig;
    ParalaxManager& pm = *rig.paralax;
};

TEST_F(ParalaxManagerTest, SceneStartShowsTheSavedChoiceWithoutMusic) {
    rig.Frame();  // the manager's start runs before its first frame
    EXPECT_EQ(pm.backgrounds.size(), 6u);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(GameState.battleground, 1);
    EXPECT_EQ(rig.audio.am->GetActualMusicId(), 0);
    for (auto* b : pm.backgrounds) EXPECT_EQ(b->localPosition, (Engine::Vec3{0, 0, 0}));
}

TEST_F(ParalaxManagerTest, ChangeBGTable) {
    constexpr int kNoMusic = -99;
    // Choices 1 to 6 show index choice - 1, save the choice and play music index + 1. 0 draws at
    // random and saves 0. -1 restores the saved choice and leaves the music alone. Other values
    // change nothing.
    const struct {
        int choice, last, current;
        int draw;  // -1: no draw
        int shown, battleground, lastAfter, music;
    } cases[] = {
        {4, 2, 1, -1, 3, 3, 4, 4},
        {1, 0, 5, -1, 0, 0, 1, 1},
        {6, 3, 0, -1, 5, 5, 6, 6},
        {0, 2, 5, 5, 0, 0, 0, 1},  // the draw repeats the shown one: the next, wrapping
        {0, 2, 5, 2, 2, 2, 0, 3},
        {0, 4, 2, 2, 3, 3, 0, 4},
        {-1, 2, 4, -1, 1, 1, 2, kNoMusic},
        {-1, 6, 0, -1, 5, 5, 6, kNoMusic},
        {-1, 0, 3, 3, 4, 4, 0, kNoMusic},  // random restore, no repeat
        {-1, 7, 3, 3, 3, 3, 0, kNoMusic},  // bad saved value: reset, a repeat allowed
        {-1, -3, 2, 0, 0, 0, 0, kNoMusic},
        {7, 4, 2, -1, 2, 2, 4, kNoMusic},
        {-2, 4, 2, -1, 2, 2, 4, kNoMusic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "choice " << c.choice << " last " << c.last << " current " << c.current);
        SaveMan.levelBGLast = c.last;
        pm.ChangeBG(c.current + 1);  // show the current one
        // Showing the current background has just saved current + 1, so the case's own value is
        // put back.
        SaveMan.levelBGLast = c.last;
        // That call also set a music id; the marker shows whether the next call sets one.
        rig.audio.am->actualMusicId = kNoMusic;
        if (c.draw >= 0) Engine::Random::ScriptInts({c.draw});
        pm.ChangeBG(c.choice);
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(GameState.battleground, c.battleground);
        EXPECT_EQ(SaveMan.levelBGLast, c.lastAfter);
        EXPECT_EQ(rig.audio.am->GetActualMusicId(), c.music);
    }
}

TEST_F(ParalaxManagerTest, ShakeRunsOnceAndSettles) {
    pm.ShakeBG();
    // The animator needs a frame to act on the shake request.
    rig.Frame();
    EXPECT_TRUE(pm.myAnimator->IsInState("Shake"));
    rig.Frames(20);
    EXPECT_TRUE(pm.myAnimator->IsInState("Still"));
    EXPECT_EQ(pm.GetNode().localPosition, (Engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace Varnholt
