#include "scene/MenuLayout.h"

#include <array>
#include <string>

#include "core/GameState.h"
#include "engine/Camera.h"
#include "engine/Widgets.h"
#include "scene/HudLayout.h"
#include "scene/RulesLayout.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using MenuScreen = GameConstants::MenuScreen;

struct ScreenRow {
    MenuScreen screen;
    std::string_view name;
    Engine::Node* ScreenFader::*object;
    Engine::CanvasGroup* ScreenFader::*group;
};

// In drawing order: the in-game screen lowest, then the menus, the demo overlay on top.
constexpr std::array<ScreenRow, 12> kScreens{{
    {MenuScreen::inGameMenu, "InGame Screen", &ScreenFader::menuInGameObject,
     &ScreenFader::menuInGameCanvasGrp},
    {MenuScreen::mainMenu, "Main Screen", &ScreenFader::menuMainObject, &ScreenFader::menuMainCanvasGrp},
    {MenuScreen::modeMenu, "Mode Screen", &ScreenFader::menuModeObject, &ScreenFader::menuModeCanvasGrp},
    {MenuScreen::singlePlayMenu1, "Single1 Screen", &ScreenFader::menuSingle1Object,
     &ScreenFader::menuSingle1CanvasGrp},
    {MenuScreen::singlePlayMenu2, "Single2 Screen", &ScreenFader::menuSingle2Object,
     &ScreenFader::menuSingle2CanvasGrp},
    {MenuScreen::multiPlayMenu, "Multi Screen", &ScreenFader::menuMultiObject,
     &ScreenFader::menuMultiCanvasGrp},
    {MenuScreen::questsMenu, "Quests Screen", &ScreenFader::menuQuestsObject,
     &ScreenFader::menuQuestsCanvasGrp},
    {MenuScreen::settingsMenu, "Settings Screen", &ScreenFader::menuSettingsObject,
     &ScreenFader::menuSettingsCanvasGrp},
    {MenuScreen::pauseMenu, "Pause Screen", &ScreenFader::menuPauseObject, &ScreenFader::menuPauseCanvasGrp},
    {MenuScreen::finishMenu, "Finish Screen", &ScreenFader::menuFinishObject,
     &ScreenFader::menuFinishCanvasGrp},
    {MenuScreen::exitMenu, "Exit Screen", &ScreenFader::menuExitObject, &ScreenFader::menuExitCanvasGrp},
    {MenuScreen::demoMenu, "Demo Screen", &ScreenFader::menuDemoObject, &ScreenFader::menuDemoCanvasGrp},
}};

Engine::Image& FullView(Engine::Node& n, Engine::Color color) {
    auto& img = n.AddComponent<Engine::Image>();
    // A little larger than the view, so no edge shows at any window size.
    img.size = {21, 12};
    img.color = color;
    return img;
}
}  // namespace

std::string_view MenuLayout::ScreenName(MenuScreen screen) {
    for (const ScreenRow& r : kScreens)
        if (r.screen == screen) return r.name;
    return {};
}

void MenuLayout::Build(Engine::Node& canvas, GUIManager& gui, ScreenFader& fader) {
    BuildHudLayer(canvas.AddChild(std::string(hudName)), gui);

    Engine::Node& dim = canvas.AddChild(std::string(dimName));
    fader.FadeImgBetween = &FullView(dim, {0, 0, 0, 0});
    dim.SetActive(false);

    for (const ScreenRow& r : kScreens) {
        Engine::Node& screen = canvas.AddChild(std::string(r.name));
        auto& group = screen.AddComponent<Engine::CanvasGroup>();
        group.alpha = 0;
        group.interactable = false;
        group.blocksPointer = false;
        screen.SetActive(false);
        fader.*r.object = &screen;
        fader.*r.group = &group;
    }
    BuildRulesWidgets(*canvas.Find(ScreenName(MenuScreen::singlePlayMenu1)),
                      *canvas.Find(ScreenName(MenuScreen::singlePlayMenu2)),
                      *canvas.Find(ScreenName(MenuScreen::multiPlayMenu)), gui);

    // Black at creation like the fader leaves it, but switched off: only the quit fade
    // switches it on, so the game never starts behind a black sheet.
    Engine::Node& fade = canvas.AddChild(std::string(fadeName));
    fader.FadeImgOverAll = &FullView(fade, {0, 0, 0, 1});
    fade.SetActive(false);

    if (const std::string missing = fader.MissingReferences(); !missing.empty())
        throw std::logic_error("menu layer: not wired: " + missing);
}

}  // namespace Varnholt
