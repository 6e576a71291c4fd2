/*
 * Runs the manager of the flying critters inside a battlefield rig, frame by frame, with the
 * random draws scripted or seeded. Arming sets a delay, the timer counts up to it, and a launch
 * then draws kind, size, direction and row. A critter's exit arms the manager again. GameState
 * supplies the battleground and the paused, match and demo flags, so tests set these before
 * stepping frames. Scripted draws are used up in order and have to be queued before the call or
 * frame that takes them.
 */
#include "match/FunniesManager.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Widgets.h"
#include "match/Funny.h"
#include "tests/match/BattlefieldRig.h"

namespace Varnholt {
namespace {

class FunniesManagerTest : public testing::Test {
protected:
    void SetUp() override {
        rig.Frame();  // the scene start, which restores the saved battleground
        // A critter moves while a match or the attract mode runs; with neither it would launch and
        // then hang at its start.
        GameState.matchRunning = true;
        GameState.battleground = 1;
    }
    // The pool keeps critters that have finished their flight as inactive nodes, so only active
    // ones count as flying.
    std::vector<Engine::Node*> Flying() const {
        std::vector<Engine::Node*> out;
        fm.Pool().ForEach([&](Engine::Node& n) {
            if (n.ActiveSelf()) out.push_back(&n);
        });
        return out;
    }
    // Frames until a critter flies (at most limit), -1 if none does.
    long FramesUntilLaunch(long limit = 1000) {
        // Counts from 1, so the result is the number of frames stepped, including the one in which
        // the launch happened.
        for (long n = 1; n <= limit; ++n) {
            rig.Frame();
            if (fm.funnyInFlight) return n;
        }
        return -1;
    }
    Testing::BattlefieldRig rig;
    // Bound from the rig, so it must be declared after it: members are initialised in the order of
    // declaration.
    FunniesManager& fm = *rig.funnies;
};

TEST_F(FunniesManagerTest, LaunchTakesKindSizeDirectionAndRowFromTheDraws) {
    // Size is drawn in tenths, so 2 gives scale 0.2. Direction flies right above 0.5: 0.51 goes
    // right, while 0.5 itself goes left.
    const struct {
        int battleground, pick, size;
        float direction;
        int row;
        const char* name;
        float scale, startX, finishX;
        bool right;
    } cases[] = {
        {1, 0, 2, 0.7f, 2, "FunBeetle", 0.2f, -9, 11, true},
        {1, 3, 4, 0.5f, -1, "FunMosquito", 0.4f, 9, -11, false},
        {2, 3, 3, 0.51f, 1, "FunRobber", 0.3f, -9, 11, true},
        {3, 2, 2, 0.0f, 0, "FunWasp", 0.2f, 9, -11, false},
        {4, 1, 4, 1.0f, 0, "FunGlowWorm", 0.4f, -9, 11, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.battleground = c.battleground;
        // Removes the critter of the previous case, so the search for a new launch does not stop
        // at the old one.
        fm.QuitFunnies();
        // In order: the extra delay of 0 s, the kind, the size and the row. The direction comes
        // from the separate queue of floats.
        Engine::Random::ScriptInts({0, c.pick, c.size, c.row});
        Engine::Random::ScriptFloats({c.direction});
        fm.RestartFunnies();  // spawn delay 3 s
        const long frames = FramesUntilLaunch();
        // Three seconds are 90 frames of a thirtieth of a second; the tolerance absorbs rounding
        // in the summed timer.
        EXPECT_NEAR(frames, 91, 1);
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
        const auto flying = Flying();
        ASSERT_EQ(flying.size(), 1u);
        Engine::Node& n = *flying[0];
        EXPECT_EQ(n.Name(), c.name);
        EXPECT_EQ(n.Tag(), "Funny");
        EXPECT_EQ(n.Parent(), fm.funniesParent);
        EXPECT_EQ(n.localScale, (Engine::Vec3{c.scale, c.scale, 1}));
        auto* f = n.GetComponent<Funny>();
        // The flight starts 9 units from the middle and aims 11 units beyond it on the other side,
        // at the height of the drawn row.
        EXPECT_EQ(f->StartPosition(), (Engine::Vec3{c.startX, static_cast<float>(c.row), 0}));
        EXPECT_EQ(f->FinishPosition(), (Engine::Vec3{c.finishX, static_cast<float>(c.row), 0}));
        EXPECT_EQ(f->MovingRight(), c.right);
        // The scale doubles as the speed, so larger critters cross faster.
        EXPECT_FLOAT_EQ(f->FlySpeed(), c.scale);
        EXPECT_FLOAT_EQ(n.localEuler.y, c.right ? 0.0f : 180.0f);
        EXPECT_TRUE(n.GetComponent<Engine::Animator>()->IsInState("Fly"));
        EXPECT_FALSE(fm.generateFunny);
    }
}

TEST_F(FunniesManagerTest, EveryBattlegroundsFourCritters) {
    const struct {
        int battleground;
        const char* byDraw[4];
    } table[] = {
        {1, {"FunBeetle", "FunBumblebee", "FunLadyBird", "FunMosquito"}},
        {2, {"FunCrane", "FunMoth", "FunGlowWorm", "FunRobber"}},
        {3, {"FunBumblebee", "FunLadyBird", "FunWasp", "FunGadfly"}},
        {4, {"FunCrane", "FunGlowWorm", "FunMoth", "FunMosquito"}},
    };
    for (const auto& row : table) {
        GameState.battleground = row.battleground;
        for (int draw = 0; draw < 4; ++draw) {
            fm.ResetPool();
            // InsertFunny launches at once, so there is no delay draw: the script starts with the
            // kind, followed by size 3 and row 0.
            Engine::Random::ScriptInts({draw, 3, 0});
            Engine::Random::ScriptFloats({0.9f});
            fm.InsertFunny();
            ASSERT_NE(fm.newFunny, nullptr) << row.battleground << "/" << draw;
            EXPECT_EQ(fm.newFunny->Name(), row.byDraw[draw])
                << "battleground " << row.battleground << " draw " << draw;
        }
    }
}

// The launch pose: the x angle the critter had, turned half round about the vertical axis
// when it flies left, and the x angle again in place of its own z angle.
TEST_F(FunniesManagerTest, LaunchPoseKeepsTheTiltAndFacesTheFlight) {
    const struct {
        float direction;
        Engine::Vec3 pose;
    } cases[] = {{0.9f, {10, 0, 10}}, {0.1f, {10, 180, 10}}};
    for (const auto& c : cases) {
        fm.ResetPool();
        Engine::Node& critter = *fm.GetPooledFunny(*fm.funBeetlePrefab);
        // Three different angles show where each result comes from: 30 and 25 have to vanish, and
        // 10 has to appear in both x and z.
        critter.localEuler = {10, 30, 25};
        // The critter is handed over, so no kind is drawn; size 3 and row 0 are the whole integer
        // script.
        Engine::Random::ScriptInts({3, 0});
        Engine::Random::ScriptFloats({c.direction});
        fm.LaunchFunny(critter);
        EXPECT_EQ(critter.localEuler, c.pose) << c.direction;
    }
}

// Arming: 3 s plus a draw of 0..3 when a match is prepared or the play field first slides
// in; the draw alone after a flight.
TEST_F(FunniesManagerTest, ArmingDelays) {
    using Arm = void (*)(FunniesManager&);
    const Arm restart = [](FunniesManager& m) { m.RestartFunnies(); };
    const Arm start = [](FunniesManager& m) { m.StartFunnies(); };
    const Arm next = [](FunniesManager& m) { m.NextFunny(); };
    const struct {
        const char* routine;
        Arm arm;
        int draw;
        float delay;
    } cases[] = {
        {"restart", restart, 0, 3}, {"restart", restart, 3, 6}, {"start", start, 0, 3},
        {"start", start, 3, 6},     {"next", next, 0, 0},       {"next", next, 3, 3},
    };
    for (const auto& c : cases) {
        // Values that no arming leaves behind, so a routine that skips the delay or the timer is
        // noticed.
        fm.spawnDelay = -1;
        fm.spawnTimer = 1;
        Engine::Random::ScriptInts({c.draw});
        c.arm(fm);
        EXPECT_EQ(fm.spawnDelay, c.delay) << c.routine << " with draw " << c.draw;
        EXPECT_EQ(fm.spawnTimer, 0) << c.routine;
        EXPECT_TRUE(fm.generateFunny) << c.routine;
    }
}

TEST_F(FunniesManagerTest, SmallCrittersFlyLowRowsAndLargeOnesTheMiddleRows) {
    // A fixed seed makes the 200 random launches the same in each run.
    Engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        fm.LaunchFunny(*fm.GetPooledFunny(*fm.funBeetlePrefab));
        const int row = static_cast<int>(fm.flightStart.y);
        // Separates size 2 from the larger ones, which start at 0.3. The row range shifts down by
        // one for those: -1 to 1 instead of 0 to 2.
        if (fm.flightScale < 0.25f) {
            EXPECT_TRUE(row >= 0 && row <= 2) << row;
        } else {
            EXPECT_TRUE(row >= -1 && row <= 1) << row;
        }
        fm.ResetPool();
    }
}

TEST_F(FunniesManagerTest, NoCritterOnTheBrownAndSnowBattlegrounds) {
    for (int bg : {0, 5, 6, -1}) {
        SCOPED_TRACE(bg);
        GameState.battleground = bg;
        fm.RestartFunnies();
        // About 13 s, well beyond the longest arming delay of 6 s, so the timer has surely fired.
        rig.Frames(400);
        EXPECT_FALSE(fm.funnyInFlight);
        EXPECT_FALSE(fm.generateFunny);  // fired once, idle until armed again
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(FunniesManagerTest, OneCritterAtATimeAndTheNextFollowsItsExit) {
    // Beetle, size 4 (0.4 per second), from x = 9 to the left.
    Engine::Random::ScriptInts({0, 0, 4, 0});
    Engine::Random::ScriptFloats({0.2f});
    fm.RestartFunnies();
    ASSERT_GT(FramesUntilLaunch(), 0);
    Engine::Node& beetle = *Flying()[0];
    fm.StartFunnies();  // changes nothing while one flies
    EXPECT_FALSE(fm.generateFunny);

    long frames = 0;
    // Queued after the launch, which has used up the first script. After a flight the draw is the
    // whole delay, so 3 gives 3 s, not 6.
    Engine::Random::ScriptInts({3});  // the re-arm after the exit
    // The frame limit keeps a critter that never leaves from hanging the test.
    while (beetle.ActiveSelf() && frames < 10000) {
        const float before = beetle.WorldPosition().x;
        rig.Frame();
        ++frames;
        EXPECT_LE(Flying().size(), 1u);
        // In the frame of its exit the critter is switched off, so its position is compared only
        // while it still flies.
        if (beetle.ActiveSelf()) {
            EXPECT_LT(beetle.WorldPosition().x, before);
        }
    }
    // 19 units at 0.4 per second: the step that passes x = -10 ends the flight.
    EXPECT_NEAR(frames, 1425, 1);
    EXPECT_TRUE(fm.generateFunny);
    EXPECT_FALSE(fm.funnyInFlight);
    EXPECT_EQ(fm.spawnDelay, 3);
    EXPECT_EQ(fm.spawnTimer, 0);
}

TEST_F(FunniesManagerTest, PauseFreezesTimerFlightAndAnimation) {
    Engine::Random::ScriptInts({0, 1, 3, 0});
    Engine::Random::ScriptFloats({0.9f});
    fm.RestartFunnies();
    // One second into a delay of three, so the timer is running and has not yet fired when the
    // pause begins.
    rig.Frames(30);
    const float timer = fm.spawnTimer;
    GameState.paused = true;
    rig.Frames(100);
    EXPECT_EQ(fm.spawnTimer, timer);
    GameState.paused = false;
    ASSERT_GT(FramesUntilLaunch(), 0);

    Engine::Node& critter = *Flying()[0];
    auto* anim = critter.GetComponent<Engine::Animator>();
    // Deliberately not 1: resuming has to bring back the speed the animator had, not a standard
    // one.
    anim->speed = 0.75f;
    rig.Frames(10);
    const Engine::Vec3 at = critter.WorldPosition();
    GameState.paused = true;
    // The paused flag holds the timer and the flight, while this call stops the animation. A full
    // pause needs both.
    fm.PauseFunnies();
    EXPECT_EQ(anim->speed, 0);
    rig.Frames(100);
    EXPECT_EQ(critter.WorldPosition(), at);
    GameState.paused = false;
    fm.ResumeFunnies();
    EXPECT_EQ(anim->speed, 0.75f);
    rig.Frame();
    EXPECT_GT(critter.WorldPosition().x, at.x);
}

TEST_F(FunniesManagerTest, CritterStandsStillWhileNeitherAMatchNorTheAttractModeRuns) {
    GameState.matchRunning = false;
    Engine::Random::ScriptInts({0, 1, 3, 0});
    Engine::Random::ScriptFloats({0.9f});
    fm.RestartFunnies();
    ASSERT_GT(FramesUntilLaunch(), 0);  // the timer counts between matches too
    Engine::Node& critter = *Flying()[0];
    const Engine::Vec3 at = critter.WorldPosition();
    EXPECT_EQ(at.x, -9);
    rig.Frames(60);
    EXPECT_EQ(critter.WorldPosition(), at);
    // The attract mode alone is enough to set the waiting critter moving, with no match running.
    GameState.demoRunning = true;
    rig.Frame();
    EXPECT_GT(critter.WorldPosition().x, at.x);
}

TEST_F(FunniesManagerTest, QuitDestroysEveryCritterAndTheNextIsMadeAnew) {
    Engine::Random::ScriptInts({0, 0, 3, 0});
    Engine::Random::ScriptFloats({0.9f});
    fm.RestartFunnies();
    ASSERT_GT(FramesUntilLaunch(), 0);
    fm.QuitFunnies();
    rig.Frame();  // destroyed nodes leave at the end of the frame
    EXPECT_EQ(fm.funniesParent->ChildCount(), 0u);
    // Quitting empties the pool itself, so the size of 1 further down can only come from a newly
    // made critter.
    EXPECT_EQ(fm.Pool().Size(*fm.funBeetlePrefab), 0u);
    EXPECT_FALSE(fm.generateFunny);

    fm.AddFunny("FunBeetle");
    EXPECT_EQ(fm.Pool().Size(*fm.funBeetlePrefab), 1u);
    EXPECT_EQ(fm.funniesParent->ChildCount(), 1u);
    fm.AddFunny("FunDragon");  // not a critter
    // An unknown name also clears newFunny, so it does not go on pointing at the ladybird's or
    // beetle's predecessor from the call before.
    EXPECT_EQ(fm.newFunny, nullptr);
}

TEST_F(FunniesManagerTest, ClickQueryFindsTheCritterByItsTag) {
    fm.AddFunny("FunLadyBird");
    ASSERT_NE(fm.newFunny, nullptr);
    const Engine::Vec3 p = fm.newFunny->WorldPosition();
    Engine::HitBox* hit = Engine::QueryPoint(rig.audio.scene.Root(), {p.x, p.y});
    ASSERT_NE(hit, nullptr);
    // The hit box alone does not tell a critter from other clickable things; the tag on its node
    // does.
    EXPECT_TRUE(hit->GetNode().CompareTag(GameConstants::tagFunny));
}

}  // namespace
}  // namespace Varnholt
