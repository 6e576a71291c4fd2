// The turn machine on a bare field: turn passing and rounds, the frames on which the timers
// of a speed row expire and their order within a frame, pausing, an emptied field, and the
// guards that keep a stray pick or card event from corrupting the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "tests/match/MatchFixture.h"

namespace Varnholt::testing_match {
namespace {

using PT = GameConstants::PlayerType;

struct TurnCase {
    const char* name;
    int mode;
    bool relax;
    std::vector<std::pair<int, int>> picks;  // on 4x4, cards 2k and 2k+1 are a pair
    std::vector<bool> leftTurnAfter;
    std::vector<int> roundAfter;
    std::vector<int> fightsAfter;  // battle rounds fought so far
    std::vector<int> staleAfter;   // misses in a row since the last pair
};

const TurnCase kTurnCases[] = {
    {"classic: a pair keeps the turn, a miss passes it, nobody fights",
     0,
     false,
     {{0, 1}, {2, 4}, {3, 5}, {2, 3}},
     {true, false, true, true},
     {1, 1, 2, 2},
     {0, 0, 0, 0},
     {0, 1, 2, 0}},
    {"relax never passes, rounds still grow every second miss",
     0,
     true,
     {{2, 4}, {2, 4}, {0, 1}, {3, 5}},
     {true, true, true, true},
     {1, 2, 2, 2},
     {0, 0, 0, 0},
     {1, 2, 0, 1}},
    {"battle: a round fights once both sides have missed, before the hand-over",
     1,
     false,
     {{2, 4}, {3, 5}, {0, 1}, {6, 8}, {7, 9}},
     {false, true, true, false, true},
     {1, 2, 2, 2, 3},
     {0, 1, 1, 1, 2},
     {1, 2, 0, 1, 2}},
};

TEST_F(MatchFixture, TurnPassingAndRounds) {
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.name);
        GameState.relaxMode = c.relax;
        Prepare(0, c.mode);
        level->BeginGame();
        const int fightsBefore = gui.log.Count("ResetTopHUDBG");  // once per fight's end
        for (std::size_t i = 0; i < c.picks.size(); ++i) {
            ASSERT_TRUE(Pick(c.picks[i].first, c.picks[i].second)) << "pick " << i;
            EXPECT_EQ(GameState.leftTurn, c.leftTurnAfter[i]) << "pick " << i;
            EXPECT_EQ(GameState.rightTurn, !c.leftTurnAfter[i]) << "pick " << i;
            EXPECT_EQ(GameState.roundNumber, c.roundAfter[i]) << "pick " << i;
            EXPECT_EQ(gui.log.Count("ResetTopHUDBG") - fightsBefore, c.fightsAfter[i]) << "pick " << i;
            EXPECT_EQ(level->staleTurns, c.staleAfter[i]) << "pick " << i;
        }
        EXPECT_EQ(GameState.movesCount, static_cast<int>(c.picks.size()));
    }
}

// A miss after the face-down count moved on since it was last noted starts a new stale run.
TEST_F(MatchFixture, AMissAtANewFaceDownCountStartsTheStaleRunAtOne) {
    Prepare(0, 0);
    level->BeginGame();
    level->lastFaceDownCount = 5;
    level->staleTurns = 4;
    ASSERT_TRUE(Pick(2, 4));
    EXPECT_EQ(level->staleTurns, 1);
    EXPECT_EQ(level->lastFaceDownCount, 16);
}

TEST_F(MatchFixture, EveryTurnedCardIsRememberedAndFoundPairsForgotten) {
    Prepare(0, 0);
    level->BeginGame();
    ASSERT_TRUE(Pick(2, 4));
    EXPECT_EQ(level->aiMemory[2], level->cardPairIds[2]);
    EXPECT_EQ(level->aiMemory[4], level->cardPairIds[4]);
    ASSERT_TRUE(Pick(2, 3));
    EXPECT_EQ(level->aiMemory[2], -1);
    EXPECT_EQ(level->aiMemory[3], -1);
    EXPECT_EQ(level->aiMemory[4], level->cardPairIds[4]);
}

int Remembered(const std::vector<int>& memory) {
    return static_cast<int>(std::count_if(memory.begin(), memory.end(), [](int m) { return m != -1; }));
}

// The easy AI keeps at most 4 cards: after each completed pick, never after a first card,
// one remembered card goes, unless two players play and no AI needs the memory.
struct ForgetCase {
    const char* name;
    bool twoPlayers;
    std::pair<int, int> pick;
    int afterFirstCard, afterPick;
};

TEST_F(MatchFixture, TheAIForgetsAfterEveryCompletedPickUnlessTwoPlayersPlay) {
    const ForgetCase cases[] = {
        {"a miss: both cards remembered, one card forgotten", false, {0, 2}, 7, 7},
        {"a pair: both cards dropped, one card forgotten", false, {0, 1}, 7, 5},
        {"two players, a miss: nothing forgotten", true, {0, 2}, 7, 8},
        {"two players, a pair: only the pair dropped", true, {0, 1}, 7, 6},
    };
    for (const ForgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.twoPlayerMode = c.twoPlayers;
        Prepare(0, 0);
        GameState.aiDifficulty = 0;
        for (int id = 8; id < 14; ++id) level->aiMemory[id] = level->cardPairIds[id];
        level->BeginGame();
        ASSERT_TRUE(WaitForPick());
        level->SelectPlayCard(c.pick.first);
        EXPECT_EQ(Remembered(level->aiMemory), c.afterFirstCard);
        level->SelectPlayCard(c.pick.second);
        EXPECT_EQ(Remembered(level->aiMemory), c.afterPick);
        ASSERT_TRUE(WaitForPick());
        GameState.aiDifficulty = 2;
    }
}

// The preview's end seeds the memory, one draw per card in id order against the hard
// 3 s threshold (0.35); nothing is remembered while the cards still show.
TEST_F(MatchFixture, ThePreviewsEndSeedsTheAIMemory) {
    GameState.previewTime = 2;
    Prepare(0, 0);
    level->BeginGameWithPreview();  // the cards draw their animations' starts here
    Engine::Random::ScriptFloats({0.9f, 0.1f, 0.36f, 0.34f, 0.9f, 0.1f, 0.36f, 0.34f, 0.9f, 0.1f, 0.36f,
                                  0.34f, 0.9f, 0.1f, 0.36f, 0.34f});
    Frame();
    EXPECT_EQ(Remembered(level->aiMemory), 0);
    ASSERT_TRUE(RunUntil([&] { return !level->previewTimer.active; }));
    for (int id = 0; id < 16; ++id)
        EXPECT_EQ(level->aiMemory[id], id % 2 == 0 ? level->cardPairIds[id] : -1) << "card " << id;
}

// Frames from BeginGame to the first StartTurn, and to the AI's first card: the think timer
// started by StartTurn counts its first step in the same frame (it comes later in the order).
struct ExpiryCase {
    int speed;
    int turnStartFrame;
    int firstCardFrame;
};

TEST(TurnMachineTiming, SpeedRowExpiryFramesAndOrder) {
    const ExpiryCase cases[] = {{0, 10, 39}, {1, 13, 58}, {2, 10, 33}, {3, 7, 13}, {9, 10, 39}};
    for (const ExpiryCase& c : cases) {
        SCOPED_TRACE(c.speed);
        MiniMatch m;
        m.level->SetGameSpeed(c.speed);
        m.Prepare(0, 0, false, PT::ai, PT::ai);
        m.level->BeginGame();
        int turnStart = 0, firstCard = 0;
        for (int f = 1; f <= 200 && !firstCard; ++f) {
            m.Frame();
            if (!turnStart && m.level->PickOpen()) turnStart = f;
            if (!GameState.awaitingFirstCard) firstCard = f;
        }
        EXPECT_EQ(turnStart, c.turnStartFrame);
        EXPECT_EQ(firstCard, c.firstCardFrame);
    }
}

TEST_F(MatchFixture, ThinkTimerStartedByTheMatchTimerCountsFromTheNextFrame) {
    level->SetGameSpeed(3);  // AI think 0.2 s: 7 frames
    Prepare(0, 0, false, PT::ai, PT::ai);
    level->aiMemory[0] = level->aiMemory[1] = level->cardPairIds[0];
    Engine::Random::ScriptFloats({0.9f});
    Engine::Random::ScriptInts({0});
    level->BeginGame();
    ASSERT_TRUE(RunUntil([&] { return level->cardsLeft == 14; }));
    const long pairLeft = frames;  // the matchTimer expired in this frame
    ASSERT_TRUE(RunUntil([&] { return !GameState.awaitingFirstCard; }));
    EXPECT_EQ(frames - pairLeft, 7);
}

// Through the façade, as the pause button and the resume fade call it.
TEST(TurnMachinePause, PauseFreezesEveryTimerAndResumeContinuesTheSameMatch) {
    auto run = [](const std::vector<int>& pauseAt) {
        Engine::Random::Seed(77);
        MiniMatch m;
        m.actAsMenus = true;
        m.gui.log.keepLog = true;
        GameState.previewTime = 2;
        GameState.startLives = 3;
        m.Prepare(0, 1, false, PT::ai, PT::ai);
        m.level->BeginGameWithPreview();
        for (int f = 0; f < 20000 && !GameState.matchOver; ++f) {
            if (std::find(pauseAt.begin(), pauseAt.end(), f) != pauseAt.end()) {
                m.level->gameManager->PauseGame();
                const std::string before = m.Snapshot();
                for (int i = 0; i < 45; ++i) m.Frame();
                EXPECT_EQ(m.Snapshot(), before) << "paused at " << f;
                m.level->Pools().ForEach(
                    [](Engine::Node& n) { EXPECT_EQ(n.GetComponent<Engine::Animator>()->speed, 0.0f); });
                m.level->gameManager->ResumeGame();
            }
            m.Frame();
        }
        EXPECT_TRUE(GameState.matchOver);
        // The menus' per-frame step runs paused or not; everything else must match.
        std::vector<std::string> log;
        for (const auto& e : m.gui.log.Entries())
            if (e != "UpdateMe") log.push_back(e);
        Game::ResetStaticRecords();
        GameState.frameTime = GameConstants::frameStep;
        return log;
    };
    const auto plain = run({});
    const auto paused = run({3, 20, 41, 70, 95, 130, 170, 220, 300, 400});
    EXPECT_EQ(paused, plain);
}

// Timers started by another timer's expiry: one later in the frame's order counts its first
// step in that frame, so it expires a frame sooner than counted alone (speed 0: the miss
// timer's 2 s run out on the 61st step, the arrow's 0.25 s on the 8th).
struct ChainCase {
    const char* name;
    MatchTimer LevelManager::*first;
    MatchTimer LevelManager::*then;
    int framesBetweenExpiries;
};

TEST_F(MatchFixture, TimersStartedByAnExpiryFollowTheFrameOrder) {
    const ChainCase cases[] = {
        {"the miss timer started by a fight's end", &LevelManager::fightTimer, &LevelManager::missTimer, 60},
        {"the arrow swing started by a miss's end", &LevelManager::missTimer, &LevelManager::arrowTimer, 7},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.startLives = 30;
        Prepare(0, 1);
        level->BeginGame();
        ASSERT_TRUE(Pick(2, 4));
        ASSERT_TRUE(WaitForPick());
        level->SelectPlayCard(3);
        level->SelectPlayCard(5);  // both sides missed: the round fights
        long firstExpired = -1, thenExpired = -1;
        for (int f = 0; f < 400 && thenExpired < 0; ++f) {
            const bool firstWas = (level->*c.first).active, thenWas = (level->*c.then).active;
            Frame();
            if (firstWas && !(level->*c.first).active && firstExpired < 0) firstExpired = frames;
            if (firstExpired >= 0 && thenWas && !(level->*c.then).active) thenExpired = frames;
        }
        ASSERT_GE(firstExpired, 0);
        EXPECT_EQ(thenExpired - firstExpired, c.framesBetweenExpiries);
    }
}

// The attract mode: after a decision the next match is dealt 1 s later (classic) or 5 s
// later (battle: the fighters fall first); the restart timer comes second in the frame's
// order, so started by the fight's end it counts that frame, started by the pair's end not.
struct AttractCase {
    const char* name;
    int mode;
    int framesToRestart;
};

TEST(TurnMachineAttract, RestartAfterTheDecision) {
    const AttractCase cases[] = {{"classic", 0, 30}, {"battle", 1, 150}};
    for (const AttractCase& c : cases) {
        SCOPED_TRACE(c.name);
        MiniMatch m;
        GameState.startLives = 1;
        GameState.demoStarter = 2;  // the left side starts
        m.Prepare(0, c.mode, true);
        m.level->BeginGame();
        if (c.mode == 0) {
            for (int p = 0; p < 8; ++p) ASSERT_TRUE(m.Pick(2 * p, 2 * p + 1));
        } else {
            int attack = 0;
            while (!m.level->cardIsAttack[2 * attack]) ++attack;
            const int other = attack == 0 ? 2 : 0;
            ASSERT_TRUE(m.Pick(2 * attack, 2 * attack + 1));
            ASSERT_TRUE(m.Pick(other, other + 3));  // left misses
            ASSERT_TRUE(m.WaitForPick());
            m.level->SelectPlayCard(other);
            m.level->SelectPlayCard(other + 3);  // right misses: its one life is lost
        }
        ASSERT_TRUE(m.RunUntil([&] { return m.level->demoRestartTimer.active; }));
        const long decided = m.frames;
        const int slideIns = m.gui.log.Count("PlayfieldSlideIn");
        ASSERT_TRUE(m.RunUntil([&] { return m.gui.log.Count("PlayfieldSlideIn") > slideIns; }));
        EXPECT_EQ(m.frames - decided, c.framesToRestart);
        EXPECT_FALSE(GameState.matchOver);
        EXPECT_EQ(m.level->cardsLeft, 16);
        Game::ResetStaticRecords();
        GameState.frameTime = GameConstants::frameStep;
    }
}

// One attract match after another: the starter alternates, with the arrow's opening swing
// from its side (right: 360 down to 270, left: 0 up to 90).
TEST(TurnMachineAttract, TheStarterAlternatesFromOneMatchToTheNext) {
    MiniMatch m;
    m.actAsMenus = true;
    GameState.demoStarter = 1;
    m.Prepare(0, 0, true);
    m.level->BeginGame();
    const bool expectLeft[] = {false, true, false};
    for (bool left : expectLeft) {
        SCOPED_TRACE(left ? "left starts" : "right starts");
        EXPECT_EQ(GameState.leftTurn, left);
        EXPECT_EQ(GameState.rightTurn, !left);
        EXPECT_EQ(GameState.demoStarter, left ? 1 : 2);
        EXPECT_FLOAT_EQ(m.level->arrowStartAngle, left ? 0 : 360);
        EXPECT_FLOAT_EQ(m.level->arrowTargetAngle, left ? 90 : 270);
        EXPECT_FLOAT_EQ(m.level->arrowNextClickAngle, left ? 15 : 345);
        // The side on turn clears the field; the next match begins when it has slid in.
        const int slideIns = m.gui.log.Count("PlayfieldSlideIn");
        for (int p = 0; p < 8; ++p) ASSERT_TRUE(m.Pick(2 * p, 2 * p + 1));
        ASSERT_TRUE(GameState.matchOver);
        ASSERT_TRUE(m.RunUntil([&] { return m.gui.log.Count("PlayfieldSlideIn") > slideIns; }));
        m.Frame();
    }
}

// A HUD refresh in the frame the seconds carry sends the carried time, the hour included.
TEST_F(MatchFixture, TheClockRefreshInACarryFrameSendsTheCarriedTime) {
    const struct {
        int minutes;
        const char* sent;
    } cases[] = {{4, "UpdateGameTimer 0 5 0"}, {59, "UpdateGameTimer 1 0 0"}};
    gui.log.keepLog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        Prepare(0, 0);
        level->BeginGame();
        ASSERT_TRUE(WaitForPick());  // the clock runs from the first turn
        level->clock.clockHours = 0;
        level->clock.clockMinutes = c.minutes;
        level->clock.clockSeconds = 59.99f;
        level->clock.clockRefreshTimer.remaining = GameConstants::frameStep / 2;
        Frame();
        const std::vector<std::string> sent = gui.log.EntriesOf("UpdateGameTimer");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.sent);
    }
}

struct EmptyFieldCase {
    const char* name;
    int mode;
    bool demo;
    int leftPairs;  // the left side finds pairs 0.., misses once, the right side finds the rest
    bool redeal;
    bool leftWon, rightWon;
};

const EmptyFieldCase kEmptyField[] = {
    {"classic tie deals again", 0, false, 4, true, false, false},
    {"classic left ahead wins", 0, false, 5, false, true, false},
    {"classic right ahead wins in the attract mode", 0, true, 3, false, false, true},
    {"battle always deals again", 1, false, 8, true, false, false},
    {"battle with shared pairs deals again", 1, false, 3, true, false, false},
};

TEST(TurnMachineField, EmptiedField) {
    for (const EmptyFieldCase& c : kEmptyField) {
        SCOPED_TRACE(c.name);
        MiniMatch m;
        GameState.startLives = 30;
        m.Prepare(0, c.mode, c.demo);
        m.level->BeginGame();
        for (int p = 0; p < c.leftPairs; ++p) ASSERT_TRUE(m.Pick(2 * p, 2 * p + 1));
        if (c.leftPairs < 8) {
            ASSERT_TRUE(m.Pick(2 * c.leftPairs, 2 * c.leftPairs + 2));
            for (int p = c.leftPairs; p < 8; ++p) ASSERT_TRUE(m.Pick(2 * p, 2 * p + 1));
        }
        const bool lastByLeft = c.leftPairs == 8;
        m.Frame();
        EXPECT_EQ(GameState.matchOver, !c.redeal);
        EXPECT_EQ(GameState.leftWon, c.leftWon);
        EXPECT_EQ(GameState.rightWon, c.rightWon);
        EXPECT_EQ(m.gui.log.Count("PlayfieldSlideIn"), c.redeal ? 1 : 0);
        EXPECT_EQ(m.gui.log.Count("PlayfieldSlideOut"), c.redeal ? 0 : 1);
        EXPECT_EQ(m.gui.log.Count("ShowFinishGameMenu"), !c.redeal && !c.demo ? 1 : 0);
        EXPECT_EQ(m.level->demoRestartTimer.active, !c.redeal && c.demo);
        if (c.redeal) {
            EXPECT_EQ(m.level->cardsLeft, 16);
            EXPECT_EQ(m.level->faceDownCards.size(), 16u);
            EXPECT_EQ(GameState.leftTurn, lastByLeft);  // the finder of the last pair keeps the turn
            // Pairs carry over; the re-dealt field begins when the menus continue.
            EXPECT_EQ(MatchScore.leftCards + MatchScore.rightCards, 8);
            m.level->ContinueGame();
            ASSERT_TRUE(m.Pick(0, 1));
            EXPECT_EQ(MatchScore.leftCards + MatchScore.rightCards, 9);
        }
        Game::ResetStaticRecords();
        GameState.frameTime = GameConstants::frameStep;
    }
}

// Picks that must change nothing: the field, the pick and the counters stay as they were.
TEST_F(MatchFixture, StrayPicksAreIgnored) {
    auto state = [&] {
        return std::make_tuple(level->faceDownCards, level->firstCard, level->secondCard,
                               GameState.awaitingFirstCard, GameState.movesCount, level->cardsLeft);
    };
    auto expectIgnored = [&](int id, const char* when) {
        const auto before = state();
        level->SelectPlayCard(id);
        EXPECT_EQ(state(), before) << when << ", card " << id;
    };

    GameState.previewTime = 3;
    Prepare(0, 0);
    level->BeginGameWithPreview();
    Frame();
    expectIgnored(5, "during the preview");
    ASSERT_TRUE(WaitForPick());
    for (int id : {-1, 16, 999}) expectIgnored(id, "out of range");

    level->SelectPlayCard(0);
    expectIgnored(0, "the first card again");
    level->SelectPlayCard(1);  // a pair: on show until the match timer expires
    expectIgnored(2, "while a pair is on show");
    ASSERT_TRUE(WaitForPick());
    expectIgnored(1, "a matched card");

    level->SelectPlayCard(2);
    level->SelectPlayCard(4);  // a miss; pause and resume while it shows
    Frame();
    level->gameManager->PauseGame();
    level->gameManager->ResumeGame();
    expectIgnored(6, "after resuming while a miss is on show");
    expectIgnored(4, "a missed card still face up");

    // The match still plays to its end with every pair found once.
    int guard = 0;
    while (!GameState.matchOver && guard++ < 100) {
        ASSERT_TRUE(WaitForPick());
        if (GameState.matchOver) break;
        const int a = level->faceDownCards.front();
        const int b = *std::find_if(level->faceDownCards.begin(), level->faceDownCards.end(), [&](int id) {
            return id != a && level->cardPairIds[id] == level->cardPairIds[a];
        });
        ASSERT_TRUE(Pick(a, b));
    }
    EXPECT_TRUE(GameState.matchOver);
    EXPECT_EQ(MatchScore.leftCards + MatchScore.rightCards, 8);
    EXPECT_EQ(level->cardsLeft, 0);
}

TEST_F(MatchFixture, FaceDownEventsAreIgnoredWithNothingRunning) {
    Prepare(0, 0);
    level->BeginGame();
    ASSERT_TRUE(Pick(2, 4));  // left missed: the right side is on turn
    ASSERT_TRUE(GameState.rightTurn);
    GameState.ClearMatchFlags();  // the match was left
    level->FinishedTurnBacksideAnim();
    level->FinishedTurnBacksideAnim();
    EXPECT_TRUE(GameState.rightTurn);
    EXPECT_EQ(level->backsideAnimEvents, 0);
    EXPECT_EQ(GameState.roundNumber, 1);
    level->FinishedTurnInsideAnim();
    EXPECT_EQ(level->insideAnimEvents, 0);
}

}  // namespace
}  // namespace Varnholt::testing_match

namespace Varnholt::testing_match {
namespace {

// The opening swing: 0.25 s from 0 to 90 degrees, one wheel click per 15 degrees passed
// (at most one a frame), and the left marker when it ends.
TEST_F(MatchFixture, OpeningSwingTurnsTheArrowAndEndsWithTheMarker) {
    gui.log.keepLog = true;
    Prepare(0, 0);
    level->SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
    level->BeginGame();
    for (int i = 0; i < 12; ++i) Frame();
    const std::vector<std::string> angles = gui.log.EntriesOf("ChangeArrowAngle");
    ASSERT_EQ(angles.size(), 8u);
    EXPECT_EQ(angles.front(), "ChangeArrowAngle 12");
    EXPECT_EQ(angles.back(), "ChangeArrowAngle 90");
    EXPECT_FLOAT_EQ(level->arrowNextClickAngle, 90);  // five clicks: 30, 45, 60, 75, 90
    EXPECT_EQ(gui.log.Count("EnableLeftPlayerMarker"), 1);
    EXPECT_FALSE(level->arrowTimer.active);
}

}  // namespace
}  // namespace Varnholt::testing_match
