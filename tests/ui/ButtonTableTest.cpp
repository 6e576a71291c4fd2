// Every button a player can reach outside a match, pressed by a real tap through the input
// manager: the hover picks its button by the exact object name on the shown screen and gives
// it its hover picture, the click reaches its handler once, and the screen it leads to is
// reached. A press held across a focus loss does not stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Camera.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {
using MenuScreen = GameConstants::MenuScreen;
using ButtonId = GameConstants::ButtonId;
using SpriteField = const Engine::Sprite* GUIManager::*;

constexpr const char* kClick = "UIClick";
constexpr const char* kStep = "UISliderClickBig";  // a rules step's own sound

struct Row {
    const char* name;         // the object's name, exactly as the hover matches it
    std::function<void(GUIManager&)> open;  // brings up the screen the button lives on
    MenuScreen on;
    ButtonId id;
    SpriteField hover;        // null: the picture is kept
    MenuScreen leadsTo;       // the screen the click ends on (the same one for a step button)
    const char* sound = kClick;  // what the click plays, once
};

void Main(GUIManager& g) { g.ShowMainMenu(); }
void Mode(GUIManager& g) { g.ShowSingleplayerModeMenu(); }
void Single1(GUIManager& g) { g.ShowSingleplayerMenu1(); }
void Single2(GUIManager& g) { g.ShowSingleplayerMenu2(); }
void Multi(GUIManager& g) { g.ShowMultiplayerMenu(); }
void Quests(GUIManager& g) { g.ShowQuestsMenu(); }
void Settings(GUIManager& g) { g.ShowSettingsMenu(); }
void Exit(GUIManager& g) { g.ShowExitAppMenuButton(); }

using G = GUIManager;
constexpr MenuScreen kMain = MenuScreen::mainMenu, kMode = MenuScreen::modeMenu,
                     kSingle1 = MenuScreen::singlePlayMenu1, kSingle2 = MenuScreen::singlePlayMenu2,
                     kMulti = MenuScreen::multiPlayMenu, kQuests = MenuScreen::questsMenu,
                     kSettings = MenuScreen::settingsMenu, kExit = MenuScreen::exitMenu;

const Row kRows[] = {
    {"Singleplayer Button", Main, kMain, ButtonId::Singleplayer, &G::buttonSquareBigHoveredSprite1, kMode},
    {"Multiplayer Button", Main, kMain, ButtonId::Multiplayer, &G::buttonSquareBigHoveredSprite2, kMode},
    {"Quests Button", Main, kMain, ButtonId::Quests, &G::buttonSquareBigHoveredSprite3, kQuests},
    {"Options Button", Main, kMain, ButtonId::Settings, &G::buttonSquareBigHoveredSprite1, kSettings},
    {"Quit Button", Main, kMain, ButtonId::Exit, &G::buttonSquareBigHoveredSprite2, kExit},
    {"Classic Button", Mode, kMode, ButtonId::ModeClassic, &G::buttonHoveredSprite1, kSingle1},
    {"Battle Button", Mode, kMode, ButtonId::ModeBattle, &G::buttonHoveredSprite3, kSingle1},
    {"Relax Button", Mode, kMode, ButtonId::ModeRelax, nullptr, kMode},
    {"BackToMain Button", Mode, kMode, ButtonId::BackToMain, &G::buttonHoveredSprite2, kMain},
    {"SP1 Back Button", Single1, kSingle1, ButtonId::Singleplayer1Back, &G::buttonHoveredSprite2, kMode},
    {"SP1 Next Button", Single1, kSingle1, ButtonId::Singleplayer1Next, &G::buttonHoveredSprite3, kSingle2},
    {"SP Battleground Next Button", Single1, kSingle1, ButtonId::SingleplayerBackgroundNext, &G::buttonHoveredSprite1,
     kSingle1, kStep},
    {"SP Field Size Prev Button", Single1, kSingle1, ButtonId::SingleplayerSizePrev, &G::buttonHoveredSprite1,
     kSingle1, kStep},
    {"SP2 Back Button", Single2, kSingle2, ButtonId::Singleplayer2Back, &G::buttonHoveredSprite2, kSingle1},
    {"SP Player Position Prev Button", Single2, kSingle2, ButtonId::SingleplayerPositionPrev,
     &G::buttonHoveredSprite1, kSingle2, kStep},
    {"SP AI Difficulty Next Button", Single2, kSingle2, ButtonId::SingleplayerDifficultyNext, &G::buttonHoveredSprite1,
     kSingle2, kStep},
    {"MP1 Back Button", Multi, kMulti, ButtonId::MultiplayerBack, &G::buttonHoveredSprite2, kMode},
    {"MP1 Player Lives Next Button", Multi, kMulti, ButtonId::MultiplayerLivesNext, &G::buttonHoveredSprite1, kMulti, kStep},
    {"QuestsNextPage Button", Quests, kQuests, ButtonId::QuestsNextPage, &G::buttonHoveredSprite3, kQuests},
    {"QuestsPrevPage Button", Quests, kQuests, ButtonId::QuestsPrevPage, &G::buttonHoveredSprite2, kQuests},
    {"BackToMain Button", Quests, kQuests, ButtonId::BackToMain, &G::buttonHoveredSprite1, kMain},
    {"BackToMain Button", Settings, kSettings, ButtonId::BackToMain, &G::buttonHoveredSprite2, kMain},
    {"No Button", Exit, kExit, ButtonId::ExitNo, &G::buttonHoveredSprite2, kMain},
};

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
    // Opens a screen and waits until its fade-in has ended.
    void Open(const std::function<void(GUIManager&)>& open, MenuScreen screen) {
        if (GameState.currentScreen == screen) return;
        if (screen != kMain && GameState.currentScreen != kMain) Open(Main, kMain);
        open(gui());
        ASSERT_TRUE(driver.RunUntil([&] { return Settled(screen); }, 60)) << static_cast<int>(screen);
    }
    bool Settled(MenuScreen screen) {
        return GameState.currentScreen == screen && !driver.Fader().FadeOutActive() && !driver.Fader().FadeInActive();
    }
    Engine::Vec2 ScreenPoint(const Engine::Node& n) {
        const Engine::Vec3 w = n.WorldPosition();
        return Engine::FindView(driver.GetGame().GetScene().Root()).WorldToScreen({w.x, w.y});
    }

    Testing::MenuDriver driver;
};

TEST_F(ButtonTableTest, EachButtonIsHoveredByNameAndItsClickLeadsOnOnce) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name + std::string(" on ") + std::to_string(static_cast<int>(r.on)));
        Open(r.open, r.on);
        Engine::Node* button = driver.FindOnScreen(r.name);
        ASSERT_NE(button, nullptr);
        auto* image = button->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        const Engine::Sprite* before = image->sprite;
        const int plays = Testing::SoundsPlayed(r.sound);

        driver.Backend().InjectTouchDown(ScreenPoint(*button));
        driver.Step();
        EXPECT_EQ(image->sprite, r.hover ? gui().*r.hover : before);
        // The click acted once: one sound, whether the router or the handler played it.
        EXPECT_EQ(Testing::SoundsPlayed(r.sound), plays + 1);
        driver.Backend().InjectTouchUp(ScreenPoint(*button));
        driver.Step();
        ASSERT_TRUE(driver.RunUntil([&] { return Settled(r.leadsTo); }, 60));
        EXPECT_EQ(Testing::SoundsPlayed(r.sound), plays + 1);
    }
}

TEST_F(ButtonTableTest, AButtonIsNotTakenOnAnotherScreenNorDuringATransition) {
    Open(Main, kMain);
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
    Open(Settings, kSettings);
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
