/*
 * Drives the manager of the two fighters through a match: sides, walk-in, pause and quit,
 * animation triggers, sounds and layout. PreparePlayers comes before the checks on fighters,
 * because it brings both on and places them; the walk then advances with each rig frame until the
 * arrival event is logged. Results are read from the manager's public fields, the rig's event log
 * and the audio device's call log. Layout and rules come from the globals GameState and SaveMan,
 * so they have to be set before the call that uses them.
 */
#include "match/PlayersManager.h"

#include <gtest/gtest.h>

#include "core/SaveMan.h"
#include "engine/Random.h"
#include "match/PlayerCharacter.h"
#include "tests/match/BattlefieldRig.h"

namespace Varnholt {
namespace {

using Skin = GameConstants::CharacterSkin;

// Starts each test in game mode 1 with a running match and the landscape layout, the state in
// which PreparePlayers brings the fighters on and lets them walk in.
class PlayersManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Whatever the rig does in its first frame happens before the values below are written,
        // not after.
        rig.Frame();
        GameState.gameMode = 1;
        GameState.matchRunning = true;
        Landscape();
    }
    // The numbers are for the right side; the left side uses the same x values with a minus. The
    // walk runs from 5.5 to 4.5, one unit.
    static void Landscape() {
        GameState.characterEntryX = 5.5f;
        GameState.characterStandX = 4.5f;
        GameState.characterY = -1.5f;
    }
    // Dereferences without a check, so it is meant for use after PreparePlayers has brought the
    // fighters on.
    PlayerCharacter& Left() { return *pm.playerLeftCharacter; }
    PlayerCharacter& Right() { return *pm.playerRightCharacter; }
    // Tells the fighters apart by node name, PlayerKnight or PlayerSkeleton, so the list follows
    // the fighter and not the side. It holds the clip names in call order, without the kind of
    // play.
    std::vector<std::string> SoundsOn(const Engine::Node* fighter) const {
        std::vector<std::string> out;
        for (auto& c : rig.audio.device.calls)
            if (c.source == fighter->Name() &&
                (c.call == Engine::AudioCall::Play || c.call == Engine::AudioCall::PlayOneShot))
                out.push_back(c.clip);
        return out;
    }
    Testing::BattlefieldRig rig;
    // Bound to the manager that the rig holds, so rig has to stay declared above it: members are
    // initialised in the order of their declaration.
    PlayersManager& pm = *rig.players;
};

TEST_F(PlayersManagerTest, SidesFollowTheRulesAndTheMode) {
    // Under the single-player rules the knight is on the left when position 0 goes with the knight
    // or position 1 with the skeleton. For position 1 and skeleton, the player's skeleton stands
    // on the right, which leaves the left to the knight. Two-player mode puts the knight on the
    // left whatever the rules say, unless the demo flag is set.
    const struct {
        int position;
        Skin skin;
        bool twoPlayer, demo;
        // Mode 1 brings the fighters on and raises no event at once. In the rows with 0 and 2
        // nobody is placed and an event goes out immediately: PlayersAtStartPositions in the demo,
        // EnableDelayedPlacePlayerAtPosition outside it.
        int mode;
        bool knightLeft, spawned;
        const char* event;
    } cases[] = {
        {0, Skin::knight, false, false, 1, true, true, ""},
        {1, Skin::knight, false, false, 1, false, true, ""},
        {0, Skin::skeleton, false, false, 1, false, true, ""},
        {1, Skin::skeleton, false, false, 1, true, true, ""},
        {1, Skin::knight, true, false, 1, true, true, ""},  // two players: the knight on the left
        {1, Skin::knight, true, true, 1, false, true, ""},  // the attract mode keeps the single-player rules
        {0, Skin::skeleton, true, true, 1, false, true, ""},
        {0, Skin::knight, false, false, 0, true, false, "EnableDelayedPlacePlayerAtPosition"},
        {1, Skin::knight, false, true, 0, false, false, "PlayersAtStartPositions"},
        {0, Skin::skeleton, true, false, 2, true, false, "EnableDelayedPlacePlayerAtPosition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << c.position << " skin " << ToInt(c.skin) << " two "
                                        << c.twoPlayer << " demo " << c.demo << " mode " << c.mode);
        SaveMan.gameRulesPlayerPosition = c.position;
        SaveMan.gameRulesPlayerSkin = c.skin;
        GameState.twoPlayerMode = c.twoPlayer;
        GameState.gameMode = c.mode;
        rig.events.calls.clear();
        // Clears what the row before left, so a null pointer further down shows that this call
        // placed nobody.
        pm.playerLeftCharacterGO = pm.playerRightCharacterGO = nullptr;
        pm.PreparePlayers(c.demo);

        // One banner is up on each side, and the right side shows the opposite skin. This holds in
        // the modes without fighters too.
        EXPECT_EQ(pm.leftPlayerFlagKnightGO->ActiveSelf(), c.knightLeft);
        EXPECT_EQ(pm.rightPlayerFlagKnightGO->ActiveSelf(), !c.knightLeft);
        EXPECT_EQ(pm.leftPlayerFlagSkeletonGO->ActiveSelf(), !c.knightLeft);
        EXPECT_EQ(pm.rightPlayerFlagSkeletonGO->ActiveSelf(), c.knightLeft);
        if (*c.event) {
            EXPECT_EQ(rig.events.calls, (std::vector<std::string>{c.event}));
        } else {
            EXPECT_TRUE(rig.events.calls.empty());
        }
        if (!c.spawned) {
            EXPECT_EQ(pm.playerLeftCharacterGO, nullptr);
            continue;
        }
        ASSERT_NE(pm.playerLeftCharacterGO, nullptr);
        ASSERT_NE(pm.playerRightCharacterGO, nullptr);
        Engine::Node& left = *pm.playerLeftCharacterGO;
        Engine::Node& right = *pm.playerRightCharacterGO;
        EXPECT_EQ(left.Name(), c.knightLeft ? "PlayerKnight" : "PlayerSkeleton");
        EXPECT_EQ(right.Name(), c.knightLeft ? "PlayerSkeleton" : "PlayerKnight");
        EXPECT_EQ(pm.GetLeftPlayerName(), left.Name());
        EXPECT_EQ(left.Parent(), pm.playerLeftCharacterParrent);
        EXPECT_EQ(right.Parent(), pm.playerRightCharacterParrent);
        // No frame has run yet, so the fighters are at the entry distance of 5.5 and not at the
        // stand distance.
        EXPECT_EQ(left.localPosition, (Engine::Vec3{-5.5f, -1.5f, 0}));
        EXPECT_EQ(right.localPosition, (Engine::Vec3{5.5f, -1.5f, 0}));
        EXPECT_EQ(left.localEuler, (Engine::Vec3{0, 0, 0}));
        // Half a turn about the vertical axis makes the right fighter face the other way from the
        // left one.
        EXPECT_EQ(right.localEuler, (Engine::Vec3{0, 180, 0}));
        // The pan follows the side, not the skin. The same two fighters change sides between rows,
        // so it has to be written again at each placing.
        EXPECT_FLOAT_EQ(left.GetComponent<Engine::AudioSource>()->panStereo, -0.9f);
        EXPECT_FLOAT_EQ(right.GetComponent<Engine::AudioSource>()->panStereo, 0.9f);
        EXPECT_TRUE(Left().iAmLeftCharacter);
        EXPECT_FALSE(Right().iAmLeftCharacter);
        EXPECT_EQ(Left().playersManager, &pm);
        EXPECT_TRUE(left.ActiveSelf() && right.ActiveSelf());
        EXPECT_TRUE(pm.playerLeftAnimator->IsInState("Walk"));
    }
    // Every match reused the same two fighters.
    EXPECT_EQ(pm.Pool().Size(*pm.playerKnightCharacter), 1u);
    EXPECT_EQ(pm.Pool().Size(*pm.playerSkeletonCharacter), 1u);
}

TEST_F(PlayersManagerTest, WalkInArrivesOnTheThirtyFourthFrameInBothLayouts) {
    // The layouts start and stop at different places, but both walks are one unit long, 5.5 to 4.5
    // and 2 to 1, so the same frame count is expected.
    const struct { float entry, stand; } layouts[] = {{5.5f, 4.5f}, {2, 1}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.entry);
        GameState.characterEntryX = l.entry;
        GameState.characterStandX = l.stand;
        rig.events.calls.clear();
        pm.PreparePlayers(false);
        // Zero means not arrived yet, and the guards in the loop then keep the first frame in
        // which the walking flag is down.
        int arrivedLeft = 0, arrivedRight = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            rig.Frame();
            if (!arrivedLeft && !pm.leftPlayerWalking) arrivedLeft = frame;
            if (!arrivedRight && !pm.rightPlayerWalking) arrivedRight = frame;
            // The last frame before the arrival: neither side may raise the event early.
            if (frame == 33) {
                EXPECT_TRUE(rig.events.calls.empty());
            }
        }
        EXPECT_EQ(arrivedLeft, 34);
        EXPECT_EQ(arrivedRight, 34);
        // Both fighters arrive in the same frame, yet the event is raised once for the pair and
        // not once per fighter.
        EXPECT_EQ(rig.events.calls, (std::vector<std::string>{"PlayersAtStartPositions"}));
        // Compared exactly, so the walk has to end on the stand position itself, with no remainder
        // from adding up the frame steps.
        EXPECT_EQ(pm.playerLeftCharacterGO->localPosition, (Engine::Vec3{-l.stand, -1.5f, 0}));
        EXPECT_EQ(pm.playerRightCharacterGO->localPosition, (Engine::Vec3{l.stand, -1.5f, 0}));
        EXPECT_TRUE(pm.playerLeftAnimator->IsInState("Idle"));
        EXPECT_TRUE(pm.playerRightAnimator->IsInState("Idle"));
    }
}

TEST_F(PlayersManagerTest, PauseHoldsTheWalkAndResumeGoesOnFromThere) {
    pm.PreparePlayers(false);
    rig.Frames(10);
    const Engine::Vec3 at = pm.playerLeftCharacterGO->localPosition;
    // The flag and the call go together, and so they do when play resumes. Fifty frames would be
    // more than enough to finish the walk, so an unchanged position shows that it is held.
    GameState.paused = true;
    pm.PausePlayers();
    rig.Frames(50);
    EXPECT_EQ(pm.playerLeftCharacterGO->localPosition, at);
    EXPECT_EQ(pm.playerLeftAnimator->speed, 0);
    GameState.paused = false;
    pm.ResumePlayers();
    // Ten steps before the pause and 23 now are one short of the arrival. If paused frames
    // counted, the event would already be in the log.
    rig.Frames(23);  // 33 walking steps in all
    EXPECT_TRUE(rig.events.calls.empty());
    rig.Frame();
    EXPECT_EQ(rig.events.calls.size(), 1u);
}

TEST_F(PlayersManagerTest, QuitEndsTheWalkWhereTheFightersStand) {
    pm.PreparePlayers(false);
    rig.Frames(10);
    const Engine::Vec3 at = pm.playerRightCharacterGO->localPosition;
    pm.QuitPlayers();
    // The walk had 24 frames to go, so 40 would have finished it had quitting not ended it. No
    // arrival may be announced for a match that was quit.
    rig.Frames(40);
    EXPECT_EQ(pm.playerRightCharacterGO->localPosition, at);
    EXPECT_TRUE(rig.events.calls.empty());
}

TEST_F(PlayersManagerTest, EachRoutineResetsTheOtherActionTriggersBeforeSettingItsOwn) {
    pm.PreparePlayers(false);
    // The order matters: the triggers still set are collected by going through this list, so each
    // setAfter below has to be written in the same order.
    const std::vector<std::string> all = {"Walk",   "Idle",   "Defend Prepare", "Attack Prepare",
                                          "Attack", "Defend", "Take Damage",    "Death",
                                          "Win",    "StandUp"};
    using Routine = void (PlayersManager::*)();
    // Pairs the left and right routine of one action, as both must leave the same triggers on
    // their own animator.
    struct Case {
        const char* name;
        Routine left, right;
        std::vector<std::string> setAfter;  // with every trigger set before
    };
    // Walk, Defend, Death and Win stay set in every row, and StandUp in all but the idle one. For
    // example, out of ten set triggers the idle routine clears Defend Prepare, Attack Prepare,
    // Attack, Take Damage and StandUp, so five remain, its own among them.
    const Case cases[] = {
        {"Idle",
         &PlayersManager::LeftPlayerIdle,
         &PlayersManager::RightPlayerIdle,
         {"Walk", "Idle", "Defend", "Death", "Win"}},
        {"PrepareDefend",
         &PlayersManager::LeftPlayerPrepareDefend,
         &PlayersManager::RightPlayerPrepareDefend,
         {"Walk", "Defend Prepare", "Defend", "Death", "Win", "StandUp"}},
        {"PrepareAttack",
         &PlayersManager::LeftPlayerPrepareAttack,
         &PlayersManager::RightPlayerPrepareAttack,
         {"Walk", "Attack Prepare", "Defend", "Death", "Win", "StandUp"}},
        {"Attack",
         &PlayersManager::LeftPlayerAttack,
         &PlayersManager::RightPlayerAttack,
         {"Walk", "Attack", "Defend", "Death", "Win", "StandUp"}},
        {"Defend",
         &PlayersManager::LeftPlayerDefend,
         &PlayersManager::RightPlayerDefend,
         {"Walk", "Defend", "Death", "Win", "StandUp"}},
        {"TakeDamage",
         &PlayersManager::LeftPlayerTakeDamage,
         &PlayersManager::RightPlayerTakeDamage,
         {"Walk", "Defend", "Take Damage", "Death", "Win", "StandUp"}},
        {"Defeat",
         &PlayersManager::LeftPlayerDefeat,
         &PlayersManager::RightPlayerDefeat,
         {"Walk", "Defend", "Death", "Win", "StandUp"}},
        {"Win",
         &PlayersManager::LeftPlayerWin,
         &PlayersManager::RightPlayerWin,
         {"Walk", "Defend", "Death", "Win", "StandUp"}},
        {"Walk", &PlayersManager::LeftPlayerWalk, &PlayersManager::RightPlayerWalk, all},
    };
    for (const auto& c : cases) {
        for (bool leftSide : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (leftSide ? " left" : " right"));
            Engine::Animator& a = leftSide ? *pm.playerLeftAnimator : *pm.playerRightAnimator;
            Engine::Animator& other = leftSide ? *pm.playerRightAnimator : *pm.playerLeftAnimator;
            // One animator starts with everything set and the other with nothing, so a routine
            // acting on the wrong side shows up in both checks.
            for (auto& t : all) {
                a.SetTrigger(t);
                other.ResetTrigger(t);
            }
            // The member pointer picks the routine for the side. No frame runs between setting and
            // reading, so what is read is what the routine itself left.
            PlayersManager& players = pm;
            (players.*(leftSide ? c.left : c.right))();
            std::vector<std::string> set;
            for (auto& t : all)
                if (a.IsTriggerSet(t)) set.push_back(t);
            EXPECT_EQ(set, c.setAfter);
            for (auto& t : all) EXPECT_FALSE(other.IsTriggerSet(t)) << t;
        }
    }
}

TEST_F(PlayersManagerTest, ReadySoundsPlayOncePerRoundAndTheHitSoundsOnTheTarget) {
    // These rules put the knight on the left and the skeleton on the right, which the table below
    // relies on to pair routines with clip names.
    SaveMan.gameRulesPlayerPosition = 0;
    SaveMan.gameRulesPlayerSkin = Skin::knight;
    pm.PreparePlayers(false);
    Engine::Node* knight = pm.playerLeftCharacterGO;
    Engine::Node* skeleton = pm.playerRightCharacterGO;
    using Prepare = void (*)(PlayersManager&);
    // The lambdas capture nothing, so they convert to the plain function pointer type; the manager
    // is passed in as an argument.
    const struct {
        Prepare prepare;
        Engine::Node* fighter;
        const char* sound;  // its clip name's start
    } ready[] = {
        {[](PlayersManager& p) { p.LeftPlayerPrepareDefend(); }, knight, "fighter.readyDefendKnight"},
        {[](PlayersManager& p) { p.RightPlayerPrepareDefend(); }, skeleton, "fighter.readyDefendSkeleton"},
        {[](PlayersManager& p) { p.LeftPlayerPrepareAttack(); }, knight, "fighter.readyAttackKnight"},
        {[](PlayersManager& p) { p.RightPlayerPrepareAttack(); }, skeleton, "fighter.readyAttackSkeleton"},
    };
    for (const auto& r : ready) {
        SCOPED_TRACE(r.sound);
        rig.audio.device.calls.clear();
        r.prepare(pm);
        // The ready flag is already set by the first call, so this one adds no sound.
        r.prepare(pm);
        ASSERT_EQ(SoundsOn(r.fighter).size(), 1u);
        // Searching from position 0 backwards can match at the start alone, so this is a
        // starts-with test. The attack sounds end in a number that is not scripted here.
        EXPECT_EQ(SoundsOn(r.fighter)[0].rfind(r.sound, 0), 0u) << SoundsOn(r.fighter)[0];
        // Clearing the flags stands for a new round. The log is kept, so the next call brings the
        // count to two.
        pm.ResetShieldedAndAttackReadyState();
        r.prepare(pm);
        EXPECT_EQ(SoundsOn(r.fighter).size(), 2u);
        // Leaves both fighters without a shield for the next row and for the hits after the loop.
        pm.ResetShieldedAndAttackReadyState();
    }

    pm.LeftPlayerPrepareDefend();  // the knight holds up its shield
    rig.audio.device.calls.clear();
    Engine::Random::ScriptInts({1});
    // The argument names the attacker's side: true means that the left fighter strikes and the
    // right one sounds.
    pm.DealAttackToOtherCharacter(true);  // on the unshielded skeleton
    EXPECT_EQ(SoundsOn(skeleton), (std::vector<std::string>{"fighter.armorSkeleton1"}));
    Engine::Random::ScriptInts({2});
    pm.DealAttackToOtherCharacter(false);  // on the shielded knight
    EXPECT_EQ(SoundsOn(knight), (std::vector<std::string>{"fighter.shieldedKnight2"}));

    rig.audio.device.calls.clear();
    // No frame runs here, so these sounds come from the routines themselves and not from events in
    // the clips.
    pm.RightPlayerDefeat();
    pm.LeftPlayerWin();
    EXPECT_TRUE(Right().defeated);
    EXPECT_EQ(SoundsOn(skeleton), (std::vector<std::string>{"fighter.defeatedSkeleton"}));
    EXPECT_EQ(SoundsOn(knight), (std::vector<std::string>{"fighter.winsKnight"}));
}

// A swing's hit, raised by the attack clip's event, sounds on the other fighter: the shield
// when it holds one up, the armour otherwise; the attacker only whooshes.
TEST_F(PlayersManagerTest, AWeaponHitLandsOnTheOtherFighter) {
    // The knight is on the left in every row, so a left attack sounds on the skeleton. Each side
    // attacks a target once without and once with a shield.
    const struct {
        bool leftAttacks;
        bool targetShielded;
        const char* targetSound;
    } cases[] = {
        {true, false, "fighter.armorSkeleton"},
        {true, true, "fighter.shieldedSkeleton"},
        {false, false, "fighter.armorKnight"},
        {false, true, "fighter.shieldedKnight"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetSound);
        SaveMan.gameRulesPlayerPosition = 0;
        SaveMan.gameRulesPlayerSkin = Skin::knight;
        pm.PreparePlayers(false);
        // The walk ends in frame 34, so 40 frames leave some to spare.
        rig.Frames(40);  // both stand
        Engine::Node* attacker = c.leftAttacks ? pm.playerLeftCharacterGO : pm.playerRightCharacterGO;
        Engine::Node* target = c.leftAttacks ? pm.playerRightCharacterGO : pm.playerLeftCharacterGO;
        (c.leftAttacks ? Right() : Left()).shielded = c.targetShielded;
        rig.audio.device.calls.clear();
        c.leftAttacks ? pm.LeftPlayerAttack() : pm.RightPlayerAttack();
        // The routine only starts the swing. The hit is raised from inside the clip, so frames
        // have to run before the target can sound.
        rig.Frames(30);
        const auto heard = SoundsOn(target);
        // The swing has a start and a finish event; a hit raised at both would give two sounds and
        // fail here.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].rfind(c.targetSound, 0), 0u) << heard[0];
        for (const auto& a : SoundsOn(attacker)) EXPECT_EQ(a.rfind("fighter.whoosh", 0), 0u) << a;
    }
}

// The end of a match sounds once per fighter, and so does the stand-up of the next.
TEST_F(PlayersManagerTest, VictoryDefeatAndStandUpSoundOnce) {
    SaveMan.gameRulesPlayerPosition = 0;
    SaveMan.gameRulesPlayerSkin = Skin::knight;
    pm.PreparePlayers(false);
    rig.Frames(40);
    rig.audio.device.calls.clear();
    pm.LeftPlayerDefeat();
    pm.RightPlayerWin();
    // Gives the death and win clips time to play, so a sound attached to them as an event would
    // turn up as a second entry.
    rig.Frames(60);
    EXPECT_EQ(SoundsOn(pm.playerLeftCharacterGO), (std::vector<std::string>{"fighter.defeatedKnight"}));
    EXPECT_EQ(SoundsOn(pm.playerRightCharacterGO), (std::vector<std::string>{"fighter.winsSkeleton"}));
    rig.audio.device.calls.clear();
    // Called for both sides, but just the fighter marked as defeated makes the stand-up sound.
    pm.StandUpPlayers();
    rig.Frames(40);
    EXPECT_EQ(SoundsOn(pm.playerLeftCharacterGO), (std::vector<std::string>{"fighter.standUpKnight"}));
    EXPECT_TRUE(SoundsOn(pm.playerRightCharacterGO).empty());
}

TEST_F(PlayersManagerTest, PooledFighterStartsTheNextMatchStanding) {
    pm.PreparePlayers(false);
    pm.LeftPlayerDefeat();
    pm.RightPlayerPrepareDefend();
    // The right fighter now carries both ready flags and the left one the defeated flag, so the
    // next PreparePlayers has all three to clear on the reused pair.
    pm.RightPlayerPrepareAttack();
    EXPECT_TRUE(Left().defeated);
    pm.PreparePlayers(false);
    EXPECT_FALSE(Left().defeated);
    EXPECT_FALSE(Right().shielded);
    EXPECT_FALSE(Right().attackReady);
    // So a stand-up at the next match start is not taken for a lost fighter.
    rig.audio.device.calls.clear();
    pm.StandUpPlayers();
    EXPECT_TRUE(SoundsOn(pm.playerLeftCharacterGO).empty());
}

// The idle routine resets "StandUp" in the same step as the stand-up sets it; the controller
// takes "Idle" out of the death pose through the stand-up clip, so the stand-up is seen.
TEST_F(PlayersManagerTest, StandUpShowsBeforeTheIdle) {
    pm.PreparePlayers(false);
    rig.Frames(40);
    pm.LeftPlayerDefeat();
    // Enough frames to reach the death pose. The assertion ends the test otherwise, since the
    // sequence recorded below has to begin from that pose.
    rig.Frames(45);
    ASSERT_TRUE(pm.playerLeftAnimator->IsInState("Death"));
    // The lying pose turns this child node and not the fighter's root, so tipping the body over
    // and placing the fighter do not disturb each other.
    Engine::Node* body = pm.playerLeftCharacterGO->Find("Body");
    EXPECT_FLOAT_EQ(body->localEuler.z, 90);  // lying

    rig.audio.device.calls.clear();
    pm.StandUpPlayers();
    // Read before another frame runs, so this is the place StandUpPlayers leaves the fighter in:
    // the stand position, with no new walk-in.
    EXPECT_EQ(pm.playerLeftCharacterGO->localPosition, (Engine::Vec3{-4.5f, -1.5f, 0}));
    std::vector<std::string> states;
    for (int i = 0; i < 40; ++i) {
        rig.Frame();
        const std::string& s = pm.playerLeftAnimator->CurrentStateName();
        // Keeps a state when it differs from the last one kept, so many frames of StandUp followed
        // by many of Idle give two entries. A first frame still in Death would add a third.
        if (states.empty() || states.back() != s) states.push_back(s);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"StandUp", "Idle"}));
    EXPECT_FLOAT_EQ(body->localEuler.z, 0);
    const auto sounds = SoundsOn(pm.playerLeftCharacterGO);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "fighter.standUpKnight");
    // The standing fighter went straight to its idle.
    EXPECT_TRUE(pm.playerRightAnimator->IsInState("Idle"));
}

TEST_F(PlayersManagerTest, BannersHideBySideAndLayoutMovesTheParents) {
    pm.PreparePlayers(false);
    // 1 takes the banners of the left side down, whichever skin is up there, and 0 does so for the
    // right side.
    pm.PlayerBannersDisabler(1);
    EXPECT_FALSE(pm.leftPlayerFlagKnightGO->ActiveSelf());
    EXPECT_FALSE(pm.leftPlayerFlagSkeletonGO->ActiveSelf());
    EXPECT_TRUE(pm.rightPlayerFlagSkeletonGO->ActiveSelf());
    pm.PlayerBannersDisabler(0);
    EXPECT_FALSE(pm.rightPlayerFlagSkeletonGO->ActiveSelf());

    // No frame has run, so the fighters are still at their entry place. The layout call has to
    // move them to the new stand position as well as shift their parents.
    GameState.characterStandX = 1;
    GameState.characterY = -3;
    pm.SetPlayersParrentPosition(false);
    pm.SetPlayersParrentScale(false);
    EXPECT_EQ(pm.playerLeftCharacterParrent->localPosition, (Engine::Vec3{0, -2, 0}));
    EXPECT_EQ(pm.playerRightCharacterParrent->localPosition, (Engine::Vec3{0, -2, 0}));
    EXPECT_EQ(pm.playerLeftCharacterParrent->localScale, (Engine::Vec3{0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(pm.playerRightCharacterParrent->localScale, (Engine::Vec3{0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(pm.playerLeftCharacterGO->localPosition, (Engine::Vec3{-1, -3, 0}));
    EXPECT_EQ(pm.playerRightCharacterGO->localPosition, (Engine::Vec3{1, -3, 0}));
    // characterY is not put back, so the fighters return to 4.5 sideways but stay at height -3,
    // while the parents go back to zero and full size.
    GameState.characterStandX = 4.5f;
    pm.SetPlayersParrentPosition(true);
    pm.SetPlayersParrentScale(true);
    EXPECT_EQ(pm.playerLeftCharacterParrent->localPosition, (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(pm.playerRightCharacterParrent->localPosition, (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(pm.playerLeftCharacterParrent->localScale, (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pm.playerRightCharacterParrent->localScale, (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pm.playerLeftCharacterGO->localPosition, (Engine::Vec3{-4.5f, -3, 0}));
    EXPECT_EQ(pm.playerRightCharacterGO->localPosition, (Engine::Vec3{4.5f, -3, 0}));
}

TEST_F(PlayersManagerTest, MissingPiecesAreSkipped) {
    // Built without the rig, so its pointers keep their defaults and each call has to check before
    // it uses one. Getting to the last line without a crash is the main result.
    PlayersManager bare;
    bare.PreparePlayers(true);  // no templates, parents, banners or events
    bare.StandUpPlayers();
    bare.LeftPlayerAttack();
    bare.DealAttackToOtherCharacter(true);
    bare.PausePlayers();
    bare.UpdateMe();
    EXPECT_EQ(bare.GetLeftPlayerName(), "");
}

}  // namespace
}  // namespace Varnholt
