// The menus form's scene: the layer order the drawing relies on, every screen wired, the
// objects the click routing looks for by name, and a start that is never stuck behind the
// black sheet.
#include "scene/MenuLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/IQuestsMenu.h"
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

namespace Varnholt {
namespace {

// The first node of that name under root, depth first.
Engine::Node* NamedUnder(Engine::Node& root, std::string_view name) {
    Engine::Node* found = nullptr;
    root.Walk([&](Engine::Node& n) {
        if (!found && n.Name() == name) found = &n;
    });
    return found;
}

struct WorldBox {
    float left, right, bottom, top;
};

// A picture's rectangle, or a text's line height about its centre (its width is the font's).
WorldBox BoxOf(const Engine::Node& n) {
    const Engine::Vec3 at = n.WorldPosition();
    const Engine::Vec3 scale = n.LossyScale();
    Engine::Vec2 half{0, 0};
    if (const auto* image = n.GetComponent<Engine::Image>())
        half = {image->size.x * scale.x / 2, image->size.y * scale.y / 2};
    else if (const auto* text = n.GetComponent<Engine::Text>())
        half = {0, text->fontSize * scale.y / 2};
    else if (const auto* hit = n.GetComponent<Engine::HitBox>())
        half = {hit->size.x * scale.x / 2, hit->size.y * scale.y / 2};
    return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

// The panel picture's frame (its dark rim, the parchment band and the gilt line) takes 16 of
// its 256 pixels at every edge, and it is stretched over the panel, so the frame grows with it.
WorldBox InsideFrame(const Engine::Node& panel) {
    const WorldBox outer = BoxOf(panel);
    const float fx = (outer.right - outer.left) * 16 / 256, fy = (outer.top - outer.bottom) * 16 / 256;
    return {outer.left + fx, outer.right - fx, outer.bottom + fy, outer.top - fy};
}

// Titles, buttons, the quests page label and the rules pages' side panel lie inside their
// screen panel's frame, never on it.
TEST(MenuLayoutTest, TitlesButtonsAndPageLabelsLieInsideTheirPanelsFrame) {
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    struct Item {
        MenuScreen screen;
        std::string_view name;
    };
    std::vector<Item> items{{MenuScreen::questsMenu, "Quests Pages"},
                            {MenuScreen::singlePlayMenu1, "Preview"},
                            {MenuScreen::singlePlayMenu2, "Preview"},
                            {MenuScreen::multiPlayMenu, "Preview"}};
    for (const MenuRow& row : MenuLayout::Rows())
        if (row.kind == MenuRow::Kind::title || row.kind == MenuRow::Kind::button)
            items.push_back({row.screen, row.name});
    int checked = 0;
    for (const Item& item : items) {
        SCOPED_TRACE(std::string(MenuLayout::ScreenName(item.screen)) + ": " + std::string(item.name));
        Engine::Node& screen = *game.Fader()->ScreenObject(item.screen);
        Engine::Node* panel = nullptr;
        for (const MenuRow& row : MenuLayout::Rows())
            if (row.screen == item.screen && row.kind == MenuRow::Kind::panel && !panel)
                panel = NamedUnder(screen, row.name);
        // The in-game screen and the demo band have no framed panel.
        if (!panel || item.screen == MenuScreen::demoMenu) continue;
        Engine::Node* n = NamedUnder(screen, item.name);
        ASSERT_NE(n, nullptr);
        // The sign-in corner sits in the screen's corner, outside the main menu's panel.
        bool inCorner = false;
        for (const Engine::Node* p = n; p; p = p->Parent()) inCorner |= p->Name() == "Sign-in Corner";
        if (inCorner) continue;
        const WorldBox box = BoxOf(*n), inside = InsideFrame(*panel);
        EXPECT_GE(box.left, inside.left);
        EXPECT_LE(box.right, inside.right);
        EXPECT_GE(box.bottom, inside.bottom);
        EXPECT_LE(box.top, inside.top);
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

// Nothing of the attract match shows through a menu panel: each is drawn fully opaque
// (the demo band alone lets the match show).
TEST(MenuLayoutTest, MenuPanelsAreOpaque) {
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    for (const MenuRow& row : MenuLayout::Rows()) {
        if (row.kind != MenuRow::Kind::panel || row.screen == MenuScreen::demoMenu) continue;
        SCOPED_TRACE(std::string(row.name));
        Engine::Node* panel = NamedUnder(*game.Fader()->ScreenObject(row.screen), row.name);
        ASSERT_NE(panel, nullptr);
        const auto* image = panel->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color.a, 1);
        // A placeholder is drawn in its own fill, which must be opaque too.
        if (image->sprite && image->sprite->fill.a > 0) {
            EXPECT_EQ(image->sprite->fill.a, 1);
        }
    }
}

// Texts shown under a node (every ancestor up to it switched on).
std::vector<std::string> ShownTexts(Engine::Node& screen) {
    std::vector<std::string> texts;
    screen.Walk([&](Engine::Node& n) {
        if (const auto* t = n.GetComponent<Engine::Text>(); t && !t->text.empty() && ShownWithin(n, screen))
            texts.push_back(t->text);
    });
    return texts;
}

bool AnyContains(const std::vector<std::string>& texts, std::string_view part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The mode menu says what each choice means: with relax off, that classic goes to whoever
// has more pairs; with it on, that the player plays alone and the turn never passes. The
// relax option carries its word beside its pictogram.
TEST(MenuLayoutTest, TheModeMenuExplainsTheModeItWillStart) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    GUIManager& gui = *game.Menus();
    Engine::Node& screen = *game.Fader()->ScreenObject(MenuScreen::modeMenu);
    for (const bool relax : {false, true, false}) {
        SCOPED_TRACE(relax ? "relax" : "not relax");
        GameState.relaxMode = relax;
        gui.RefreshModeMenuRelaxInfo();
        const std::vector<std::string> texts = ShownTexts(screen);
        EXPECT_EQ(AnyContains(texts, "more pairs"), !relax);
        EXPECT_EQ(AnyContains(texts, "alone"), relax);
        EXPECT_EQ(AnyContains(texts, "never passes"), relax);
        ASSERT_NE(gui.modeRelaxGO, nullptr);
        EXPECT_TRUE(AnyContains(ShownTexts(*gui.modeRelaxGO), "Relax"));
    }
}

// Each of the two-player page's five rule rows has its name on its left, level with it; the
// battleground's reads as on the single-player page.
TEST(MenuLayoutTest, EveryTwoPlayerRuleRowHasItsName) {
    Testing::MenuDriver driver;
    driver.Step();
    Engine::Node& page = *driver.Fader().ScreenObject(MenuScreen::multiPlayMenu);
    const std::string_view rows[] = {"Card Theme Row", "Field Size Row", "Player Lives Row", "Preview Time Row",
                                     "Battleground Row"};
    for (const std::string_view rowName : rows) {
        SCOPED_TRACE(std::string(rowName));
        Engine::Node* row = NamedUnder(page, rowName);
        ASSERT_NE(row, nullptr);
        const Engine::Vec3 at = row->WorldPosition();
        const Engine::Text* name = nullptr;
        page.Walk([&](Engine::Node& n) {
            const auto* t = n.GetComponent<Engine::Text>();
            const Engine::Vec3 p = n.WorldPosition();
            if (t && !t->text.empty() && std::abs(p.y - at.y) < 0.05f && p.x < at.x - 3) name = t;
        });
        ASSERT_NE(name, nullptr);
        if (rowName == "Battleground Row") {
            EXPECT_EQ(name->text, "Battleground");
        }
    }
}

}  // namespace
}  // namespace Varnholt


namespace Varnholt {
namespace {

// A text's line height as drawn, in world units.
float DrawnHeight(const Engine::Node& n) {
    return n.GetComponent<Engine::Text>()->fontSize * n.LossyScale().y;
}

// Every text of a quests page is at least as large as the smallest on the rules pages, and
// a line's progress reads "current / total", left to right.
TEST(MenuLayoutTest, TheQuestsPageReadsAsLargeAsTheRulesPages) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    float smallestRule = 1e9f;
    for (MenuScreen s : {MenuScreen::singlePlayMenu1, MenuScreen::singlePlayMenu2, MenuScreen::multiPlayMenu})
        game.Fader()->ScreenObject(s)->Walk([&](Engine::Node& n) {
            if (n.GetComponent<Engine::Text>()) smallestRule = std::min(smallestRule, DrawnHeight(n));
        });
    ASSERT_LT(smallestRule, 1e9f);

    game.Menus()->guiAchievements->ShowAchievementsPage(0);
    Engine::Node& screen = *game.Fader()->ScreenObject(MenuScreen::questsMenu);
    int texts = 0;
    screen.Walk([&](Engine::Node& n) {
        if (!n.GetComponent<Engine::Text>() || !ShownWithin(n, screen)) return;
        EXPECT_GE(DrawnHeight(n), smallestRule - 1e-4f) << n.Name();
        ++texts;
    });
    EXPECT_GE(texts, 6 * 6);

    Engine::Node* values = NamedUnder(screen, "Values");
    ASSERT_NE(values, nullptr);
    const Engine::Node* current = values->Find("Current");
    const Engine::Node* total = values->Find("Total");
    const Engine::Node* separator = nullptr;
    for (std::size_t i = 0; i < values->ChildCount(); ++i)
        if (const auto* t = values->Child(i).GetComponent<Engine::Text>(); t && t->text == "/")
            separator = &values->Child(i);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(separator, nullptr);
    EXPECT_LT(BoxOf(*current).right, separator->WorldPosition().x);
    EXPECT_LT(separator->WorldPosition().x, BoxOf(*total).left);
    using Align = Engine::Text::Align;
    EXPECT_EQ(current->GetComponent<Engine::Text>()->align, Align::Right);
    EXPECT_EQ(total->GetComponent<Engine::Text>()->align, Align::Left);
}

}  // namespace
}  // namespace Varnholt
