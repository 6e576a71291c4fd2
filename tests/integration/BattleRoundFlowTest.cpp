// A battle round on the whole scene: the scoreboard before the round's second miss, and
// what follows: lives after the fight, each fighter's move, how long the fight lasts, the
// lives shown at its end and the decision with the fighters' last pose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/Game.h"

namespace Varnholt {
namespace {

struct RoundCase {
    const char* name;
    int lL, lA, lD, rL, rA, rD;
    int leftAfter, rightAfter;
    const char* leftMove;  // the fighter's animator trigger
    const char* rightMove;
    int fightFrames;  // fight 2 s, idle without defend 1 s at speed 0
    bool over, leftWon, rightWon;
    const char* leftLast;  // the trigger after the fight: "" when the match goes on
    const char* rightLast;
};

const RoundCase kRounds[] = {
    {"nobody scored", 10, 0, 0, 10, 0, 0, 10, 10, "Idle", "Idle", 30, false, false, false, "", ""},
    {"left attacks", 10, 2, 0, 10, 0, 0, 10, 8, "Attack", "Take Damage", 61, false, false, false, "", ""},
    {"defend raises lives above the start", 3, 0, 2, 3, 1, 0, 4, 3, "Defend", "Attack", 61, false, false,
     false, "", ""},
    {"left falls", 2, 0, 0, 5, 2, 0, 0, 5, "Take Damage", "Attack", 61, true, false, true, "Death", "Win"},
    {"right falls", 5, 4, 1, 1, 0, 0, 6, -3, "Attack", "Take Damage", 61, true, true, false, "Win", "Death"},
    {"both at zero or below", 1, 3, 0, 2, 2, 0, -1, -1, "Take Damage", "Take Damage", 61, true, false, false,
     "Death", "Death"},
};

// The last trigger the fighter of that node got since entry `from` of the trace.
std::string LastTrigger(const std::string& fighter, std::size_t from) {
    std::string last;
    const std::string prefix = "trigger:" + fighter + ":";
    for (std::size_t i = from; i < Engine::Trace::entries.size(); ++i)
        if (Engine::Trace::entries[i].rfind(prefix, 0) == 0)
            last = Engine::Trace::entries[i].substr(prefix.size());
    return last;
}

TEST(BattleRoundFlow, RoundTableOnTheWholeScene) {
    for (const RoundCase& c : kRounds) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        Engine::MemoryPreferences prefs;
        Game game(prefs);
        Engine::HeadlessBackend backend;
        Engine::Loop loop(backend, game.GetScene());
        loop.Frame();
        GameManager& gm = game.Manager();
        LevelManager& level = game.Level();
        gm.SetScreenOrientation(2, false);
        gm.SetGameSpeed(0, false);
        GameState.gridSize = 0;
        GameState.gameMode = 1;
        GameState.leftPlayerType = GameState.rightPlayerType = GameConstants::PlayerType::human;
        GameState.ClearMatchFlags();
        gm.PreparePlayers(false);
        gm.PrepareGame(false);
        GameState.SetMatchStarted();
        gm.BeginGame();
        const std::string leftFighter = gm.GetLeftPlayerName();
        const std::string rightFighter = gm.GetRightPlayerName();
        ASSERT_FALSE(leftFighter.empty());
        ASSERT_NE(leftFighter, rightFighter);

        auto runUntil = [&](auto done) {
            for (int i = 0; i < 2000 && !done(); ++i) loop.Frame();
            return done();
        };
        ASSERT_TRUE(runUntil([&] { return level.PickOpen(); }));
        gm.SelectPlayCard(2);
        gm.SelectPlayCard(4);  // the left side misses
        ASSERT_TRUE(runUntil([&] { return level.PickOpen() && GameState.rightTurn; }));
        MatchScore.leftLives = c.lL;
        MatchScore.leftAttack = c.lA;
        MatchScore.leftDefend = c.lD;
        MatchScore.rightLives = c.rL;
        MatchScore.rightAttack = c.rA;
        MatchScore.rightDefend = c.rD;
        Engine::Trace::enabled = true;
        const std::size_t traceFrom = Engine::Trace::entries.size();
        const int flashesBefore = game.Gui().log.Count("FlashLivesNumber");
        gm.SelectPlayCard(3);
        gm.SelectPlayCard(5);  // the right side misses: the round ends
        EXPECT_EQ(GameState.matchOver, c.over);

        ASSERT_TRUE(runUntil([&] { return level.fightTimer.active; }));
        EXPECT_EQ(MatchScore.leftLives, c.leftAfter);
        EXPECT_EQ(MatchScore.rightLives, c.rightAfter);
        EXPECT_EQ(
            MatchScore.leftAttack + MatchScore.rightAttack + MatchScore.leftDefend + MatchScore.rightDefend,
            0);
        EXPECT_EQ(LastTrigger(leftFighter, traceFrom), c.leftMove);
        EXPECT_EQ(LastTrigger(rightFighter, traceFrom), c.rightMove);
        const std::size_t fightFrom = Engine::Trace::entries.size();
        int fightFrames = 0;  // started by a card event after the frame's timers: it counts from the next
        while (level.fightTimer.active && fightFrames < 500) {
            loop.Frame();
            ++fightFrames;
        }
        EXPECT_EQ(fightFrames, c.fightFrames);
        EXPECT_EQ(game.Gui().log.Count("FlashLivesNumber"), flashesBefore + 2);
        EXPECT_EQ(GameState.leftWon, c.leftWon);
        EXPECT_EQ(GameState.rightWon, c.rightWon);
        EXPECT_EQ(game.Gui().log.Count("ShowFinishGameMenu"), c.over ? 1 : 0);
        EXPECT_EQ(LastTrigger(leftFighter, fightFrom), c.leftLast);
        EXPECT_EQ(LastTrigger(rightFighter, fightFrom), c.rightLast);
        if (!c.over) {
            // Play goes on as after a miss: the cards turn back and the left side is on turn.
            ASSERT_TRUE(runUntil([&] { return level.PickOpen(); }));
            EXPECT_TRUE(GameState.leftTurn);
            EXPECT_EQ(GameState.roundNumber, 2);
        }
    }
}

}  // namespace
}  // namespace Varnholt
