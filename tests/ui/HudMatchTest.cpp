// A whole match on the menus form, from the deal to the decision, with the HUD read at its
// end against the score.
#include <gtest/gtest.h>

#include <string>

#include "core/GameState.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "tests/ui/MatchStart.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

TEST(HudMatchTest, BattleFromDealToDecisionShowsTheScore) {
    Testing::MenuDriver driver;
    driver.Step();
    GUIManager& gui = driver.Gui();
    GameManager& gm = driver.GetGame().Manager();

    Testing::StartAiBattle(driver.GetGame());

    // Before the first pick: the match start as the HUD shows it.
    EXPECT_EQ(gui.LeftLives->text, "3");
    EXPECT_EQ(gui.RightLives->text, "3");
    EXPECT_EQ(gui.LeftAttack->text, "0");
    EXPECT_EQ(gui.RightCards->text, "0");
    EXPECT_EQ(gui.GameRoundText->text, "1");
    EXPECT_EQ(gui.GameTimeHoursText->text, "0");
    EXPECT_EQ(gui.GameTimeMinutesText->text, "00");
    EXPECT_EQ(gui.GameTimeSecondsText->text, "00");
    EXPECT_TRUE(gui.LeftPlayerTopHUD->ActiveSelf());

    // A field emptied without a decision is dealt again; when it has slid in the match goes
    // on, as the menus' slide-in handler will do.
    bool sawArrowLeft = false;
    bool fieldShown = false;
    int redeals = 0;
    const bool decided = driver.RunUntil(
        [&] {
            sawArrowLeft |= gui.wheelSpinArrowGO->localEuler.z == GameConstants::leftTurnArrowAngle;
            const bool shown = gui.playMenuAnimator->IsInState("Shown");
            if (shown && !fieldShown && GameState.movesCount > 0) {
                ++redeals;
                gm.ContinueGame();
            }
            fieldShown = shown;
            return GameState.matchOver;
        },
        30 * 60 * 20);
    ASSERT_TRUE(decided);
    // The deciding round's fight plays out, then the field slides away.
    ASSERT_TRUE(driver.RunUntil([&] { return gui.playMenuAnimator->IsInState("SlideOut"); }, 30 * 20));
    driver.Step(3);

    auto shownLives = [](int lives) { return std::to_string(lives > 0 ? lives : 0); };
    EXPECT_EQ(gui.LeftLives->text, shownLives(MatchScore.leftLives));
    EXPECT_EQ(gui.RightLives->text, shownLives(MatchScore.rightLives));
    EXPECT_EQ(gui.LeftCards->text, std::to_string(MatchScore.leftCards));
    EXPECT_EQ(gui.RightCards->text, std::to_string(MatchScore.rightCards));
    EXPECT_EQ(gui.LeftAttack->text, std::to_string(MatchScore.leftAttack));
    EXPECT_EQ(gui.RightDefend->text, std::to_string(MatchScore.rightDefend));
    EXPECT_EQ(gui.GameRoundText->text, std::to_string(GameState.roundNumber));
    EXPECT_GT(GameState.roundNumber, 1);
    EXPECT_GT(redeals, 0);  // 3 lives a side outlast a 4x4 field
    EXPECT_TRUE(MatchScore.leftLives <= 0 || MatchScore.rightLives <= 0);
    EXPECT_EQ(gui.LeftPlayerNameText->text, "AI");
    EXPECT_EQ(gui.RightPlayerNameText->text, "AI");
    EXPECT_TRUE(sawArrowLeft);
    EXPECT_NE(gui.GameTimeSecondsText->text + gui.GameTimeMinutesText->text, "0000");  // the clock ran
    EXPECT_TRUE(gui.inGameHUDTopMenuAnimator->IsInState("Shown"));
}

}  // namespace
}  // namespace Varnholt
