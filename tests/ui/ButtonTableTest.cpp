// Every button of the button table, pressed by a real tap through the input manager: the
// hover picks its button by the exact object name on the shown screen and gives it its hover
// picture, the click reaches its handler once, a step button moves its own rule its own way,
// the screen it leads to is reached, the reset gives the image its normal picture back, and
// a tap on nothing after the release does nothing. A press held across a focus loss does
// not stick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {
using MenuScreen = GameConstants::MenuScreen;
using ButtonId = GameConstants::ButtonId;
using SpriteField = const Engine::Sprite* GUIManager::*;

constexpr const char* kClick = "UIClick";
constexpr const char* kStep = "UISliderClickBig";  // a rules step's own sound

// A rule of the rules pages as the saved record holds it; the character as 0 knight, 1 skeleton.
using RuleRead = int (*)();
const RuleRead kRules[] = {
    [] { return SaveMan.gameRulesBattleground; },
    [] { return SaveMan.gameRulesCards; },
    [] { return SaveMan.gameRulesGridSize; },
    [] { return SaveMan.gameRulesPreviewTime; },
    [] { return SaveMan.gameRulesPlayerSkin == GameConstants::CharacterSkin::skeleton ? 1 : 0; },
    [] { return SaveMan.gameRulesPlayerPosition; },
    [] { return SaveMan.gameRulesPlayerLives; },
    [] { return SaveMan.gameRulesAIDifficulty; },
    [] { return SaveMan.gameRulesMultiBattleground; },
    [] { return SaveMan.gameRulesMultiCards; },
    [] { return SaveMan.gameRulesMultiGridSize; },
    [] { return SaveMan.gameRulesMultiPreviewTime; },
    [] { return SaveMan.gameRulesMultiPlayerLives; },
};
enum Rule {
    kNoRule = -1,
    kBg,
    kCards,
    kSize,
    kPreview,
    kSkin,
    kSide,
    kLives,
    kAI,
    kMBg,
    kMCards,
    kMSize,
    kMPreview,
    kMLives
};

struct Row {
    const char* name;  // the object's name, exactly as the hover matches it
    MenuScreen on;
    ButtonId id;
    SpriteField hover;           // null: the picture is kept
    SpriteField normal;          // what the reset gives its image back; null: none of its own
    MenuScreen leadsTo;          // the screen the click ends on (the same one for a step button)
    const char* sound = kClick;  // what the click plays, once
    Rule rule = kNoRule;         // the rule a step button moves
    int step = 0, wrap = 0;      // its direction and wrap count (the character toggles: +1 of 2)
};

using G = GUIManager;
constexpr MenuScreen kMain = MenuScreen::mainMenu, kMode = MenuScreen::modeMenu,
                     kSingle1 = MenuScreen::singlePlayMenu1, kSingle2 = MenuScreen::singlePlayMenu2,
                     kMulti = MenuScreen::multiPlayMenu, kQuests = MenuScreen::questsMenu,
                     kSettings = MenuScreen::settingsMenu, kExit = MenuScreen::exitMenu,
                     kInGame = MenuScreen::inGameMenu, kPause = MenuScreen::pauseMenu,
                     kFinish = MenuScreen::finishMenu;

Row StepRow(const char* name, MenuScreen on, ButtonId id, Rule rule, int step, int wrap) {
    return {name, on, id, &G::buttonHoveredSprite1, &G::buttonNormalSprite1, on, kStep, rule, step, wrap};
}

// Every button of the table, in an order the fixture can walk: the menus, then a match with
// its pause and finish screens, the online corner, and last the confirmed exit.
// clang-format off
const Row kRows[] = {
    {"Singleplayer Button", kMain, ButtonId::Singleplayer, &G::buttonSquareBigHoveredSprite1,
     &G::buttonSquareBigNormalSprite1, kMode},
    {"Multiplayer Button", kMain, ButtonId::Multiplayer, &G::buttonSquareBigHoveredSprite2,
     &G::buttonSquareBigNormalSprite2, kMode},
    {"Quests Button", kMain, ButtonId::Quests, &G::buttonSquareBigHoveredSprite3, &G::buttonSquareBigNormalSprite3,
     kQuests},
    {"Options Button", kMain, ButtonId::Settings, &G::buttonSquareBigHoveredSprite1, &G::buttonSquareBigNormalSprite1,
     kSettings},
    {"Quit Button", kMain, ButtonId::Exit, &G::buttonSquareBigHoveredSprite2, &G::buttonSquareBigNormalSprite2, kExit},
    {"Classic Button", kMode, ButtonId::ModeClassic, &G::buttonHoveredSprite1, &G::buttonNormalSprite1, kSingle1},
    {"Battle Button", kMode, ButtonId::ModeBattle, &G::buttonHoveredSprite3, &G::buttonNormalSprite3, kSingle1},
    {"Relax Button", kMode, ButtonId::ModeRelax, nullptr, nullptr, kMode},
    {"BackToMain Button", kMode, ButtonId::BackToMain, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMain},
    {"SP1 Back Button", kSingle1, ButtonId::Singleplayer1Back, &G::buttonHoveredSprite2, &G::buttonNormalSprite2,
     kMode},
    {"SP1 Next Button", kSingle1, ButtonId::Singleplayer1Next, &G::buttonHoveredSprite3, &G::buttonNormalSprite3,
     kSingle2},
    StepRow("SP Battleground Prev Button", kSingle1, ButtonId::SingleplayerBackgroundPrev, kBg, -1, 7),
    StepRow("SP Battleground Next Button", kSingle1, ButtonId::SingleplayerBackgroundNext, kBg, +1, 7),
    StepRow("SP Card Theme Prev Button", kSingle1, ButtonId::SingleplayerCardsPrev, kCards, -1, 10),
    StepRow("SP Card Theme Next Button", kSingle1, ButtonId::SingleplayerCardsNext, kCards, +1, 10),
    StepRow("SP Field Size Prev Button", kSingle1, ButtonId::SingleplayerSizePrev, kSize, -1, 5),
    StepRow("SP Field Size Next Button", kSingle1, ButtonId::SingleplayerSizeNext, kSize, +1, 5),
    StepRow("SP Preview Time Prev Button", kSingle1, ButtonId::SingleplayerPreviewPrev, kPreview, -1, 5),
    StepRow("SP Preview Time Next Button", kSingle1, ButtonId::SingleplayerPreviewNext, kPreview, +1, 5),
    StepRow("SP Character Prev Button", kSingle2, ButtonId::SingleplayerCharacterPrev, kSkin, +1, 2),
    StepRow("SP Character Next Button", kSingle2, ButtonId::SingleplayerCharacterNext, kSkin, +1, 2),
    StepRow("SP Player Position Prev Button", kSingle2, ButtonId::SingleplayerPositionPrev, kSide, -1, 2),
    StepRow("SP Player Position Next Button", kSingle2, ButtonId::SingleplayerPositionNext, kSide, +1, 2),
    StepRow("SP Player Lives Prev Button", kSingle2, ButtonId::SingleplayerLivesPrev, kLives, -1, 5),
    StepRow("SP Player Lives Next Button", kSingle2, ButtonId::SingleplayerLivesNext, kLives, +1, 5),
    StepRow("SP AI Difficulty Prev Button", kSingle2, ButtonId::SingleplayerDifficultyPrev, kAI, -1, 3),
    StepRow("SP AI Difficulty Next Button", kSingle2, ButtonId::SingleplayerDifficultyNext, kAI, +1, 3),
    {"SP2 Back Button", kSingle2, ButtonId::Singleplayer2Back, &G::buttonHoveredSprite2, &G::buttonNormalSprite2,
     kSingle1},
    StepRow("MP1 Battleground Prev Button", kMulti, ButtonId::MultiplayerBackgroundPrev, kMBg, -1, 7),
    StepRow("MP1 Battleground Next Button", kMulti, ButtonId::MultiplayerBackgroundNext, kMBg, +1, 7),
    StepRow("MP1 Card Theme Prev Button", kMulti, ButtonId::MultiplayerCardsPrev, kMCards, -1, 10),
    StepRow("MP1 Card Theme Next Button", kMulti, ButtonId::MultiplayerCardsNext, kMCards, +1, 10),
    StepRow("MP1 Field Size Prev Button", kMulti, ButtonId::MultiplayerSizePrev, kMSize, -1, 5),
    StepRow("MP1 Field Size Next Button", kMulti, ButtonId::MultiplayerSizeNext, kMSize, +1, 5),
    StepRow("MP1 Preview Time Prev Button", kMulti, ButtonId::MultiplayerPreviewPrev, kMPreview, -1, 4),
    StepRow("MP1 Preview Time Next Button", kMulti, ButtonId::MultiplayerPreviewNext, kMPreview, +1, 4),
    StepRow("MP1 Player Lives Prev Button", kMulti, ButtonId::MultiplayerLivesPrev, kMLives, -1, 5),
    StepRow("MP1 Player Lives Next Button", kMulti, ButtonId::MultiplayerLivesNext, kMLives, +1, 5),
    {"MP1 Back Button", kMulti, ButtonId::MultiplayerBack, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMode},
    {"QuestsNextPage Button", kQuests, ButtonId::QuestsNextPage, &G::buttonHoveredSprite3, &G::buttonNormalSprite3,
     kQuests},
    {"QuestsPrevPage Button", kQuests, ButtonId::QuestsPrevPage, &G::buttonHoveredSprite2, &G::buttonNormalSprite2,
     kQuests},
    {"BackToMain Button", kQuests, ButtonId::BackToMain, &G::buttonHoveredSprite1, &G::buttonNormalSprite1, kMain},
    {"BackToMain Button", kSettings, ButtonId::BackToMain, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMain},
    {"No Button", kExit, ButtonId::ExitNo, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMain},
    {"MP1 Start Button", kMulti, ButtonId::MultiplayerGameStart, &G::buttonHoveredSprite3, &G::buttonNormalSprite3,
     kInGame},
    {"InGame Pause Button", kInGame, ButtonId::InGamePause, &G::buttonSquareSmallHoveredSprite1,
     &G::buttonSquareSmallNormalSprite1, kPause},
    {"Resume Button", kPause, ButtonId::PauseResume, &G::buttonHoveredSprite3, &G::buttonNormalSprite3, kInGame},
    {"Restart Button", kPause, ButtonId::PauseRestart, &G::buttonHoveredSprite1, &G::buttonNormalSprite1, kInGame},
    {"Quit Button", kPause, ButtonId::PauseQuit, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMain},
    {"SP2 Start Button", kSingle2, ButtonId::Singleplayer2GameStart, &G::buttonHoveredSprite3,
     &G::buttonNormalSprite3, kInGame},
    {"Rematch Button", kFinish, ButtonId::FinishRestart, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kInGame},
    {"Quit Button", kFinish, ButtonId::FinishQuit, &G::buttonHoveredSprite3, &G::buttonNormalSprite3, kMain},
    {"GPGS Login Button", kMain, ButtonId::UserLogin, &G::buttonSquareBigHoveredSprite1,
     &G::buttonSquareBigNormalSprite1, kMain},
    {"GPGS Achievements Button", kMain, ButtonId::GPGSAchievements, &G::buttonHoveredSprite1, &G::buttonNormalSprite1,
     kMain},
    {"GPGS Logout Button", kMain, ButtonId::UserLogout, &G::buttonHoveredSprite2, &G::buttonNormalSprite2, kMain},
    {"Yes Button", kExit, ButtonId::ExitYes, &G::buttonHoveredSprite3, &G::buttonNormalSprite3, kExit},
};
// clang-format on

// The menus form past its intro, as the logo intro leaves it: the attract match of two AI
// sides behind the overlay, its field slid in.
class ButtonTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Step();
        gui().PrepareDemoMode();
        gui().StartDemoModeFirstStart();
        driver.RunUntil([this] { return !gui().firstSlideIn; }, 300);
        Engine::Trace::enabled = true;
    }
    GUIManager& gui() { return driver.Gui(); }
    // Brings up a screen the way its handlers do, through the ones before it, and waits
    // until its fade-in has ended.
    void Open(MenuScreen screen) {
        if (Settled(screen)) return;
        const MenuScreen now = GameState.currentScreen;
        switch (screen) {
            case kMain:
                if (now == kInGame) Open(kPause);
                if (GameState.currentScreen == kPause || GameState.currentScreen == kFinish)
                    gui().QuitToMainButton();
                else
                    gui().ShowMainMenu();
                break;
            case kInGame:
                if (now == kPause) {
                    gui().ResumeButton();
                } else {
                    Open(kMain);
                    gui().StartButton(true);
                }
                break;
            case kPause:
                Open(kInGame);
                gui().PauseButton();
                break;
            case kFinish:
                Open(kInGame);
                driver.GetGame().Manager().FinishGame();
                break;
            default:
                if (now != kMain) Open(kMain);
                if (screen == kMode) gui().ShowSingleplayerModeMenu();
                if (screen == kSingle1) gui().ShowSingleplayerMenu1();
                if (screen == kSingle2) gui().ShowSingleplayerMenu2();
                if (screen == kMulti) gui().ShowMultiplayerMenu();
                if (screen == kQuests) gui().ShowQuestsMenu();
                if (screen == kSettings) gui().ShowSettingsMenu();
                if (screen == kExit) gui().ShowExitAppMenuButton();
                break;
        }
        ASSERT_TRUE(driver.RunUntil([&] { return Settled(screen); }, 150)) << static_cast<int>(screen);
    }
    bool Settled(MenuScreen screen) {
        return GameState.currentScreen == screen && !driver.Fader().FadeOutActive() && !driver.Fader().FadeInActive();
    }
    Engine::Vec2 ScreenPoint(const Engine::Node& n) {
        const Engine::Vec3 w = n.WorldPosition();
        return Engine::FindView(driver.GetGame().GetScene().Root()).WorldToScreen({w.x, w.y});
    }
    // A point of the view with nothing under it that a tap could hit.
    Engine::Vec2 EmptyPoint() {
        Engine::Node& root = driver.GetGame().GetScene().Root();
        const Engine::CameraView view = Engine::FindView(root);
        for (float fy = -0.9f; fy <= 0.9f; fy += 0.1f)
            for (float fx = -0.9f; fx <= 0.9f; fx += 0.1f) {
                const Engine::Vec2 w{view.center.x + fx * view.HalfWidth(),
                                     view.center.y + fy * view.halfHeight};
                if (!Engine::QueryPoint(root, w)) return w;
            }
        ADD_FAILURE() << "no empty point on the screen";
        return view.center;
    }
    static std::vector<int> Rules() {
        std::vector<int> v;
        for (RuleRead read : kRules) v.push_back(read());
        return v;
    }
    static int Clicks() { return Testing::SoundsPlayed(kClick) + Testing::SoundsPlayed(kStep); }

    Testing::MenuDriver driver;
};

TEST_F(ButtonTableTest, EachButtonIsHoveredByNameAndItsClickLeadsOnOnce) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name + std::string(" on ") + std::to_string(static_cast<int>(r.on)));
        Open(r.on);
        ASSERT_FALSE(HasFatalFailure());
        Engine::Node* button = driver.FindOnScreen(r.name);
        ASSERT_NE(button, nullptr);
        // The online corner shows one of its buttons at a time, the match its pause button
        // once its panel is in; the achievements open only for a signed-in player.
        ASSERT_TRUE(driver.RunUntil([&] { return button->ActiveInHierarchy(); }, 90));
        if (r.id == ButtonId::GPGSAchievements) {
            ASSERT_TRUE(driver.RunUntil([&] { return gui().GPGSLogoutButtons->ActiveSelf(); }, 90));
        }
        auto* image = button->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        const Engine::Sprite* before = image->sprite;
        const int plays = Testing::SoundsPlayed(r.sound);
        const std::vector<int> rules = Rules();

        driver.Backend().InjectTouchDown(ScreenPoint(*button));
        driver.Step();
        EXPECT_EQ(image->sprite, r.hover ? gui().*r.hover : before);
        // The click acted once: one sound, whether the router or the handler played it.
        EXPECT_EQ(Testing::SoundsPlayed(r.sound), plays + 1);
        driver.Backend().InjectTouchUp(ScreenPoint(*button));
        driver.Step();
        if (r.id == ButtonId::ExitYes) {
            EXPECT_TRUE(driver.RunUntil([] { return Engine::Application::quitRequested; }, 120));
            gui().ClearHoveredSelectedButtonsAndSliders();  // nothing after it resets the screen
        } else {
            ASSERT_TRUE(driver.RunUntil([&] { return Settled(r.leadsTo); }, 150));
        }
        EXPECT_EQ(Testing::SoundsPlayed(r.sound), plays + 1);
        // The reset gives each image its own normal picture.
        EXPECT_EQ(image->sprite, r.normal ? gui().*r.normal : before);
        // A step button moves its own rule, one step its way round; every other rule stays.
        std::vector<int> moved = rules;
        if (r.rule != kNoRule) {
            int& v = moved[static_cast<std::size_t>(r.rule)];
            v = ((v + r.step) % r.wrap + r.wrap) % r.wrap;
        }
        EXPECT_EQ(Rules(), moved);
        if (r.id == ButtonId::ExitYes) continue;

        // After the release a tap on nothing changes nothing: no click, no rule, no screen.
        const int clicks = Clicks();
        driver.TapAt(EmptyPoint());
        driver.Step(3);
        EXPECT_EQ(Clicks(), clicks);
        EXPECT_EQ(Rules(), moved);
        EXPECT_TRUE(Settled(r.leadsTo));
        EXPECT_EQ(gui().buttonSelected, ButtonId::None);
    }
}

TEST_F(ButtonTableTest, AButtonIsNotTakenOnAnotherScreenNorDuringATransition) {
    Open(kMain);
    Engine::Node* quests = driver.FindOnScreen("Quests Button");
    ASSERT_NE(quests, nullptr);
    const Engine::Vec2 at = ScreenPoint(*quests);
    // During the fade to the settings screen the main menu is still drawn, but no button
    // takes the tap.
    gui().ShowSettingsMenu();
    driver.Step();
    ASSERT_EQ(GameState.currentScreen, MenuScreen::loading);
    driver.Backend().InjectTouchDown(at);
    driver.Step();
    EXPECT_EQ(gui().buttonSelected, ButtonId::None);
    driver.Backend().InjectTouchUp(at);
    ASSERT_TRUE(driver.RunUntil([&] { return Settled(kSettings); }, 60));
    // On the settings screen the same point is no quests button.
    driver.Backend().InjectTouchDown(at);
    driver.Step();
    EXPECT_NE(gui().buttonSelected, ButtonId::Quests);
    driver.Backend().InjectTouchUp(at);
    driver.Step();
    EXPECT_EQ(GameState.currentScreen, kSettings);
}

// A finger held on a slider when the window loses the focus is let go: after the focus
// comes back, the next tap clicks the button under it instead of dragging the slider.
TEST_F(ButtonTableTest, APressHeldAcrossAFocusLossDoesNotStick) {
    Open(kSettings);
    Engine::Node* handle = driver.FindOnScreen("SoundHandle");
    ASSERT_NE(handle, nullptr);
    driver.Backend().InjectTouchDown(ScreenPoint(*handle));
    driver.Step();
    ASSERT_TRUE(gui().startDragSlider);
    driver.Focus(false);
    driver.Focus(true);
    EXPECT_FALSE(gui().startDragSlider);
    EXPECT_FALSE(gui().startButtonPress);
    const float volume = SaveMan.soundVolume;
    ASSERT_TRUE(driver.Tap("BackToMain Button"));
    EXPECT_TRUE(driver.RunUntil([&] { return Settled(kMain); }, 60));
    EXPECT_FLOAT_EQ(SaveMan.soundVolume, volume);
}

}  // namespace
}  // namespace Varnholt
