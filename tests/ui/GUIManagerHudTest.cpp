// The in-game HUD on the menus form's own HUD layer: counters, flashes, names, the clock,
// markers and arrow, the battle-only rows, the top-panel lights and the panels' slides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Animator.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"
#include "ui/Menu.h"

namespace Varnholt {
namespace {

using PlayerType = GameConstants::PlayerType;

// Each TEST_F gets a new fixture object and so its own driver. GameState lives outside the
// fixture, which is why SetUp writes the mode fields itself instead of relying on what an earlier
// case left in them.
struct HudTest : testing::Test {
    Testing::MenuDriver driver;
    // Bound through driver, so it must stay declared after it: C++ initialises members in
    // declaration order.
    GUIManager& gui = driver.Gui();
    // A battle match's HUD, both panels open. The intro is held and the attract mode off, so
    // no match steps and writes over what a case sets.
    void SetUp() override {
        // Comes before the first Step, which would otherwise run with the intro's node still
        // active.
        gui.introCompanyAnimator->GetNode().SetActive(false);
        driver.Step();
        GameState.demoRunning = false;
        // Must be set before the reset, because ResetInGameHUD picks the battle-only rows from it:
        // 1 shows them and 0 hides them, as BattleRowsByMode checks.
        GameState.gameMode = 1;
        gui.ResetInGameHUD();
        gui.ShowInGameTopHUD();
        gui.ShowInGameHUDMenu();
        // Gives the engine one step to act on the two Show calls before the case's own body
        // starts.
        driver.Step();
    }
};

// Hands back a reference to the widget's own string, not a copy, so a kept result follows later
// changes. There is no null check: t must point to a live widget.
const std::string& TextOf(const Engine::Text* t) {
    return t->text;
}

// Lives are held at zero, so -3 shows "0", while attack and defend keep their minus sign. The rows
// share one HUD, so RightLives reading "27" also shows that the earlier "0" was replaced and not
// added to.
TEST_F(HudTest, CountersShowTheirNumbers) {
    struct Row {
        const char* name;
        std::function<void(GUIManager&)> call;
        // A pointer to member lets the table name a widget without holding its address;
        // gui.*r.widget finds the real one at the check.
        Engine::Text* GUIManager::*widget;
        const char* shown;
    };
    const Row rows[] = {
        {"lives below zero show 0", [](GUIManager& g) { g.InsertLeftLives(-3); }, &GUIManager::LeftLives,
         "0"},
        {"lives at zero", [](GUIManager& g) { g.InsertRightLives(0); }, &GUIManager::RightLives, "0"},
        {"lives", [](GUIManager& g) { g.InsertRightLives(27); }, &GUIManager::RightLives, "27"},
        {"attack below zero as it is", [](GUIManager& g) { g.InsertLeftAttack(-3); }, &GUIManager::LeftAttack,
         "-3"},
        {"right attack", [](GUIManager& g) { g.InsertRightAttack(2); }, &GUIManager::RightAttack, "2"},
        {"defend", [](GUIManager& g) { g.InsertLeftDefend(4); }, &GUIManager::LeftDefend, "4"},
        {"right defend", [](GUIManager& g) { g.InsertRightDefend(-1); }, &GUIManager::RightDefend, "-1"},
        {"pairs", [](GUIManager& g) { g.InsertLeftCards(12); }, &GUIManager::LeftCards, "12"},
        {"right pairs", [](GUIManager& g) { g.InsertRightCards(3); }, &GUIManager::RightCards, "3"},
        {"round", [](GUIManager& g) { g.InsertTotalRounds(14); }, &GUIManager::GameRoundText, "14"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.call(gui);
        EXPECT_EQ(TextOf(gui.*r.widget), r.shown);
    }
}

// Each flash fires its trigger on the one animator of its side, and nothing when it should not.
TEST_F(HudTest, FlashesFireTheirSidesTrigger) {
    struct Row {
        const char* name;
        std::function<void(GUIManager&)> call;
        Engine::Animator* GUIManager::*animator;
        const char* trigger;  // "" for none
        // Null where the flash has no flying number. The check at the end of the loop tests this
        // pointer and then leaves flyingText unread.
        Engine::Text* GUIManager::*flying;
        const char* flyingText;
    };
    // In each call the bool picks the side, false for left and true for right, and the number is
    // the change. Zero is handled differently by counter: lives fire nothing at 0, but attack
    // still flies and shows "0" without the plus sign that 1 gets.
    const Row rows[] = {
        {"lives unchanged", [](GUIManager& g) { g.FlashLivesNumber(false, 0); },
         &GUIManager::leftPlayerLivesAnimator, "", nullptr, ""},
        {"lives up", [](GUIManager& g) { g.FlashLivesNumber(true, 2); },
         &GUIManager::rightPlayerLivesAnimator, "GetBig", nullptr, ""},
        {"lives down", [](GUIManager& g) { g.FlashLivesNumber(false, -1); },
         &GUIManager::leftPlayerLivesAnimator, "GetSmall", nullptr, ""},
        {"attack point", [](GUIManager& g) { g.FlashAttackNumber(false, 1); },
         &GUIManager::leftPlayerAttackAnimator, "Fly", &GUIManager::leftPlayerAttackFlyingNumber, "+1"},
        {"attack zero still flies", [](GUIManager& g) { g.FlashAttackNumber(true, 0); },
         &GUIManager::rightPlayerAttackAnimator, "Fly", &GUIManager::rightPlayerAttackFlyingNumber, "0"},
        {"defend points", [](GUIManager& g) { g.FlashDefendNumber(true, 2); },
         &GUIManager::rightPlayerDefendAnimator, "Fly", &GUIManager::rightPlayerDefendFlyingNumber, "+2"},
        {"pairs shake", [](GUIManager& g) { g.FlashCardsNumber(false, 5); },
         &GUIManager::leftPlayerCardsAnimator, "Shake", nullptr, ""},
    };
    // The animators of both sides for all four counters are looked at in each row, so a flash that
    // also reaches the other side or a neighbouring counter fails, not just one that misses its
    // own.
    const std::vector<Engine::Animator * GUIManager::*> counters{
        &GUIManager::leftPlayerLivesAnimator,  &GUIManager::rightPlayerLivesAnimator,
        &GUIManager::leftPlayerAttackAnimator, &GUIManager::rightPlayerAttackAnimator,
        &GUIManager::leftPlayerDefendAnimator, &GUIManager::rightPlayerDefendAnimator,
        &GUIManager::leftPlayerCardsAnimator,  &GUIManager::rightPlayerCardsAnimator};
    const char* triggers[] = {"GetBig", "GetSmall", "Fly", "Shake"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        driver.Step(40);  // every earlier clip done, every trigger used
        r.call(gui);
        // Read straight after the call with no step in between: a step lets the animator take its
        // trigger, and IsTriggerSet would then be false even for a correct flash.
        for (auto counter : counters)
            for (const char* t : triggers) {
                // The std::string makes this compare contents; two plain char pointers would
                // compare addresses. In "lives unchanged" the trigger is "", which matches none of
                // the four names, so all 8 x 4 = 32 checks of that row expect false.
                const bool expected = counter == r.animator && std::string(t) == r.trigger;
                EXPECT_EQ((gui.*counter)->IsTriggerSet(t), expected) << t;
            }
        if (r.flying) {
            EXPECT_EQ(TextOf(gui.*r.flying), r.flyingText);
        }
    }
}

// A flying number is hidden until its counter flies, shows while it flies, and hides again.
TEST_F(HudTest, FlyingNumberShowsOnlyWhileItFlies) {
    gui.ResetInGameHUD();
    Engine::Node& flying = gui.leftPlayerAttackFlyingNumber->GetNode();
    // An ASSERT and not an EXPECT, because if the number were already showing, the checks after
    // the flash would prove nothing.
    ASSERT_FALSE(flying.ActiveSelf());
    gui.FlashAttackNumber(false, 1);
    // The step count has to fall inside the fly clip: after 2 steps the number is up and the clip
    // still runs, and the 40 steps further down outlast it. A change to the clip's length may need
    // both counts changed.
    driver.Step(2);
    EXPECT_TRUE(flying.ActiveInHierarchy());
    driver.Step(40);
    EXPECT_FALSE(flying.ActiveSelf());
}

// With twoPlayers set, the types are ignored and the sides read "P1" and "P2". Without it each
// side is named by its own type alone, "P1" for a human and "AI" otherwise, which is how the relax
// match comes to show "P1" twice.
TEST_F(HudTest, NamesByMode) {
    struct Row {
        const char* name;
        PlayerType left, right;
        bool twoPlayers;
        const char* leftName;
        const char* rightName;
    };
    const Row rows[] = {
        {"human left against the AI", PlayerType::human, PlayerType::ai, false, "P1", "AI"},
        {"human right against the AI", PlayerType::ai, PlayerType::human, false, "AI", "P1"},
        {"attract match", PlayerType::ai, PlayerType::ai, false, "AI", "AI"},
        {"relax: the human on both sides", PlayerType::human, PlayerType::human, false, "P1", "P1"},
        {"two players", PlayerType::human, PlayerType::human, true, "P1", "P2"},
        {"two players whatever the types", PlayerType::ai, PlayerType::ai, true, "P1", "P2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        gui.SetLeftPlayerName(r.left, r.twoPlayers);
        gui.SetRightPlayerName(r.right, r.twoPlayers);
        EXPECT_EQ(TextOf(gui.LeftPlayerNameText), r.leftName);
        EXPECT_EQ(TextOf(gui.RightPlayerNameText), r.rightName);
    }
}

// The clock across calls, in order; the hours go back to "0" after a match past an hour.
TEST_F(HudTest, ClockAcrossHourCarriesAndAReset) {
    // Read before the first UpdateGameTimer call: the hours already stand at a single "0",
    // unpadded, whereas minutes and seconds take two digits.
    EXPECT_EQ(TextOf(gui.GameTimeHoursText), "0");
    struct Row {
        int h, m;
        // Seconds arrive as a float and are cut, not rounded: 7.9 shows "07" and 59.99 stays "59".
        // Rounding would give 60 there, with nothing to carry it into the minutes.
        float s;
        const char* hours;
        const char* minutes;
        const char* seconds;
    };
    // The order of the rows is part of the test, as no reset runs between them. The hours go 0, 1,
    // 2, back to 0 and then to 12; a clock that wrote its hours only when they were above zero
    // would still show "2" after the drop.
    const Row rows[] = {
        {0, 0, 0, "0", "00", "00"},    {0, 5, 7.9f, "0", "05", "07"}, {0, 59, 59.99f, "0", "59", "59"},
        {1, 0, 0.2f, "1", "00", "00"}, {1, 2, 3, "1", "02", "03"},    {2, 0, 0, "2", "00", "00"},
        {0, 0, 0, "0", "00", "00"},    {0, 0, 1, "0", "00", "01"},    {12, 34, 56.5f, "12", "34", "56"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.h) + ":" + std::to_string(r.m) + ":" + std::to_string(r.s));
        gui.UpdateGameTimer(r.h, r.m, r.s);
        EXPECT_EQ(TextOf(gui.GameTimeHoursText), r.hours);
        EXPECT_EQ(TextOf(gui.GameTimeMinutesText), r.minutes);
        EXPECT_EQ(TextOf(gui.GameTimeSecondsText), r.seconds);
    }
}

// The markers and the arrow, step by step; the marker states are read once their
// animators have taken the triggers.
TEST_F(HudTest, MarkersAndTurnArrow) {
    struct Row {
        const char* name;
        std::function<void(GUIManager&)> call;
        float angle;
        bool leftOn, rightOn;
    };
    // Each row starts from what the one before it left. Turning the left marker on twice must keep
    // it on, "swing" must move the arrow and leave the right marker alone, and the last row checks
    // that a marker can come back after both were off. The arrow stands at 90 for left, 270 for
    // right and 0 for neither.
    const Row rows[] = {
        {"left to move", [](GUIManager& g) { g.EnableLeftPlayerMarker(); }, 90, true, false},
        {"left again", [](GUIManager& g) { g.EnableLeftPlayerMarker(); }, 90, true, false},
        {"right to move", [](GUIManager& g) { g.EnableRightPlayerMarker(); }, 270, false, true},
        {"swing", [](GUIManager& g) { g.ChangeArrowAngle(123.5f); }, 123.5f, false, true},
        {"both off", [](GUIManager& g) { g.DisableBothPlayerMarkers(); }, 0, false, false},
        {"left after both off", [](GUIManager& g) { g.EnableLeftPlayerMarker(); }, 90, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.call(gui);
        driver.Step(3);
        EXPECT_FLOAT_EQ(gui.wheelSpinArrowGO->localEuler.z, r.angle);
        EXPECT_EQ(gui.leftPlayerNameAnimator->IsInState("On"), r.leftOn);
        EXPECT_EQ(gui.rightPlayerNameAnimator->IsInState("On"), r.rightOn);
        EXPECT_FALSE(gui.leftPlayerNameAnimator->IsTriggerSet("Reset"));  // none left to fire late
        EXPECT_FALSE(gui.rightPlayerNameAnimator->IsTriggerSet("Reset"));
    }
}

// Mode 1 shows the battle rows and mode 0 hides them; the other values tried, 2 and -1, leave them
// as they were, which is why each row carries the state before the reset.
TEST_F(HudTest, BattleRowsByMode) {
    struct Row {
        int mode;
        bool before;  // the rows' state before the reset
        bool after;
    };
    // Modes 1 and 0 start from the opposite state, so the reset has to change something to pass.
    // Mode 2 is tried from both states, since one alone could not tell "left alone" from "set to
    // that value".
    const Row rows[] = {
        {1, false, true}, {0, true, false}, {2, true, true}, {2, false, false}, {-1, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + (r.before ? " shown" : " hidden"));
        for (Engine::Node* n :
             {gui.LeftPlayerTopHUD, gui.LeftPlayerLivesRow, gui.RightPlayerTopHUD, gui.RightPlayerLivesRow})
            n->SetActive(r.before);
        GameState.gameMode = r.mode;
        gui.ResetInGameHUD();
        for (Engine::Node* n :
             {gui.LeftPlayerTopHUD, gui.LeftPlayerLivesRow, gui.RightPlayerTopHUD, gui.RightPlayerLivesRow})
            EXPECT_EQ(n->ActiveSelf(), r.after) << n->Name();
        // The pairs counters and the names stay in every mode.
        EXPECT_TRUE(gui.LeftCards->GetNode().ActiveInHierarchy());
        EXPECT_TRUE(gui.RightCards->GetNode().ActiveInHierarchy());
        EXPECT_TRUE(gui.LeftPlayerNameText->GetNode().ActiveInHierarchy());
    }
}

// The relax match hides the empty side's pairs counter; the next reset brings it back and
// clears what the last match left on the HUD.
TEST_F(HudTest, PairsCounterHiddenForRelaxAndBackAfterReset) {
    // Side 0 is a human on the left, so the right counter goes. Side 1 hides the left one, and 2
    // is handled like 1.
    struct Row {
        int side;
        bool leftShown, rightShown;
    };
    for (const Row& r : {Row{0, true, false}, Row{1, false, true}, Row{2, false, true}}) {
        SCOPED_TRACE("side " + std::to_string(r.side));
        gui.CardsGUIDisabler(r.side);
        EXPECT_EQ(gui.leftPlayerCardsAnimator->GetNode().ActiveSelf(), r.leftShown);
        EXPECT_EQ(gui.rightPlayerCardsAnimator->GetNode().ActiveSelf(), r.rightShown);
        // This flash and the lit left panel give the reset something to clear. No step runs in
        // between, so the flying text must go even though its clip has not begun to play.
        gui.FlashAttackNumber(true, 1);
        gui.SetTopHUDActive(true);
        gui.ResetInGameHUD();
        EXPECT_TRUE(gui.leftPlayerCardsAnimator->GetNode().ActiveSelf());
        EXPECT_TRUE(gui.rightPlayerCardsAnimator->GetNode().ActiveSelf());
        EXPECT_EQ(TextOf(gui.rightPlayerAttackFlyingNumber), "");
        EXPECT_FALSE(gui.rightPlayerAttackFlyingNumber->GetNode().ActiveSelf());
        EXPECT_EQ(gui.topMenuLeftBG->sprite, gui.topMenuBGnot);
    }
}

// A turn marker the scene switched off is back, and in its reset state, after the next reset.
TEST_F(HudTest, TheResetBringsAHiddenTurnMarkerBack) {
    struct Row {
        const char* name;
        bool hideLeft, hideRight;
    };
    for (const Row& r : {Row{"left", true, false}, Row{"right", false, true}, Row{"both", true, true}}) {
        SCOPED_TRACE(r.name);
        // The left marker is switched on and given its steps first, so the reset has an "On" state
        // to clear as well as a hidden node to bring back.
        gui.EnableLeftPlayerMarker();
        driver.Step(3);
        if (r.hideLeft) gui.DisableLeftPlayerMarker();
        if (r.hideRight) gui.DisableRightPlayerMarker();
        // Fails only if both markers are still active, so it makes sure the row has hidden at
        // least one before the reset is judged.
        ASSERT_FALSE(gui.leftPlayerNameAnimator->GetNode().ActiveSelf() &&
                     gui.rightPlayerNameAnimator->GetNode().ActiveSelf());
        gui.ResetInGameHUD();
        // The animators need steps to reach their reset state; reading IsInState right after the
        // reset could still see the old one.
        driver.Step(3);
        EXPECT_TRUE(gui.leftPlayerNameAnimator->GetNode().ActiveSelf());
        EXPECT_TRUE(gui.rightPlayerNameAnimator->GetNode().ActiveSelf());
        EXPECT_FALSE(gui.leftPlayerNameAnimator->IsInState("On"));
        EXPECT_FALSE(gui.rightPlayerNameAnimator->IsInState("On"));
    }
}

// The argument false lights the right panel and true the left. Lighting one side does not darken
// the other, so after both calls both are lit, and ResetTopHUDBG is what puts the two back to the
// plain sprite.
TEST_F(HudTest, TopPanelLightsStayUntilTheRoundEnds) {
    gui.ResetTopHUDBG();
    gui.SetTopHUDActive(false);
    EXPECT_EQ(gui.topMenuLeftBG->sprite, gui.topMenuBGnot);
    EXPECT_EQ(gui.topMenuRightBG->sprite, gui.topMenuBGRightAct);
    gui.SetTopHUDActive(true);
    EXPECT_EQ(gui.topMenuLeftBG->sprite, gui.topMenuBGLeftAct);
    EXPECT_EQ(gui.topMenuRightBG->sprite, gui.topMenuBGRightAct);
    gui.ResetTopHUDBG();
    EXPECT_EQ(gui.topMenuLeftBG->sprite, gui.topMenuBGnot);
    EXPECT_EQ(gui.topMenuRightBG->sprite, gui.topMenuBGnot);
}

// Three flags move together: the one in GameState and the two on the canvas group. Setting just
// one of them would let the game's view of the field and the widget's input disagree.
TEST_F(HudTest, PlayFieldTakesClicksOnlyWhenActivated) {
    gui.ActivatePlayField();
    EXPECT_TRUE(GameState.playFieldActive);
    EXPECT_TRUE(gui.playFieldCanvasGrp->interactable);
    EXPECT_TRUE(gui.playFieldCanvasGrp->blocksPointer);
    gui.DeactivatePlayField();
    EXPECT_FALSE(GameState.playFieldActive);
    EXPECT_FALSE(gui.playFieldCanvasGrp->interactable);
    EXPECT_FALSE(gui.playFieldCanvasGrp->blocksPointer);
}

// A new deal resets and reopens the play field in one call: it ends sliding in, once, with
// its end reported; the first end of a match is reported as the first.
TEST_F(HudTest, PlayFieldSlidesInAfterAResetAndReportsTheEnd) {
    Engine::Animator& panel = *gui.playMenuAnimator;
    // Dereferenced without a check, so the panel's node has to carry a PlayMenu component.
    PlayMenu& menu = *panel.GetComponent<PlayMenu>();
    // Switched on before the first slide so that the end of that slide is in the trace and counted
    // below.
    Engine::Trace::enabled = true;
    gui.SlideInPlayfield();
    driver.Step(20);
    EXPECT_TRUE(panel.IsInState("Shown"));
    EXPECT_FALSE(menu.firstOpen);
    gui.PlayfieldSlideOut();
    driver.Step(20);
    EXPECT_TRUE(panel.IsInState("Hidden"));
    gui.PlayfieldSlideIn(true);
    EXPECT_TRUE(gui.activatePlayFieldAfterSlideIn);
    // Two steps are enough to take the reset and begin the slide but not to finish it, so this
    // catches the panel on its way. The next 20 steps bring it to "Shown".
    driver.Step(2);
    EXPECT_TRUE(panel.IsInState("SlideIn"));
    driver.Step(20);
    EXPECT_TRUE(panel.IsInState("Shown"));
    // A reset still waiting here could pull the panel out of "Shown" on a later step.
    EXPECT_FALSE(panel.IsTriggerSet("Reset"));
    long ends = 0;
    for (const std::string& e : Engine::Trace::entries) ends += e == "event:PlayField Panel:MenuInteractable";
    // One event for each finished slide in: the opening one and the one after the slide out, 1 + 1
    // = 2. The slide out adds none, and a slide that ran twice would make it 3.
    EXPECT_EQ(ends, 2);
}

// The HUD panels open from inactive; the top panel's arrival is announced once.
TEST_F(HudTest, HudPanelsOpenAndTheTopPanelAnnouncesItsArrival) {
    Engine::Trace::enabled = true;
    // SetUp has already opened both panels, so they are reset and given two steps to close before
    // the opening under test.
    gui.ResetInGameHUD();
    driver.Step(2);
    gui.ShowInGameTopHUD();
    gui.ShowInGameHUDMenu();
    driver.Step(20);
    EXPECT_TRUE(gui.inGameHUDTopMenuAnimator->IsInState("Shown"));
    EXPECT_TRUE(gui.inGameHUDMenuAnimator->IsInState("Shown"));
    long arrivals = 0;
    for (const std::string& e : Engine::Trace::entries)
        arrivals += e == "event:TopHUD Panel:MenuVisibleFinished";
    EXPECT_EQ(arrivals, 1);
    gui.ResetInGameHUD();
    driver.Step(2);
    EXPECT_TRUE(gui.inGameHUDTopMenuAnimator->IsInState("Hidden"));
}

// The Open trigger is read with no step after the call, since the animator would use it up.
// introFinished has to be true before PlayersAtStartPositions is called for the condition in the
// case's name to hold.
TEST_F(HudTest, FightersInPlaceSlideTheFieldInOnceTheIntroIsOver) {
    gui.introFinished = true;
    gui.PlayersAtStartPositions();
    EXPECT_TRUE(gui.playMenuAnimator->IsTriggerSet("Open"));
    gui.EnableDelayedPlacePlayerAtPosition();
    EXPECT_TRUE(gui.delayedPlacePlayers);
}

}  // namespace
}  // namespace Varnholt
