// Into a match and back on the whole scene, by taps and keys through the real input manager:
// a new match from the rules pages, the opening side and the rematches, pause and resume in
// every phase of play, leaving a match with and without an interstitial, the back keys, and a
// match won by clicks to the finish screen and into the stored records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "match/PlayersManager.h"
#include "tests/ui/MenuDriver.h"
#include "tests/ui/ScriptedAds.h"
#include "ui/Menu.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;
using PlayerType = GameConstants::PlayerType;

// Rules of a short single-player match: 4x4, no preview, easy AI, the human on the left.
void ShortRules(int previewIndex = 0) {
    SaveMan.gameRulesGridSize = 0;
    SaveMan.gameRulesMultiGridSize = 0;
    SaveMan.gameRulesPreviewTime = previewIndex;
    SaveMan.gameRulesMultiPreviewTime = 0;
    SaveMan.gameRulesAIDifficulty = 0;
    SaveMan.gameRulesPlayerPosition = 0;
    SaveMan.gameRulesPlayerLives = 0;  // 3 lives
    SaveMan.gameRulesMultiPlayerLives = 0;
}

// Every float draw of the next stretch gives v (the opening side is one of them).
void ScriptFloats(float v) {
    for (int i = 0; i < 64; ++i) Engine::Random::ScriptFloats({v});
}

int TraceCount(std::string_view entry) {
    return static_cast<int>(std::count(Engine::Trace::entries.begin(), Engine::Trace::entries.end(), entry));
}
std::string SoundEntry(const Engine::AudioClip* clip, std::string_view source = "UIFinishChants") {
    return "sound:" + std::string(source) + ":" + (clip ? clip->name : std::string("?"));
}

// The menus form from its own start-up, with the attract match's field in and the cursor up,
// as a player first gets to touch it.
struct MatchRig {
    Testing::MenuDriver d;
    GUIManager& gui = d.Gui();
    LevelManager& level = d.GetGame().Level();

    MatchRig() {
        EXPECT_TRUE(d.RunUntilScreen(MenuScreen::demoMenu, 400));
        EXPECT_TRUE(d.RunUntil([&] { return gui.cursorP1Tranform->ActiveInHierarchy(); }, 300));
    }
    bool Settled(MenuScreen s) {
        return GameState.currentScreen == s && !d.Fader().FadeOutActive() && !d.Fader().FadeInActive();
    }
    bool Settle(MenuScreen s, int frames = 120) {
        return d.RunUntil([&] { return Settled(s); }, frames);
    }
    // From the overlay to the last rules page of the chosen match.
    void ToRules(bool twoPlayers, int mode, bool relax = false) {
        d.TapAt({0, 0});
        ASSERT_TRUE(Settle(MenuScreen::mainMenu));
        ASSERT_TRUE(d.Tap(twoPlayers ? "Multiplayer Button" : "Singleplayer Button"));
        ASSERT_TRUE(Settle(MenuScreen::modeMenu));
        if (!twoPlayers && relax != GameState.relaxMode) {
            ASSERT_TRUE(d.Tap("Relax Button"));
        }
        if (!twoPlayers) {
            ASSERT_EQ(GameState.relaxMode, relax);
        }
        ASSERT_TRUE(d.Tap(mode == 1 ? "Battle Button" : "Classic Button"));
        if (twoPlayers) {
            ASSERT_TRUE(Settle(MenuScreen::multiPlayMenu));
            return;
        }
        ASSERT_TRUE(Settle(MenuScreen::singlePlayMenu1));
        ASSERT_TRUE(d.Tap("SP1 Next Button"));
        ASSERT_TRUE(Settle(MenuScreen::singlePlayMenu2));
    }
    bool TapStart() { return d.Tap(GameState.twoPlayerMode ? "MP1 Start Button" : "SP2 Start Button"); }
    // Into a running match whose first pick is open.
    void StartAndPlay(bool twoPlayers, int mode, bool relax = false) {
        ToRules(twoPlayers, mode, relax);
        ASSERT_TRUE(TapStart());
        ASSERT_TRUE(Settle(MenuScreen::inGameMenu));
        ASSERT_TRUE(d.RunUntil([&] { return level.PickOpen(); }, 300));
    }
    void TapCard(int id) {
        const Engine::Vec3 w = level.cardObjects[static_cast<std::size_t>(id)]->WorldPosition();
        d.TapAt({w.x, w.y});
    }
    bool HumanPicks() const {
        const bool left = GameState.leftTurn && GameState.leftPlayerType == PlayerType::human;
        const bool right = GameState.rightTurn && GameState.rightPlayerType == PlayerType::human;
        return (left || right) && level.PickOpen() && GameState.playFieldActive && !GameState.paused;
    }
    // A face-down card other than `except`, of the pair of `pairOf` (same) or of another.
    int FaceDown(int except, int pairOf, bool same) const {
        for (int id : level.faceDownCards) {
            if (id == except) continue;
            if (pairOf < 0) return id;
            const bool samePair = level.cardPairIds[static_cast<std::size_t>(id)] ==
                                  level.cardPairIds[static_cast<std::size_t>(pairOf)];
            if (samePair == same) return id;
        }
        return -1;
    }
    // One human pick by clicks: a pair when match is set, else a miss where one is left.
    void HumanTurn(bool match) {
        const int first = FaceDown(-1, -1, true);
        TapCard(first);
        int second = FaceDown(first, first, match);
        if (second < 0) second = FaceDown(first, first, !match);
        TapCard(second);
    }
    void Pause() {
        ASSERT_TRUE(d.Tap("InGame Pause Button"));
        ASSERT_TRUE(Settle(MenuScreen::pauseMenu));
    }
};

// ---- A new match ----

struct NewMatchCase {
    const char* name;
    int mode;
    bool horn;
};

// The start button's transition takes 0.4 s each way at 1/30 s: the match is built at the
// dark midpoint, play is started once the in-game screen is in, and the match begins when the
// field and then the top HUD have slid in, once. The horn is battle's, at the midpoint.
TEST(MatchFlowTest, NewMatchFromTheRulesPageEndToEnd) {
    const NewMatchCase cases[] = {{"classic", 0, false}, {"battle", 1, true}};
    for (const NewMatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        ShortRules();
        MatchRig rig;
        rig.ToRules(false, c.mode);
        Engine::Trace::enabled = true;
        const std::string horn = SoundEntry(AudioManager::Instance()->UIStartGameCountdownFinishedAClip);
        const long pressed = rig.d.Frames() + 1;  // the finger comes down in the tap's first frame
        ASSERT_TRUE(rig.d.Tap("SP2 Start Button"));
        long midpoint = -1, fadedIn = -1, fieldIn = -1, begun = -1, hornAt = -1;
        for (int i = 0; i < 200; ++i) {
            const std::size_t before = Engine::Trace::entries.size();
            rig.d.Step();
            for (std::size_t k = before; k < Engine::Trace::entries.size(); ++k) {
                const std::string& e = Engine::Trace::entries[k];
                if (midpoint < 0 && e == "trigger:PlayField Panel:Reset") midpoint = rig.d.Frames();
                if (e == horn && hornAt < 0) hornAt = rig.d.Frames();
                if (fieldIn < 0 && e == "event:PlayField Panel:MenuInteractable") fieldIn = rig.d.Frames();
                if (begun < 0 && e == "event:TopHUD Panel:MenuVisibleFinished") begun = rig.d.Frames();
            }
            if (fadedIn < 0 && GameState.currentScreen == MenuScreen::inGameMenu) {
                fadedIn = rig.d.Frames();
                EXPECT_TRUE(GameState.matchRunning);
                EXPECT_FALSE(GameState.demoRunning);
            }
        }
        EXPECT_EQ(midpoint - pressed, 12);
        EXPECT_EQ(fadedIn - midpoint, 12);
        EXPECT_GT(fieldIn, midpoint);
        // The field's slide-in may start at the midpoint (classic has no fighters to wait
        // for); its end must come after the fade-in, which arms its first-slide-in step.
        EXPECT_GT(fieldIn, fadedIn);
        EXPECT_GT(begun, std::max(fieldIn, fadedIn));
        EXPECT_EQ(TraceCount("event:TopHUD Panel:MenuVisibleFinished"), 1);
        EXPECT_EQ(TraceCount(horn), c.horn ? 1 : 0);
        if (c.horn) {
            EXPECT_EQ(hornAt, midpoint);
        }
        EXPECT_EQ(GameState.leftPlayerType, PlayerType::human);
        EXPECT_EQ(GameState.rightPlayerType, PlayerType::ai);
        EXPECT_EQ(GameState.gameMode, c.mode);
        EXPECT_TRUE(rig.gui.inGameHUDTopMenuAnimator->IsInState("Shown"));
        EXPECT_EQ(rig.d.GetGame().AdClient()->log.Count("CreateInterstitial"), 1);
    }
}

// ---- The opening side ----

struct OpeningCase {
    const char* name;
    bool twoPlayers;
    bool relax;
    int mode;
    int position;
    float draw;
    bool leftOpens;
    bool rightLabelHidden;  // the relax match's empty side
    bool leftLabelHidden;
    const char* leftName;  // the name labels once the match's rules are in
    const char* rightName;
};

// A draw above 0.5 opens on the left, the arrow swinging from 0 degrees (from 360 for the
// right); a relax classic match always opens on the human's side and hides the empty side's
// label, banner and pairs counter; relax changes nothing in battle. The labels name the sides
// as the rules page set them (relax classic makes both human), not as the attract match had them.
TEST(MatchFlowTest, OpeningSideOfANewMatch) {
    const OpeningCase cases[] = {
        {"one player, draw 0.7", false, false, 0, 0, 0.7f, true, false, false, "P1", "AI"},
        {"one player, draw 0.3", false, false, 0, 0, 0.3f, false, false, false, "P1", "AI"},
        {"one player, draw 0.5", false, false, 1, 0, 0.5f, false, false, false, "P1", "AI"},
        {"one player on the right", false, false, 0, 1, 0.3f, false, false, false, "AI", "P1"},
        {"two players, draw 0.7", true, false, 1, 0, 0.7f, true, false, false, "P1", "P2"},
        {"relax classic, human left", false, true, 0, 0, 0.3f, true, true, false, "P1", "P1"},
        {"relax classic, human right", false, true, 0, 1, 0.7f, false, false, true, "P1", "P1"},
        {"relax ticked, battle", false, true, 1, 0, 0.3f, false, false, false, "P1", "AI"},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        ShortRules();
        SaveMan.gameRulesPlayerPosition = c.position;
        MatchRig rig;
        rig.ToRules(c.twoPlayers, c.mode, c.relax);
        ScriptFloats(c.draw);
        ASSERT_TRUE(rig.TapStart());
        ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
        Engine::Random::Reset();
        EXPECT_EQ(GameState.leftTurn, c.leftOpens);
        EXPECT_EQ(GameState.rightTurn, !c.leftOpens);
        EXPECT_EQ(GameState.demoStarter, c.leftOpens ? 1 : 2);
        EXPECT_EQ(rig.level.arrowTargetAngle,
                  c.leftOpens ? GameConstants::leftTurnArrowAngle : GameConstants::rightTurnArrowAngle);
        EXPECT_EQ(rig.level.arrowStartAngle, c.leftOpens ? 0 : 360);
        EXPECT_EQ(rig.gui.LeftPlayerNameText->text, c.leftName);
        EXPECT_EQ(rig.gui.RightPlayerNameText->text, c.rightName);
        EXPECT_EQ(rig.gui.rightPlayerNameAnimator->GetNode().ActiveSelf(), !c.rightLabelHidden);
        EXPECT_EQ(rig.gui.leftPlayerNameAnimator->GetNode().ActiveSelf(), !c.leftLabelHidden);
        EXPECT_EQ(rig.gui.rightPlayerCardsAnimator->GetNode().ActiveSelf(), !c.rightLabelHidden);
        EXPECT_EQ(rig.gui.leftPlayerCardsAnimator->GetNode().ActiveSelf(), !c.leftLabelHidden);
        PlayersManager& players = rig.d.GetGame().Players();
        const bool rightBanner =
            players.rightPlayerFlagKnightGO->ActiveSelf() || players.rightPlayerFlagSkeletonGO->ActiveSelf();
        EXPECT_EQ(rightBanner, !c.rightLabelHidden);
    }
}

// Every rematch opens on the other side than the one before, whatever the outcome; a
// demoStarter of neither side falls back on a draw that opens on the right above 0.5. A battle
// rematch sounds its horn once the in-game screen is in, not at the dark midpoint.
TEST(MatchFlowTest, RematchesAlternateTheOpeningSide) {
    for (const bool fromFinish : {false, true}) {
        SCOPED_TRACE(fromFinish ? "rematch from the finish screen" : "rematch from the pause menu");
        Game::ResetStaticRecords();
        ShortRules();
        MatchRig rig;
        rig.ToRules(false, 1);
        ScriptFloats(0.7f);
        ASSERT_TRUE(rig.TapStart());
        ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
        Engine::Random::Reset();
        bool left = GameState.leftTurn;
        ASSERT_TRUE(left);
        Engine::Trace::enabled = true;
        const std::string horn = SoundEntry(AudioManager::Instance()->UIStartGameCountdownFinishedAClip);
        for (int rematch = 0; rematch < 3; ++rematch) {
            SCOPED_TRACE(rematch);
            if (fromFinish) {
                GameState.leftWon = rematch == 1;
                rig.d.GetGame().Manager().FinishGame();
                ASSERT_TRUE(rig.Settle(MenuScreen::finishMenu));
                ASSERT_TRUE(rig.d.Tap("Rematch Button"));
            } else {
                rig.Pause();
                ASSERT_TRUE(rig.d.Tap("Restart Button"));
            }
            const int horns = TraceCount(horn);
            ASSERT_TRUE(rig.d.RunUntil([&] { return rig.d.Fader().FadeInActive(); }, 30));
            EXPECT_EQ(TraceCount(horn), horns);
            ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
            EXPECT_EQ(TraceCount(horn), horns + 1);
            EXPECT_EQ(rig.level.arrowStartAngle, left ? 360 : 0);
            EXPECT_EQ(GameState.leftTurn, !left);
            EXPECT_EQ(GameState.demoStarter, left ? 2 : 1);
            EXPECT_TRUE(GameState.matchRunning);
            EXPECT_EQ(rig.gui.playMenuAnimator->speed, 1);
            left = GameState.leftTurn;
        }
        // A rematch with no side recorded draws: above 0.5 the right side opens.
        GameState.demoStarter = 0;
        rig.Pause();
        ScriptFloats(0.7f);
        ASSERT_TRUE(rig.d.Tap("Restart Button"));
        ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
        Engine::Random::Reset();
        EXPECT_TRUE(GameState.rightTurn);
    }
}

// ---- The field in place ----

// The field takes picks only once it has slid in, and then rests in the middle of the view,
// where the cards are laid out: a tap on a card's drawn face picks that card.
TEST(MatchFlowTest, ACardTappedWhereItIsDrawnIsPickedOnceTheFieldIsIn) {
    ShortRules();
    MatchRig rig;
    rig.ToRules(false, 0);
    ScriptFloats(0.7f);  // the human, on the left, opens
    ASSERT_TRUE(rig.TapStart());
    ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
    Engine::Random::Reset();
    ASSERT_TRUE(rig.d.RunUntil([&] { return rig.HumanPicks(); }, 300));
    EXPECT_TRUE(rig.gui.playMenuAnimator->IsInState("Shown"));
    const Engine::Vec3 field = rig.level.playCardParent->WorldPosition();
    EXPECT_EQ(field.x, 0);
    EXPECT_EQ(field.y, 0);
    const int id = rig.FaceDown(-1, -1, true);
    ASSERT_GE(id, 0);
    const PlayCard& card = *rig.level.cardObjects[static_cast<std::size_t>(id)]->GetComponent<PlayCard>();
    const Engine::Vec3 drawn = card.backSideRenderer->GetNode().WorldPosition();
    rig.d.TapAt({drawn.x, drawn.y});
    EXPECT_EQ(rig.level.firstCard, id);
}

// ---- Pause and resume ----

struct PhaseCase {
    const char* name;
    int previewIndex;
    int mode;
    // Plays on from the first open pick until the phase holds; false if it never came.
    bool (*reach)(MatchRig&);
};

bool Within(MatchRig& r, bool (*holds)(MatchRig&), int frames = 30 * 60) {
    for (int i = 0; i < frames; ++i) {
        if (holds(r)) return true;
        if (r.HumanPicks()) {
            r.HumanTurn(false);
            continue;
        }
        r.d.Step();
    }
    return false;
}

// Each phase is looked for from the start of the match (a preview or the arrow run before
// the first pick), or played towards by missing every human pick.
const PhaseCase kPhases[] = {
    {"preview", 2, 0,
     [](MatchRig& r) { return r.d.RunUntil([&] { return r.level.previewTimer.active; }, 300); }},
    {"arrow swing", 0, 0,
     [](MatchRig& r) { return r.d.RunUntil([&] { return r.level.arrowTimer.active; }, 300); }},
    {"one card picked", 0, 0,
     [](MatchRig& r) {
         if (!r.d.RunUntil([&] { return r.HumanPicks(); }, 300)) return false;
         r.TapCard(r.FaceDown(-1, -1, true));
         return r.level.firstCard >= 0 && r.level.PickOpen();
     }},
    {"pair on show", 0, 0,
     [](MatchRig& r) {
         if (!r.d.RunUntil([&] { return r.HumanPicks(); }, 300)) return false;
         r.HumanTurn(true);
         return r.d.RunUntil([&] { return r.level.matchTimer.active; }, 60);
     }},
    {"miss on show", 0, 0,
     [](MatchRig& r) {
         if (!r.d.RunUntil([&] { return r.HumanPicks(); }, 300)) return false;
         r.HumanTurn(false);
         return r.d.RunUntil([&] { return r.level.missTimer.active; }, 60);
     }},
    {"AI thinking", 0, 0,
     [](MatchRig& r) { return Within(r, [](MatchRig& m) { return m.level.aiThinkTimer.active; }); }},
    {"final fight", 0, 1,
     [](MatchRig& r) {
         return Within(
             r, [](MatchRig& m) { return m.level.fightTimer.active && m.level.fightEndsMatch; }, 30 * 60 * 5);
     }},
};

// The field takes picks after a resume exactly where it did before the pause: only while a
// human pick is open, never in the preview, the arrow's swing, a pair or miss on show, the
// AI's thinking or a fight. The match then plays on to its end.
TEST(MatchFlowTest, PauseAndResumeInEveryPhaseKeepTheFieldsState) {
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        ShortRules(c.previewIndex);
        MatchRig rig;
        rig.ToRules(false, c.mode);
        ScriptFloats(0.7f);  // the human's left side opens
        ASSERT_TRUE(rig.TapStart());
        ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
        Engine::Random::Reset();
        ASSERT_TRUE(c.reach(rig));
        const bool active = GameState.playFieldActive;
        rig.Pause();
        EXPECT_TRUE(GameState.paused);
        EXPECT_FALSE(GameState.playFieldActive);
        EXPECT_EQ(rig.gui.playMenuAnimator->speed, 0);
        rig.d.Step(45);  // nothing runs while paused
        ASSERT_TRUE(rig.d.Tap("Resume Button"));
        ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
        EXPECT_FALSE(GameState.paused);
        EXPECT_EQ(GameState.playFieldActive, active);
        EXPECT_EQ(rig.gui.playMenuAnimator->speed, 1);
        EXPECT_TRUE(Within(
            rig, [](MatchRig&) { return GameState.matchOver; }, 30 * 60 * 10));
    }
}

// Losing the focus pauses only a running, unpaused match on the in-game screen.
TEST(MatchFlowTest, FocusLossPausesOnlyARunningMatch) {
    ShortRules();
    MatchRig rig;
    rig.StartAndPlay(false, 0);
    rig.d.Focus(false);
    rig.d.Focus(true);
    ASSERT_TRUE(rig.Settle(MenuScreen::pauseMenu));
    const int clicks = rig.d.GetGame().AdClient()->log.Count("HideBanner");  // unchanged below
    rig.d.Focus(false);                                                      // on the pause menu
    rig.d.Focus(true);
    rig.d.Step(30);
    EXPECT_TRUE(rig.Settled(MenuScreen::pauseMenu));
    ASSERT_TRUE(rig.d.Tap("Resume Button"));
    rig.d.Focus(false);  // during the transition
    rig.d.Focus(true);
    ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
    EXPECT_FALSE(GameState.paused);
    EXPECT_EQ(rig.d.GetGame().AdClient()->log.Count("HideBanner"), clicks);
}

// ---- The back keys ----

struct BackKeyCase {
    const char* name;
    MenuScreen from;
    MenuScreen reached;
};

TEST(MatchFlowTest, BackKeysOfTheMatchScreens) {
    const BackKeyCase cases[] = {
        {"in the match: pause", MenuScreen::inGameMenu, MenuScreen::pauseMenu},
        {"on the pause menu: resume", MenuScreen::pauseMenu, MenuScreen::inGameMenu},
        {"on the finish screen: quit", MenuScreen::finishMenu, MenuScreen::mainMenu},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        ShortRules();
        MatchRig rig;
        rig.StartAndPlay(false, 0);
        if (c.from == MenuScreen::pauseMenu) rig.Pause();
        if (c.from == MenuScreen::finishMenu) {
            rig.d.GetGame().Manager().FinishGame();
            ASSERT_TRUE(rig.Settle(MenuScreen::finishMenu));
        }
        rig.d.Press(Engine::Key::Escape);
        EXPECT_TRUE(rig.Settle(c.reached));
        EXPECT_EQ(GameState.paused, c.reached == MenuScreen::pauseMenu);
    }
}

// ---- Leaving a match ----

// The play field's slide-in with its end event at `seconds`.
Engine::ControllerPtr WithSlideIn(const Engine::AnimatorController& from, float seconds) {
    auto c = std::make_shared<Engine::AnimatorController>(from);
    const int s = c->StateIndex("SlideIn");
    const Engine::Vec3 hidden{MenuPanel::hiddenOffset.x, MenuPanel::hiddenOffset.y, 0};
    c->states[static_cast<std::size_t>(s)].clip =
        Engine::ClipBuilder("PlayField Panel SlideIn", seconds)
            .Key("", Engine::TrackProperty::Position, 0, hidden)
            .Key("", Engine::TrackProperty::Position, seconds, Engine::Vec3{})
            .Event(seconds, "MenuInteractable")
            .Build();
    return c;
}

struct LeaveCase {
    const char* name;
    int mode;
    float slideIn;
    bool advert;
    bool fromFinish = false;  // a played-out match, its field slid away, else the pause menu
};

// The human finds a pair on every turn it is given until the finish screen is up.
void PlayToFinish(MatchRig& rig) {
    for (int i = 0; i < 30 * 60 * 5 && GameState.currentScreen != MenuScreen::finishMenu; ++i) {
        if (rig.HumanPicks())
            rig.HumanTurn(true);
        else
            rig.d.Step();
    }
    ASSERT_TRUE(rig.Settle(MenuScreen::finishMenu));
}

// However short the field's slide-in and however long an interstitial holds the way back,
// the attract match behind the main menu starts properly: its music, the HUD, the field in
// place and play begun once; two players and relax are off, and the idle countdown runs from
// the main menu's arrival.
TEST(MatchFlowTest, LeavingAMatchStartsTheAttractMatchBehindTheMainMenu) {
    const LeaveCase cases[] = {
        {"classic, short slide-in", 0, 0.2f, false},
        {"classic, long slide-in", 0, 0.8f, false},
        {"classic, short, advert", 0, 0.2f, true},
        {"classic, long, advert", 0, 0.8f, true},
        {"battle, short slide-in", 1, 0.2f, false},
        {"battle, long slide-in", 1, 0.8f, false},
        {"battle, short, advert", 1, 0.2f, true},
        {"battle, long, advert", 1, 0.8f, true},
        {"classic finished, short", 0, 0.2f, false, true},
        {"classic finished, long, advert", 0, 0.8f, true, true},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        ShortRules();
        MatchRig rig;
        Engine::Animator& field = *rig.gui.playMenuAnimator;
        field.SetController(WithSlideIn(*field.Controller(), c.slideIn));
        Testing::ScriptedAds ads(rig.gui);
        rig.gui.adMobManager = &ads;
        rig.d.Fader().adMobManager = &ads;
        if (c.fromFinish) {
            rig.ToRules(false, c.mode, true);  // one player, relax ticked
            ScriptFloats(0.7f);
            ASSERT_TRUE(rig.TapStart());
            ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
            Engine::Random::Reset();
            PlayToFinish(rig);
            ASSERT_TRUE(rig.d.RunUntil([&] { return field.IsInState("Hidden"); }, 60));
        } else {
            rig.StartAndPlay(true, c.mode);
            GameState.relaxMode = true;  // a tick left on from a single-player visit
        }
        ads.loaded = c.advert;
        GameState.lastInterstitialTime = -1000;
        if (!c.fromFinish) rig.Pause();
        Engine::Trace::enabled = true;
        ASSERT_TRUE(rig.d.Tap("Quit Button"));
        if (c.advert) {
            ASSERT_TRUE(rig.d.RunUntil([&] { return ads.showing; }, 30));
            rig.d.Step(90);  // the advert holds the dark screen
            EXPECT_NE(GameState.currentScreen, MenuScreen::mainMenu);
            EXPECT_EQ(rig.d.Fader().menuMainCanvasGrp->alpha, 0);
            EXPECT_EQ(TraceCount("trigger:PlayField Panel:Reset"), 0);  // not yet torn down
            ads.Close();
        }
        ASSERT_TRUE(rig.Settle(MenuScreen::mainMenu));
        EXPECT_TRUE(rig.gui.idleTimerActive);
        EXPECT_GT(rig.gui.idleTimeLeft, rig.gui.idleTimeout - 0.1f);
        EXPECT_EQ(ads.log.Count("ShowBanner"), 1);
        EXPECT_FALSE(GameState.twoPlayerMode);
        EXPECT_FALSE(GameState.relaxMode);
        EXPECT_TRUE(GameState.demoRunning);
        ASSERT_TRUE(
            rig.d.RunUntil([&] { return TraceCount("event:TopHUD Panel:MenuVisibleFinished") > 0; }, 150));
        rig.d.Step(60);
        EXPECT_EQ(TraceCount("event:TopHUD Panel:MenuVisibleFinished"), 1);
        EXPECT_TRUE(field.IsInState("Shown"));
        EXPECT_TRUE(rig.gui.inGameHUDTopMenuAnimator->IsInState("Shown"));
        EXPECT_EQ(AudioManager::Instance()->GetActualMusicId(), 10);
        EXPECT_TRUE(AudioManager::Instance()->musicASource->IsPlaying());
        EXPECT_EQ(GameState.leftPlayerType, PlayerType::ai);
        EXPECT_EQ(GameState.rightPlayerType, PlayerType::ai);
        EXPECT_GT(GameState.movesCount + static_cast<int>(rig.level.PickOpen()), 0);
    }
}

// ---- A whole match by clicks ----

// The human finds every pair it is given the turn for; the finish screen shows the match's own
// counts, the win is booked once, and after the quit request the stored records hold it.
TEST(MatchFlowTest, AMatchWonByClicksReachesTheFinishScreenAndTheStoredRecords) {
    ShortRules();
    MatchRig rig;
    rig.ToRules(false, 0);
    ScriptFloats(0.7f);
    ASSERT_TRUE(rig.TapStart());
    ASSERT_TRUE(rig.Settle(MenuScreen::inGameMenu));
    Engine::Random::Reset();
    PlayToFinish(rig);
    EXPECT_TRUE(GameState.leftWon);
    const GUIManager& g = rig.gui;
    EXPECT_EQ(g.finishWinLoseInfo->color, g.fontColorBlueMaterial);
    const struct {
        const Engine::Text* text;
        int value;
    } stats[] = {
        {g.statsPlayerLeftSuccessPairs, GameState.leftPairsFound},
        {g.statsPlayerRightSuccessPairs, GameState.rightPairsFound},
        {g.statsPlayerLeftMissedPairs, GameState.leftMisses},
        {g.statsPlayerRightMissedPairs, GameState.rightMisses},
        {g.statsPickedPairsTotal, GameState.movesCount},
        {g.statsRoundsTotal, GameState.roundNumber},
        {g.statsMissedTotal, GameState.leftMisses + GameState.rightMisses},
    };
    for (const auto& s : stats) EXPECT_EQ(s.text->text, std::to_string(s.value));
    EXPECT_EQ(GameState.leftPairsFound + GameState.rightPairsFound, 8);  // every pair of a 4x4 field
    EXPECT_GT(GameState.leftPairsFound, GameState.rightPairsFound);
    EXPECT_EQ(g.statsGameTimeTotal->text, rig.d.GetGame().Manager().GetGameTimeGUI());
    EXPECT_FALSE(g.statsPlayersAttackSuccessPairsRow->ActiveSelf());
    EXPECT_EQ(SaveMan.results4x4[0].GetValue(), 1);  // one classic win
    EXPECT_EQ(SaveMan.finishedMatches, 1);
    EXPECT_EQ(rig.d.LoggedEvents("singleplayer_win"), 1);

    ASSERT_TRUE(rig.d.Tap("Quit Button"));
    ASSERT_TRUE(rig.Settle(MenuScreen::mainMenu));

    // The quests menu shows the booked win: the first quest, one win of one, done.
    rig.gui.ShowQuestsMenu();
    ASSERT_TRUE(rig.Settle(MenuScreen::questsMenu));
    Engine::Node* list = rig.d.FindOnScreen("Quests List");
    ASSERT_TRUE(list && list->ChildCount() > 0);
    Engine::Node& first = list->Child(0);
    EXPECT_EQ(first.Find("Achievement Number")->GetComponent<Engine::Text>()->text, "I.");
    EXPECT_EQ(
        first.Find("Achievement Text/Progress Bar Full/Values/Current")->GetComponent<Engine::Text>()->text,
        "1");
    EXPECT_TRUE(first.Find("Card FP Icon")->ActiveSelf());
    rig.gui.BackToMainMenu();
    ASSERT_TRUE(rig.Settle(MenuScreen::mainMenu));
    Engine::Application::Quit();  // the window's close button; the app saves on it
    rig.d.GetGame().SaveOnExit();
    SaveMan.Reset();
    SaveMan.LoadAll(rig.d.Prefs());
    EXPECT_EQ(SaveMan.results4x4[0].GetValue(), 1);
    EXPECT_EQ(SaveMan.finishedMatches, 1);
}

}  // namespace
}  // namespace Varnholt
