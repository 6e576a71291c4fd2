// Whole matches on the real scene, headless: AI against AI in every grid and mode with the
// invariants checked every frame, a human-against-AI match driven by timed clicks to its
// finish screen, and both run twice to require the same calls in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/FunniesManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

namespace Varnholt {
namespace {

struct RunResult {
    RunnerReport report;
    std::vector<std::string> log;
};

RunResult RunOnce(const RunnerOptions& options) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    MatchRunner runner(game);
    RunResult r{runner.Run(options), {}};
    r.log = runner.Log();
    return r;
}

struct GridModeCase {
    int grid;
    int mode;
};

TEST(MatchRunner, EveryGridAndModeKeepsItsInvariants) {
    for (int grid = 0; grid < 5; ++grid)
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE("grid " + std::to_string(grid) + " mode " + std::to_string(mode));
            RunnerOptions o;
            o.matches = 2;  // the second through the attract mode's own restart
            o.rules = {grid, mode, grid % 3, 0, grid % 5, 3, 0, 1 + (grid + mode) % 6};
            o.seed = static_cast<std::uint64_t>(10 + grid * 3 + mode);
            const RunResult r = RunOnce(o);
            EXPECT_EQ(r.report.violations, 0)
                << (r.report.firstViolations.empty() ? "" : r.report.firstViolations[0]);
            EXPECT_EQ(r.report.matches, 2);
            EXPECT_EQ(r.report.leftWins + r.report.rightWins + r.report.bothLost, 2);
        }
}

TEST(MatchRunner, SameSeedSameMatches) {
    RunnerOptions o;
    o.matches = 6;
    o.mix = true;
    o.seed = 42;
    o.keepLog = true;
    const RunResult a = RunOnce(o);
    const RunResult b = RunOnce(o);
    EXPECT_EQ(a.report.violations, 0);
    EXPECT_EQ(a.report.frames, b.report.frames);
    EXPECT_EQ(a.report.leftWins, b.report.leftWins);
    EXPECT_EQ(a.report.redeals, b.report.redeals);
    ASSERT_FALSE(a.log.empty());
    EXPECT_EQ(a.log, b.log);
}

// Each fault, injected into a running attract match, is caught by the per-frame checks.
struct Fault {
    const char* name;
    void (*inject)(LevelManager&);
    const char* message;  // part of the first violation's text
};

const Fault kFaults[] = {
    {"cards left off by two", [](LevelManager& l) { l.cardsLeft += 2; }, "cardsLeft"},
    {"a card twice face down", [](LevelManager& l) { l.faceDownCards.push_back(l.faceDownCards.front()); },
     "twice"},
    {"an id beyond the field", [](LevelManager& l) { l.faceDownCards.push_back(99); }, "holds 99"},
    {"lives outside a round", [](LevelManager&) { MatchScore.leftLives -= 1; }, "lives went"},
    {"the AI never thinks", [](LevelManager& l) { l.aiThinkTimer.duration = 1e9f; }, "no pick"},
};

TEST(MatchRunner, InvariantChecksCatchABrokenField) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.name);
        Game::ResetStaticRecords();
        Engine::MemoryPreferences prefs;
        Game game(prefs);
        MatchRunner runner(game);
        RunnerOptions o;
        o.matches = 3;
        o.rules = {1, 0, 1, 2, 0, 0, 0};
        runner.Begin(o);
        // Into the first pick, when the field is dealt and the AI is about to think.
        for (int i = 0; i < 400 && !game.Level().aiThinkTimer.active; ++i) runner.Step();
        ASSERT_EQ(runner.Report().violations, 0);
        f.inject(game.Level());
        for (int i = 0; i < 5000 && runner.Report().violations == 0; ++i) runner.Step();
        ASSERT_GT(runner.Report().violations, 0);
        EXPECT_NE(runner.Report().firstViolations.front().find(f.message), std::string::npos)
            << runner.Report().firstViolations.front();
    }
}

TEST(MatchRunner, ReportIsOneJsonLine) {
    RunnerReport r;
    r.matches = 3;
    r.frames = 900;
    r.leftWins = 2;
    r.rightWins = 1;
    r.redeals = 4;
    r.framesPerSecond = 1234.4;
    EXPECT_EQ(r.ToJson(),
              "{\"matches\":3,\"frames\":900,\"left_wins\":2,\"right_wins\":1,\"both_lost\":0,\"redeals\":4,"
              "\"violations\":0,\"fps\":1234}");
}

// The critters flown in an attract run, frame by frame: kind and place of each one in
// flight. With makeOnFirstNeed the pool starts empty, so each kind is made when first drawn.
struct CritterRun {
    std::vector<std::string> flights;
    std::vector<std::string> log;
    std::size_t madeDuringRun = 0;
};

CritterRun FlyCritters(bool makeOnFirstNeed) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    FunniesManager& funnies = game.Funnies();
    if (makeOnFirstNeed) funnies.CleanAllPools();  // gone at the first frame's end
    MatchRunner runner(game);
    RunnerOptions o;
    o.matches = 4;
    o.mix = true;
    o.seed = 21;
    o.keepLog = true;
    runner.Begin(o);
    const std::size_t before = funnies.funniesParent->ChildCount();
    CritterRun r;
    while (runner.Step()) {
        funnies.Pool().ForEach([&](const Engine::Node& n) {
            if (!n.ActiveSelf()) return;
            const Engine::Vec3 at = n.WorldPosition();
            r.flights.push_back(std::to_string(runner.Report().frames) + " " + n.Name() + " " +
                                std::to_string(at.x) + "," + std::to_string(at.y));
        });
    }
    r.log = runner.Log();
    r.madeDuringRun = funnies.funniesParent->ChildCount() - before;
    return r;
}

TEST(MatchRunner, CrittersMadeUpFrontFlyAsTheyWouldIfMadeOnFirstNeed) {
    const CritterRun upFront = FlyCritters(false);
    const CritterRun onNeed = FlyCritters(true);
    ASSERT_FALSE(upFront.flights.empty());
    EXPECT_EQ(upFront.flights, onNeed.flights);
    EXPECT_EQ(upFront.log, onNeed.log);
    EXPECT_EQ(upFront.madeDuringRun, 0u);
    EXPECT_GT(onNeed.madeDuringRun, 0u);
}

// A real single-player match: the human on the left clicks the first face-down card 20
// frames after its turn opens and the last one 10 frames later; the AI plays the right side.
std::vector<std::string> PlayHumanMatch(int mode, bool& finished, bool& leftWon, bool& rightWon) {
    Game::ResetStaticRecords();
    Engine::Random::Seed(5);
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    game.Gui().log.keepLog = true;
    Engine::HeadlessBackend backend;
    Engine::Loop loop(backend, game.GetScene());
    loop.Frame();

    GameManager& gm = game.Manager();
    LevelManager& level = game.Level();
    GameState.gridSize = 0;
    GameState.gameMode = mode;
    GameState.startLives = 3;
    GameState.previewTime = 1;
    GameState.leftPlayerType = GameConstants::PlayerType::human;
    GameState.rightPlayerType = GameConstants::PlayerType::ai;
    GameState.ClearMatchFlags();
    gm.SetGameSpeed(2, false);
    gm.PreparePlayers(false);
    gm.PrepareGame(false);
    GameState.leftTurn = true;
    GameState.rightTurn = false;
    gm.SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
    GameState.SetMatchStarted();
    gm.BeginGame();

    int slideIns = game.Gui().log.Count("PlayfieldSlideIn");
    int waited = 0;
    for (int frame = 0; frame < 100000 && game.Gui().log.Count("ShowFinishGameMenu") == 0; ++frame) {
        loop.Frame();
        if (game.Gui().log.Count("PlayfieldSlideIn") > slideIns) {
            slideIns = game.Gui().log.Count("PlayfieldSlideIn");
            gm.ContinueGame();
        }
        const bool humanPicks = level.PickOpen() && GameState.leftTurn;
        waited = humanPicks ? waited + 1 : 0;
        if (humanPicks && waited == (GameState.awaitingFirstCard ? 20 : 10)) {
            gm.SelectPlayCard(GameState.awaitingFirstCard ? level.faceDownCards.front()
                                                          : level.faceDownCards.back());
            waited = 0;
        }
    }
    finished = game.Gui().log.Count("ShowFinishGameMenu") == 1;
    leftWon = GameState.leftWon;
    rightWon = GameState.rightWon;
    return game.Gui().log.Entries();
}

TEST(MatchRunner, HumanMatchByTimedClicksReachesTheFinishScreenTheSameWayTwice) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        bool finishedA = false, leftA = false, rightA = false;
        const auto a = PlayHumanMatch(mode, finishedA, leftA, rightA);
        bool finishedB = false, leftB = false, rightB = false;
        const auto b = PlayHumanMatch(mode, finishedB, leftB, rightB);
        EXPECT_TRUE(finishedA);
        EXPECT_TRUE(leftA || rightA || mode == 1);
        EXPECT_FALSE(leftA && rightA);
        EXPECT_EQ(a, b);
        EXPECT_EQ(leftA, leftB);
    }
}

}  // namespace
}  // namespace Varnholt
