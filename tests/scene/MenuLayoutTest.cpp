// The menus form's scene: the layer order the drawing relies on, every screen wired, the
// objects the click routing looks for by name, and a start that is never stuck behind the
// black sheet.
#include "scene/MenuLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;

std::vector<std::string> ChildNames(const Engine::Node& n) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n.ChildCount(); ++i) names.push_back(n.Child(i).Name());
    return names;
}

int IndexOf(const Engine::Node& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == name) return static_cast<int>(i);
    return -1;
}

// Bottom to top: the HUD layer, the dim, the twelve screens, the logo intro with the dark
// ground both intros show on, the company intro, the full-screen fade last; the
// menus' node starts before the level's, so its scene start runs first.
TEST(MenuLayoutTest, LayersFromTheHudToTheFullScreenFade) {
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    Engine::Node& root = game.GetScene().Root();
    const Engine::Node& gui = *root.Find("GUI");
    EXPECT_LT(IndexOf(root, "GUI"), IndexOf(root, "LevelManager"));
    EXPECT_EQ(ChildNames(gui),
              (std::vector<std::string>{"HUD", "Dim", "InGame Screen", "Main Screen", "Mode Screen",
                                        "Single1 Screen", "Single2 Screen", "Multi Screen", "Quests Screen",
                                        "Settings Screen", "Pause Screen", "Finish Screen", "Exit Screen",
                                        "Demo Screen", "Intro Logos", "Intro Company", "Fade"}));
    ScreenFader& fader = *game.Fader();
    for (MenuScreen s : {MenuScreen::demoMenu, MenuScreen::mainMenu, MenuScreen::singlePlayMenu1,
                         MenuScreen::singlePlayMenu2, MenuScreen::multiPlayMenu, MenuScreen::questsMenu,
                         MenuScreen::modeMenu, MenuScreen::pauseMenu, MenuScreen::finishMenu,
                         MenuScreen::settingsMenu, MenuScreen::exitMenu, MenuScreen::inGameMenu}) {
        SCOPED_TRACE(ToInt(s));
        Engine::Node* screen = fader.ScreenObject(s);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Parent(), &gui);
        EXPECT_FALSE(screen->ActiveSelf());
        EXPECT_EQ(screen->GetComponent<Engine::CanvasGroup>(), fader.ScreenCanvasGroup(s));
        EXPECT_EQ(fader.ScreenCanvasGroup(s)->alpha, 0);
    }
    EXPECT_EQ(fader.MissingReferences(), "");
    EXPECT_EQ(&fader.FadeImgBetween->GetNode(), gui.Find("Dim"));
    EXPECT_EQ(&fader.FadeImgOverAll->GetNode(), gui.Find("Fade"));
}

// The full-screen sheet is black from creation on and nothing but the quit fade uses it, so
// it must never cover the game at start.
TEST(MenuLayoutTest, StartIsNeverBehindTheBlackSheet) {
    Testing::MenuDriver driver;
    Engine::Node& fade = driver.Fader().FadeImgOverAll->GetNode();
    for (int i = 0; i < 300; ++i) {
        driver.Step();
        ASSERT_FALSE(fade.ActiveInHierarchy()) << "frame " << i;
    }
    EXPECT_EQ(driver.Fader().FadeImgOverAll->color, (Engine::Color{0, 0, 0, 1}));
}

// Every row resolves under its screen and its widget is the one the menus write to.
TEST(MenuLayoutTest, EveryRowResolvesToTheWidgetItWires) {
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    GUIManager& gui = *game.Menus();
    for (const MenuRow& row : MenuLayout::Rows()) {
        SCOPED_TRACE(std::string(row.name));
        Engine::Node* screen = game.Fader()->ScreenObject(row.screen);
        ASSERT_NE(screen, nullptr);
        Engine::Node* found = nullptr;
        screen->Walk([&](Engine::Node& n) {
            if (!found && n.Name() == row.name) found = &n;
        });
        ASSERT_NE(found, nullptr);
        if (row.kind == MenuRow::Kind::button) {
            EXPECT_EQ(found->Tag(), GameConstants::tagButton);
            EXPECT_NE(found->GetComponent<Engine::HitBox>(), nullptr);
        }
        const Engine::Node* textNode = row.kind == MenuRow::Kind::button ? found->Find("Label") : found;
        if (row.text) {
            EXPECT_EQ(gui.*row.text, textNode->GetComponent<Engine::Text>());
        }
        if (row.image) {
            EXPECT_EQ(gui.*row.image, found->GetComponent<Engine::Image>());
        }
        if (row.node) {
            EXPECT_EQ(gui.*row.node, found);
        }
    }
    for (Engine::Image* icon : gui.dlcIconsImages) EXPECT_NE(icon, nullptr);
    ASSERT_NE(gui.GPGSUserName, nullptr);
    EXPECT_NE(gui.GPGSUserName->GetComponent<Engine::Text>(), nullptr);
}

// The button objects the click routing looks up, by screen and exact name.
TEST(MenuLayoutTest, ButtonsCarryTheNamesTheClicksLookFor) {
    struct Case {
        MenuScreen screen;
        const char* name;
    };
    const Case cases[] = {
        {MenuScreen::mainMenu, "Singleplayer Button"},
        {MenuScreen::mainMenu, "Multiplayer Button"},
        {MenuScreen::mainMenu, "Quests Button"},
        {MenuScreen::mainMenu, "Options Button"},
        {MenuScreen::mainMenu, "Quit Button"},
        {MenuScreen::mainMenu, "GPGS Login Button"},
        {MenuScreen::mainMenu, "GPGS Logout Button"},
        {MenuScreen::mainMenu, "GPGS Achievements Button"},
        {MenuScreen::modeMenu, "BackToMain Button"},
        {MenuScreen::modeMenu, "Classic Button"},
        {MenuScreen::modeMenu, "Battle Button"},
        {MenuScreen::modeMenu, "Relax Button"},
        {MenuScreen::questsMenu, "BackToMain Button"},
        {MenuScreen::questsMenu, "QuestsNextPage Button"},
        {MenuScreen::questsMenu, "QuestsPrevPage Button"},
        {MenuScreen::settingsMenu, "BackToMain Button"},
        {MenuScreen::singlePlayMenu1, "SP1 Back Button"},
        {MenuScreen::singlePlayMenu1, "SP1 Next Button"},
        {MenuScreen::singlePlayMenu2, "SP2 Back Button"},
        {MenuScreen::singlePlayMenu2, "SP2 Start Button"},
        {MenuScreen::multiPlayMenu, "MP1 Back Button"},
        {MenuScreen::multiPlayMenu, "MP1 Start Button"},
        {MenuScreen::exitMenu, "Yes Button"},
        {MenuScreen::exitMenu, "No Button"},
        {MenuScreen::inGameMenu, "InGame Pause Button"},
        {MenuScreen::pauseMenu, "Resume Button"},
        {MenuScreen::pauseMenu, "Restart Button"},
        {MenuScreen::pauseMenu, "Quit Button"},
        {MenuScreen::finishMenu, "Rematch Button"},
        {MenuScreen::finishMenu, "Quit Button"},
    };
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int found = 0;
        game.Fader()->ScreenObject(c.screen)->Walk([&](Engine::Node& n) {
            if (n.Name() == c.name && n.CompareTag(GameConstants::tagButton) &&
                n.GetComponent<Engine::HitBox>())
                ++found;
        });
        EXPECT_EQ(found, 1);
    }
}

// The scene start fills the screens in English, whatever language was saved, and the
// credits show the build's version.
TEST(MenuLayoutTest, SceneStartFillsTheTextsInEnglish) {
    Testing::MenuDriver driver;
    GameState.language = 4;
    driver.Step();
    GUIManager& gui = driver.Gui();
    EXPECT_EQ(GameState.language, 0);
    EXPECT_EQ(gui.text_menu_button_single->text, "One Player");
    EXPECT_EQ(gui.text_menu_title_exit->text, "Credits");
    EXPECT_EQ(gui.creditsVersionNumberText->text, VARNHOLT_PROJECT_VERSION);
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// A menu layer left without what a transition needs does not build, and says what is missing.
// Shown once its screen is: every node from n up to the screen is switched on.
bool ShownWithin(const Engine::Node& n, const Engine::Node& screen) {
    for (const Engine::Node* p = &n; p && p != &screen; p = p->Parent())
        if (!p->ActiveSelf()) return false;
    return true;
}

// Classic play has no lives: the lives rule's name hides with its line, on both pages that
// have one, and shows again for a battle.
TEST(MenuLayoutTest, LivesRuleNameHidesWithItsLine) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    GUIManager& gui = *game.Menus();
    struct Case {
        MenuScreen screen;
        std::string_view name;
        void (GUIManager::*prepare)();
    };
    for (const Case& c : {Case{MenuScreen::singlePlayMenu2, "text_menu_singlerule_lives",
                               &GUIManager::SingleplayerMenu2Prepare},
                          Case{MenuScreen::multiPlayMenu, "text_menu_multirule_lives",
                               &GUIManager::MultiplayerMenuPrepare}}) {
        Engine::Node* screen = game.Fader()->ScreenObject(c.screen);
        ASSERT_NE(screen, nullptr);
        Engine::Node* name = nullptr;
        screen->Walk([&](Engine::Node& n) {
            if (!name && n.Name() == c.name) name = &n;
        });
        ASSERT_NE(name, nullptr) << c.name;
        for (const int mode : {0, 1, 0}) {
            GameState.gameMode = mode;
            GameState.relaxMode = false;
            (gui.*c.prepare)();
            EXPECT_EQ(ShownWithin(*name, *screen), mode == 1) << c.name << " in mode " << mode;
        }
    }
}

TEST(MenuLayoutTest, UnwiredFaderStopsTheBuildNamingWhatIsMissing) {
    Engine::Node canvas("GUI");
    GUIManager gui;
    ScreenFader fader;
    try {
        MenuLayout::Build(canvas, gui, fader);
        FAIL() << "built without the screen handlers";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "menu layer: not wired: guiManager, inputsManager");
    }
}

}  // namespace
}  // namespace Varnholt
