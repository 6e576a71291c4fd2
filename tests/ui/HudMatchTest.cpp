// A whole match on the menus form, from the deal to the decision, with the HUD read at its
// end against the score: the attract match the game starts by itself after its intros, with
// the field, the top HUD and the HUD panel sliding in through their own clips.
#include <gtest/gtest.h>

#include <string>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

TEST(HudMatchTest, AttractBattleFromDealToDecisionShowsTheScore) {
    SaveMan.gameModeLast = 1;          // battle
    SaveMan.gameRulesGridSize = 0;     // 4x4
    SaveMan.gameRulesPlayerLives = 1;  // 5 lives a side
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();

    ASSERT_TRUE(driver.RunUntil([] { return GameState.demoRunning && GameState.movesCount > 0; }, 30 * 30));
    // Play runs with both HUD panels in and the field in place.
    EXPECT_TRUE(gui.inGameHUDTopMenuAnimator->IsInState("Shown"));
    EXPECT_TRUE(gui.inGameHUDMenuAnimator->IsInState("Shown"));
    EXPECT_TRUE(gui.playMenuAnimator->IsInState("Shown"));
    EXPECT_EQ(gui.LeftPlayerNameText->text, "AI");
    EXPECT_EQ(gui.RightPlayerNameText->text, "AI");
    EXPECT_TRUE(gui.LeftPlayerTopHUD->ActiveSelf());
    EXPECT_TRUE(gui.RightPlayerLivesRow->ActiveSelf());

    bool sawLeftArrow = false, sawRightArrow = false;
    int fieldsShown = 0;
    bool shown = true;
    const bool decided = driver.RunUntil(
        [&] {
            const float z = gui.wheelSpinArrowGO->localEuler.z;
            sawLeftArrow |= z == GameConstants::leftTurnArrowAngle;
            sawRightArrow |= z == GameConstants::rightTurnArrowAngle;
            const bool now = gui.playMenuAnimator->IsInState("Shown");
            fieldsShown += now && !shown;
            shown = now;
            return GameState.matchOver;
        },
        30 * 60 * 20);
    ASSERT_TRUE(decided);
    // The deciding round's fight plays out, then the field slides away.
    ASSERT_TRUE(driver.RunUntil([&] { return gui.playMenuAnimator->IsInState("SlideOut"); }, 30 * 20));
    driver.Step(3);

    auto shownLives = [](int lives) { return std::to_string(lives > 0 ? lives : 0); };
    EXPECT_TRUE(MatchScore.leftLives <= 0 || MatchScore.rightLives <= 0);
    EXPECT_EQ(gui.LeftLives->text, shownLives(MatchScore.leftLives));
    EXPECT_EQ(gui.RightLives->text, shownLives(MatchScore.rightLives));
    EXPECT_EQ(gui.LeftCards->text, std::to_string(MatchScore.leftCards));
    EXPECT_EQ(gui.RightCards->text, std::to_string(MatchScore.rightCards));
    EXPECT_EQ(gui.LeftAttack->text, std::to_string(MatchScore.leftAttack));
    EXPECT_EQ(gui.RightDefend->text, std::to_string(MatchScore.rightDefend));
    EXPECT_EQ(gui.GameRoundText->text, std::to_string(GameState.roundNumber));
    EXPECT_GT(GameState.roundNumber, 1);
    EXPECT_GT(fieldsShown, 0);  // 5 lives a side outlast a 4x4 field: it was dealt again
    EXPECT_TRUE(sawLeftArrow);
    EXPECT_TRUE(sawRightArrow);
    EXPECT_EQ(gui.GameTimeHoursText->text, "0");
    EXPECT_NE(gui.GameTimeMinutesText->text + gui.GameTimeSecondsText->text, "0000");  // the clock ran
}

}  // namespace
}  // namespace Varnholt
