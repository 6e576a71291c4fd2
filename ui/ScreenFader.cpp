/*
 * Runs screen changes as a timed fade-out and fade-in driven by UpdateMe. A Show call reaches
 * ShowScreen, which moves the selected screen to the previous slot, looks up the new one and
 * prepares the timing. UpdateMe then lowers the old screen, calls Midpoint, raises the new screen
 * and calls Completion. Both of those branch on targetScreen, and the flags set by the Show call
 * tell them why the screen is being entered. The dim image follows the same timer, while the
 * full-screen fade keeps its own. Awake must come first, since it sets the full-screen durations.
 */
#include "ui/ScreenFader.h"

#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IInputsManager.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/IScreenHandlers.h"

namespace Varnholt {

namespace {
constexpr Engine::Color kClear{0, 0, 0, 0};
constexpr Engine::Color kBlack{0, 0, 0, 1};
constexpr float kLongerFade = 0.2f;  // added to both phases of the fades to black

// Either pointer may be null, so Awake can pass in a screen that the scene has only partly wired.
void Hide(Engine::Node* node, Engine::CanvasGroup* group) {
    if (node) node->SetActive(false);
    if (group) {
        group->alpha = 0;
        group->blocksPointer = false;
        group->interactable = false;
    }
}
}  // namespace

// Seconds per phase. An ordinary change thus takes about 0.2 s out and 0.2 s in.
ScreenFader::ScreenFader() {
    fadeInDuration = 0.2f;
    fadeOutDuration = 0.2f;
}

// A new screen needs a case here and in ScreenCanvasGroup, and entries in Awake,
// MissingReferences, Midpoint and Completion. UpdateMe fades a screen only when both lookups give
// a pointer.
Engine::Node* ScreenFader::ScreenObject(MenuScreen screen) const {
    switch (screen) {
        case MenuScreen::demoMenu:
            return menuDemoObject;
        case MenuScreen::mainMenu:
            return menuMainObject;
        case MenuScreen::singlePlayMenu1:
            return menuSingle1Object;
        case MenuScreen::singlePlayMenu2:
            return menuSingle2Object;
        case MenuScreen::multiPlayMenu:
            return menuMultiObject;
        case MenuScreen::questsMenu:
            return menuQuestsObject;
        case MenuScreen::modeMenu:
            return menuModeObject;
        case MenuScreen::pauseMenu:
            return menuPauseObject;
        case MenuScreen::finishMenu:
            return menuFinishObject;
        case MenuScreen::settingsMenu:
            return menuSettingsObject;
        case MenuScreen::exitMenu:
            return menuExitObject;
        case MenuScreen::inGameMenu:
            return menuInGameObject;
        // Reached by loading, for example, and by singlePlayMenu, which Completion uses as an
        // action map and not as a screen.
        default:
            return nullptr;
    }
}

Engine::CanvasGroup* ScreenFader::ScreenCanvasGroup(MenuScreen screen) const {
    switch (screen) {
        case MenuScreen::demoMenu:
            return menuDemoCanvasGrp;
        case MenuScreen::mainMenu:
            return menuMainCanvasGrp;
        case MenuScreen::singlePlayMenu1:
            return menuSingle1CanvasGrp;
        case MenuScreen::singlePlayMenu2:
            return menuSingle2CanvasGrp;
        case MenuScreen::multiPlayMenu:
            return menuMultiCanvasGrp;
        case MenuScreen::questsMenu:
            return menuQuestsCanvasGrp;
        case MenuScreen::modeMenu:
            return menuModeCanvasGrp;
        case MenuScreen::pauseMenu:
            return menuPauseCanvasGrp;
        case MenuScreen::finishMenu:
            return menuFinishCanvasGrp;
        case MenuScreen::settingsMenu:
            return menuSettingsCanvasGrp;
        case MenuScreen::exitMenu:
            return menuExitCanvasGrp;
        case MenuScreen::inGameMenu:
            return menuInGameCanvasGrp;
        default:
            return nullptr;
    }
}

// Names follow the order of the calls below. With just guiManager and menuMainObject unset, the
// result is "guiManager, menuMainObject". adMobManager is not checked, because InterstitialDue
// accepts a null one and reports that no advert is due.
std::string ScreenFader::MissingReferences() const {
    std::string missing;
    auto need = [&](const void* p, const char* name) {
        if (p) return;
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
    need(FadeImgOverAll, "FadeImgOverAll");
    need(FadeImgBetween, "FadeImgBetween");
    need(guiManager, "guiManager");
    need(inputsManager, "inputsManager");
    need(menuDemoObject, "menuDemoObject");
    need(menuDemoCanvasGrp, "menuDemoCanvasGrp");
    need(menuMainObject, "menuMainObject");
    need(menuMainCanvasGrp, "menuMainCanvasGrp");
    need(menuSingle1Object, "menuSingle1Object");
    need(menuSingle1CanvasGrp, "menuSingle1CanvasGrp");
    need(menuSingle2Object, "menuSingle2Object");
    need(menuSingle2CanvasGrp, "menuSingle2CanvasGrp");
    need(menuMultiObject, "menuMultiObject");
    need(menuMultiCanvasGrp, "menuMultiCanvasGrp");
    need(menuQuestsObject, "menuQuestsObject");
    need(menuQuestsCanvasGrp, "menuQuestsCanvasGrp");
    need(menuModeObject, "menuModeObject");
    need(menuModeCanvasGrp, "menuModeCanvasGrp");
    need(menuPauseObject, "menuPauseObject");
    need(menuPauseCanvasGrp, "menuPauseCanvasGrp");
    need(menuFinishObject, "menuFinishObject");
    need(menuFinishCanvasGrp, "menuFinishCanvasGrp");
    need(menuSettingsObject, "menuSettingsObject");
    need(menuSettingsCanvasGrp, "menuSettingsCanvasGrp");
    need(menuExitObject, "menuExitObject");
    need(menuExitCanvasGrp, "menuExitCanvasGrp");
    need(menuInGameObject, "menuInGameObject");
    need(menuInGameCanvasGrp, "menuInGameCanvasGrp");
    return missing;
}

void ScreenFader::Awake() {
    for (MenuScreen s : {MenuScreen::demoMenu, MenuScreen::mainMenu, MenuScreen::singlePlayMenu1,
                         MenuScreen::singlePlayMenu2, MenuScreen::multiPlayMenu, MenuScreen::questsMenu,
                         MenuScreen::modeMenu, MenuScreen::pauseMenu, MenuScreen::finishMenu,
                         MenuScreen::settingsMenu, MenuScreen::exitMenu, MenuScreen::inGameMenu})
        Hide(ScreenObject(s), ScreenCanvasGroup(s));
    // Both durations are 0 until this point, so a full-screen fade started before Awake would have
    // no length.
    quitFadeDuration = 1;
    startFadeDuration = 2;
    targetScreen = MenuScreen::loading;
    // Black here gives OverAllFaderClearStartApp its start colour.
    if (FadeImgOverAll) {
        FadeImgOverAll->color = kBlack;
        FadeImgOverAll->enabled = true;
    }
    SetDim(kClear, false);
}

// ==== Show routines ====

void ScreenFader::SetDim(Engine::Color color, bool on) {
    // Without the image the dim is skipped, but transitions still run.
    if (!FadeImgBetween) return;
    FadeImgBetween->color = color;
    FadeImgBetween->enabled = on;
    if (FadeImgBetween->HasNode()) FadeImgBetween->GetNode().SetActive(on);
}

void ScreenFader::DimTowards(bool& flag) {
    // flag refers to one of these three, so they are cleared before it is set. That leaves one
    // direction active, as the else-if chains in StepDim and FinishDim expect.
    dimToClear = dimToHalfBlack = dimToBlack = false;
    flag = true;
}

// The common start of every transition. extra lengthens both phases (the fades to black).
void ScreenFader::ShowScreen(MenuScreen target, MenuScreen currentNow, Dim dim, float extra) {
    // currentScreen holds a loading value during the change, so code that reads it does not take
    // the target for a screen already reached.
    GameState.currentScreen = currentNow;
    switch (dim) {
        case Dim::clear:
            DimTowards(dimToClear);
            break;
        case Dim::halfBlack:
            DimTowards(dimToHalfBlack);
            break;
        case Dim::black:
            DimTowards(dimToBlack);
            break;
        case Dim::keep:
            break;
    }
    // With the 0.2 s base, an extra of 0.2 makes each phase 0.4 s.
    currentFadeOutDuration = fadeOutDuration + extra;
    currentFadeInDuration = fadeInDuration + extra;

    targetScreen = target;
    // The old selection must be saved before the lookups replace it. On the first show it is null,
    // so UpdateMe has nothing to lower and ends the fade-out in one step.
    previousMenuObject = selectedMenuObject;
    previousCanvasGrp = selectedCanvasGrp;
    selectedMenuObject = ScreenObject(target);
    selectedCanvasGrp = ScreenCanvasGroup(target);
    if (previousCanvasGrp && previousMenuObject) {
        // Forced to full opacity to agree with previousStartAlpha, even if this screen was still
        // fading in when the new change began.
        previousCanvasGrp->alpha = 1;
        previousStartAlpha = 1;
        previousCanvasGrp->blocksPointer = false;
        previousCanvasGrp->interactable = false;
    }
    if (selectedCanvasGrp) {
        // The new screen stays transparent and inert until UpdateMe has finished raising it.
        selectedCanvasGrp->alpha = 0;
        selectedCanvasGrp->blocksPointer = false;
        selectedCanvasGrp->interactable = false;
    }
    selectedStartAlpha = 0;

    const bool demo = target == MenuScreen::demoMenu;
    // The demo screen is left out because ShowDemoMenu sets its phase flags and timer after this
    // call.
    if (!demo) {
        if (FadeImgBetween) {
            FadeImgBetween->enabled = true;
            if (FadeImgBetween->HasNode()) FadeImgBetween->GetNode().SetActive(true);
        }
        fadeOutActive = true;
        // The added frame offsets the first subtraction in UpdateMe, so the fade begins at full
        // strength. With 0.2 s and steady frames of 0.05 s, t runs 1, 0.75, 0.5, 0.25, 0, and the
        // phase ends on the fifth step.
        fadeTimeLeft = currentFadeOutDuration + GameState.frameTime;
    }
    // StepDim blends from this fixed colour. Blending from the live colour would compound from
    // frame to frame.
    if (FadeImgBetween) dimStartColor = FadeImgBetween->color;

    // These nodes become active now, while still transparent. The others wait until the old screen
    // has gone.
    const bool showAtOnce = target == MenuScreen::pauseMenu || target == MenuScreen::finishMenu || demo;
    if (showAtOnce && selectedMenuObject) selectedMenuObject->SetActive(true);
}

void ScreenFader::ShowModeMenu() {
    ShowScreen(MenuScreen::modeMenu, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowSingleplayerMenu1() {
    ShowScreen(MenuScreen::singlePlayMenu1, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowSingleplayerMenu2() {
    ShowScreen(MenuScreen::singlePlayMenu2, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowMultiplayerMenu() {
    ShowScreen(MenuScreen::multiPlayMenu, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowQuestsMenu() {
    ShowScreen(MenuScreen::questsMenu, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowSettingsMenu() {
    ShowScreen(MenuScreen::settingsMenu, MenuScreen::loading, Dim::halfBlack, 0);
}
void ScreenFader::ShowExitAppMenu() {
    ShowScreen(MenuScreen::exitMenu, MenuScreen::loading, Dim::halfBlack, 0);
}
// The dim is taken to clear during the fade-out, and Midpoint then darkens it to colorShade while
// the pause screen appears.
void ScreenFader::ShowPauseGameMenu() {
    ShowScreen(MenuScreen::pauseMenu, MenuScreen::loadingInGame, Dim::clear, 0);
}
void ScreenFader::ShowFinishGameMenu() {
    ShowScreen(MenuScreen::finishMenu, MenuScreen::loadingInGame, Dim::clear, 0);
}

void ScreenFader::MainMenuShow() {
    ShowMainMenuScreen(false);
}
void ScreenFader::QuitGameToMainMenu() {
    ShowMainMenuScreen(true);
}

void ScreenFader::ShowMainMenuScreen(bool quitToMain) {
    toQuitToMain = quitToMain;
    toBackToMain = !quitToMain;
    if (quitToMain)
        ShowScreen(MenuScreen::mainMenu, MenuScreen::loadingInGame, Dim::black, kLongerFade);
    else
        ShowScreen(MenuScreen::mainMenu, MenuScreen::loading, Dim::halfBlack, 0);
}

void ScreenFader::ShowInGameMenuStartGame() {
    ShowInGameMenu(true, false, false);
}
void ScreenFader::ShowInGameMenuRestartGame() {
    ShowInGameMenu(false, true, false);
}
void ScreenFader::ShowInGameMenuResumeGame() {
    ShowInGameMenu(false, false, true);
}

// Each caller sets exactly one flag. Start and restart reach Midpoint with the dim at black, so
// their Prepare handlers run behind it; resume gets there at colorShade.
void ScreenFader::ShowInGameMenu(bool start, bool restart, bool resume) {
    toStartGame = start;
    toRestartGame = restart;
    toResumeGame = resume;
    if (start)
        ShowScreen(MenuScreen::inGameMenu, MenuScreen::loading, Dim::black, kLongerFade);
    else if (restart)
        ShowScreen(MenuScreen::inGameMenu, MenuScreen::loadingInGame, Dim::black, kLongerFade);
    else
        ShowScreen(MenuScreen::inGameMenu, MenuScreen::loadingInGame, Dim::halfBlack, 0);
}

void ScreenFader::BackToDemoMenu() {
    ShowDemoMenu(false);
}
void ScreenFader::StartDemoMenu() {
    ShowDemoMenu(true);
}

void ScreenFader::ShowDemoMenu(bool firstStart) {
    demoFirstStart = firstStart;
    demoReturn = !firstStart;
    if (firstStart) {
        ShowScreen(MenuScreen::demoMenu, MenuScreen::loading, Dim::keep, 0);
        // These lines must follow ShowScreen, which sets currentFadeInDuration to 0.2. With the
        // fade-out skipped, Midpoint does not run: UpdateMe goes straight to the fade-in, and
        // Completion calls StartDemoMode.
        fadeTimeLeft = 0;
        currentFadeInDuration = 0;
        fadeOutActive = false;
        fadeInActive = true;
    } else {
        ShowScreen(MenuScreen::demoMenu, MenuScreen::loading, Dim::clear, 0);
        // ShowScreen starts no timer for the demo screen, so the ordinary fade-out is set up here,
        // with the same extra frame.
        fadeOutActive = true;
        fadeInActive = false;
        fadeTimeLeft = currentFadeOutDuration + GameState.frameTime;
    }
}

// Releases the hold Midpoint makes when it shows an advert. fadeTimeLeft was already set to the
// whole fade-in and does not run down while both phase flags are off, so the new screen fades in
// from the beginning.
void ScreenFader::AllowFadeInNextMenu() {
    fadeInActive = true;
}

// ==== Full-screen fades ====

void ScreenFader::OverAllFaderBlackQuitApp() {
    if (!FadeImgOverAll) return;
    // Reset before overAllStartColor is read below, so the quit fade starts from clear even if
    // another full-screen fade was under way.
    FadeImgOverAll->color = kClear;
    if (FadeImgOverAll->HasNode()) FadeImgOverAll->GetNode().SetActive(true);
    FadeImgOverAll->enabled = true;
    overAllFadeToBlack = true;
    overAllFadeInToClear = false;
    quitAfterBlack = true;
    overAllTimeLeft = overAllDuration = quitFadeDuration;
    overAllStartColor = FadeImgOverAll->color;
}

// Starts from the image's present colour, so FadeToBlackNow has to come before this call, not
// after it. The node is not activated here, and a pending quit is cancelled.
void ScreenFader::OverAllFaderClearStartApp() {
    overAllFadeInToClear = true;
    overAllFadeToBlack = false;
    quitAfterBlack = false;
    overAllTimeLeft = overAllDuration = startFadeDuration;
    if (FadeImgOverAll) overAllStartColor = FadeImgOverAll->color;
}

// Touches the image but not the fade flags, so a full-screen fade already running will overwrite
// this colour on its next step.
void ScreenFader::FadeToBlackNow() {
    if (!FadeImgOverAll) return;
    FadeImgOverAll->color = kBlack;
    FadeImgOverAll->enabled = true;
    if (FadeImgOverAll->HasNode()) FadeImgOverAll->GetNode().SetActive(true);
}

// One step of the full-screen fade; true when the quit fade has just reached black.
bool ScreenFader::StepOverAll() {
    if (!FadeImgOverAll || !(overAllFadeInToClear || overAllFadeToBlack)) return false;
    overAllTimeLeft -= GameState.frameTime;
    // t falls from 1 to 0 and is the share of the start colour still left. In the 2 s start fade,
    // 1 s left gives 0.5, so a black start has alpha 0.5.
    const float t = Engine::InverseLerp(0, overAllDuration, overAllTimeLeft);
    if (overAllFadeInToClear) {
        FadeImgOverAll->color = Engine::Lerp(kClear, overAllStartColor, t);
        if (FadeImgOverAll->color.a <= 0.01f) {
            FadeImgOverAll->color = kClear;
            FadeImgOverAll->enabled = false;
            if (FadeImgOverAll->HasNode()) FadeImgOverAll->GetNode().SetActive(false);
            overAllFadeInToClear = false;
        }
        return false;
    }
    FadeImgOverAll->color = Engine::Lerp(kBlack, overAllStartColor, t);
    if (FadeImgOverAll->color.a < 0.99f) return false;
    FadeImgOverAll->color = kBlack;
    // This flag and quitAfterBlack are both cleared before true is returned, so one quit fade
    // reports its end once.
    overAllFadeToBlack = false;
    if (!quitAfterBlack) return false;
    quitAfterBlack = false;
    return true;
}

// ==== The per-frame step ====

void ScreenFader::StepDim(float t) {
    if (!FadeImgBetween) return;
    Engine::Color& c = FadeImgBetween->color;
    if (dimToClear) {
        c = Engine::Lerp(kClear, dimStartColor, t);
        // The screen fade may end first, since it stops at alpha 0.01 while this waits for zero.
        // FinishDim then switches the image off.
        if (c.a <= 0) {
            SetDim(kClear, false);
            dimToClear = false;
        }
    } else if (dimToHalfBlack) {
        c = Engine::Lerp(GameConstants::colorShade, dimStartColor, t);
        // A band rather than a one-sided limit, because the shade is approached from clear below
        // and from black above. From black, a test for at least 0.45 alone would pass at once.
        if (c.a >= 0.45f && c.a <= 0.55f) {
            SetDim(GameConstants::colorShade, true);
            dimToHalfBlack = false;
        }
    } else if (dimToBlack) {
        c = Engine::Lerp(kBlack, dimStartColor, t);
        if (c.a >= 0.99f) {
            SetDim(kBlack, true);
            dimToBlack = false;
        }
    }
}

// Snaps the dim to its goal when a phase ends. This matters most when a screen is missing, as the
// phase then lasts a single step and the dim has barely moved. It also clears the flag when there
// is no image.
void ScreenFader::FinishDim() {
    if (dimToClear) {
        SetDim(kClear, false);
        dimToClear = false;
    } else if (dimToHalfBlack) {
        SetDim(GameConstants::colorShade, true);
        dimToHalfBlack = false;
    } else if (dimToBlack) {
        SetDim(kBlack, true);
        dimToBlack = false;
    }
}

bool ScreenFader::InterstitialDue() const {
    // A null manager gives false, so Midpoint can use adMobManager unchecked once this returns
    // true.
    if (GameState.adsDisabled || !adMobManager || !adMobManager->IsInterstitialAdLoaded()) return false;
    // Cut to whole seconds, and the comparison is strict. If the last advert was at 100 and the
    // interval were 60, second 160 would still be too early and 161 would be due.
    const int now = static_cast<int>(Engine::Time::realtimeSinceStartup);
    return GameState.lastInterstitialTime + GameConstants::interstitialInterval < now;
}

void ScreenFader::UpdateMe() {
    // StepOverAll stands first in the condition so that the full-screen fade advances even without
    // a guiManager.
    if (StepOverAll() && guiManager) guiManager->ExitAppFaderFinished();

    if (fadeOutActive) {
        fadeTimeLeft -= GameState.frameTime;
        const float t = Engine::InverseLerp(0, currentFadeOutDuration, fadeTimeLeft);
        // Stepped before the early return below, so the dim moves on each frame of the fade-out.
        StepDim(t);
        if (previousCanvasGrp && previousMenuObject) {
            previousCanvasGrp->alpha = Engine::Lerp(0, previousStartAlpha, t);
            if (previousCanvasGrp->alpha > 0.01f) return;
            // Must come before the selected node is activated: when a screen is shown again, both
            // slots hold the same node, and the reverse order would leave it off.
            previousMenuObject->SetActive(false);
            previousCanvasGrp->alpha = 0;
        }
        fadeOutActive = false;
        // Set before Midpoint, which may clear it again to hold the change for an advert.
        fadeInActive = true;
        fadeTimeLeft = currentFadeInDuration;
        if (selectedCanvasGrp) selectedCanvasGrp->alpha = 0;
        if (selectedMenuObject) selectedMenuObject->SetActive(true);
        // Has to precede Midpoint. It clears the direction used for the fade-out, and Midpoint may
        // then set another for the fade-in.
        FinishDim();
        Midpoint();
        return;
    }

    if (fadeInActive) {
        fadeTimeLeft -= GameState.frameTime;
        const float t = Engine::InverseLerp(0, currentFadeInDuration, fadeTimeLeft);
        StepDim(t);
        // A screen the scene lacks cannot fade in; the transition still completes, so the
        // input handlers, which wait on the screen, are not left ignoring everything.
        if (selectedCanvasGrp && selectedMenuObject) {
            // No extra frame is added for this phase, so the first step already shows something:
            // 0.2 s with a 0.02 s frame gives t = 0.9 and alpha 0.1.
            selectedCanvasGrp->alpha = Engine::Lerp(1, selectedStartAlpha, t);
            if (selectedCanvasGrp->alpha < 0.99f) return;
            selectedCanvasGrp->alpha = 1;
            // Input is accepted only at full opacity, so a press cannot land on a screen that is
            // still appearing.
            selectedCanvasGrp->blocksPointer = true;
            selectedCanvasGrp->interactable = true;
        }
        // Cleared before Completion, whose handlers may start another transition. Clearing it
        // afterwards could wipe the flag that transition had just set.
        fadeInActive = false;
        FinishDim();
        Completion();
    }
}

void ScreenFader::Midpoint() {
    // Starts a second dim movement for the fade-in. The image is switched on again because
    // FinishDim turns it off after a fade to clear, as on the way to the pause screen. Setting the
    // flag alone is enough, since FinishDim has just cleared the earlier one.
    auto dimFrom = [this](bool& flag) {
        if (FadeImgBetween) {
            FadeImgBetween->enabled = true;
            if (FadeImgBetween->HasNode()) FadeImgBetween->GetNode().SetActive(true);
            dimStartColor = FadeImgBetween->color;
        }
        flag = true;
    };
    auto map = [this](MenuScreen s) {
        if (inputsManager) inputsManager->EnableActionMap(s);
    };
    IScreenHandlers* gui = guiManager;
    switch (targetScreen) {
        case MenuScreen::mainMenu:
            dimFrom(dimToHalfBlack);
            if (toQuitToMain) {
                if (InterstitialDue()) {
                    // Holds the fade-in until AllowFadeInNextMenu. On this path QuitToMainPrepare
                    // is not called here.
                    fadeInActive = false;
                    adMobManager->HideBanner();
                    adMobManager->ShowInterstitial(GameConstants::ConfirmAction::QuitGame);
                } else if (gui) {
                    gui->QuitToMainPrepare();
                }
            } else if (toBackToMain && gui) {
                gui->PrepareBackToMainMenu();
            }
            break;
        case MenuScreen::inGameMenu:
            dimFrom(dimToClear);
            if (toStartGame) {
                if (gui) gui->StartGamePrepare();
                // A start began as loading because it comes from the menus; from here on it counts
                // as loading within the match.
                GameState.currentScreen = MenuScreen::loadingInGame;
            } else if (!toResumeGame && toRestartGame) {
                if (InterstitialDue()) {
                    // The same hold as for quitting, with RestartGamePrepare not called here. The
                    // dim stays black meanwhile, as StepDim runs only inside a phase.
                    fadeInActive = false;
                    adMobManager->ShowInterstitial(GameConstants::ConfirmAction::RestartGame);
                } else if (gui) {
                    gui->RestartGamePrepare();
                }
            }
            // The in-game action map is enabled before the fade-in, even when an advert holds it.
            // Completion therefore only records the screen.
            map(MenuScreen::inGameMenu);
            break;
        case MenuScreen::modeMenu:
            if (gui) gui->ModeMenuPrepare();
            break;
        case MenuScreen::singlePlayMenu1:
            if (gui) gui->SingleplayerMenu1Prepare();
            break;
        case MenuScreen::singlePlayMenu2:
            if (gui) gui->SingleplayerMenu2Prepare();
            break;
        case MenuScreen::multiPlayMenu:
            if (gui) gui->MultiplayerMenuPrepare();
            break;
        case MenuScreen::questsMenu:
            if (gui) gui->QuestsMenuPrepare();
            break;
        case MenuScreen::settingsMenu:
            if (gui) gui->SettingsMenuPrepare();
            break;
        case MenuScreen::pauseMenu:
            dimFrom(dimToHalfBlack);
            if (gui) gui->PauseMenuPrepare();
            break;
        case MenuScreen::finishMenu:
            dimFrom(dimToHalfBlack);
            if (gui) gui->FinishGameMenuPrepare();
            break;
        case MenuScreen::exitMenu:
            if (gui) gui->ExitAppMenuPrepare();
            break;
        case MenuScreen::demoMenu:
            // Coming from another screen, the demo appears at once instead of fading in, and its
            // arrival is recorded here. With no earlier screen, the normal fade-in and Completion
            // do that work.
            if (previousMenuObject) {
                if (selectedCanvasGrp) selectedCanvasGrp->alpha = 1;
                // Passing the image's own colour switches it off without changing the colour.
                SetDim(FadeImgBetween ? FadeImgBetween->color : kClear, false);
                GameState.currentScreen = MenuScreen::demoMenu;
                map(MenuScreen::demoMenu);
                // Ends the transition here, so Completion does not run for this return.
                if (demoReturn && !demoFirstStart) fadeInActive = false;
            } else {
                dimFrom(dimToClear);
            }
            break;
        default:
            break;
    }
}

void ScreenFader::Completion() {
    // currentScreen is recorded before the action map changes, and handlers called after this see
    // both already updated.
    auto arrive = [this](MenuScreen screen, MenuScreen actionMap) {
        GameState.currentScreen = screen;
        if (inputsManager) inputsManager->EnableActionMap(actionMap);
    };
    IScreenHandlers* gui = guiManager;
    switch (targetScreen) {
        case MenuScreen::mainMenu:
            arrive(MenuScreen::mainMenu, MenuScreen::mainMenu);
            if (!gui) break;
            if (toQuitToMain)
                gui->QuitToMainFinishedFader();
            else if (toBackToMain)
                gui->BackToMainFinishedFader();
            break;
        case MenuScreen::inGameMenu:
            GameState.currentScreen = MenuScreen::inGameMenu;
            if (!gui) break;
            // ShowInGameMenu sets one of these flags, so the order of the tests does not affect
            // the result.
            if (toStartGame)
                gui->StartGameFinishedFader();
            else if (toResumeGame)
                gui->ResumeGameFinishedFader();
            else if (toRestartGame)
                gui->RestartGameFinishedFader();
            break;
        case MenuScreen::singlePlayMenu1:
        case MenuScreen::singlePlayMenu2:
            // Both single-player pages share one action map, while currentScreen still tells them
            // apart.
            arrive(targetScreen, MenuScreen::singlePlayMenu);
            break;
        case MenuScreen::modeMenu:
        case MenuScreen::multiPlayMenu:
        case MenuScreen::questsMenu:
        case MenuScreen::settingsMenu:
        case MenuScreen::exitMenu:
            arrive(targetScreen, targetScreen);
            break;
        case MenuScreen::pauseMenu:
            GameState.currentScreen = MenuScreen::pauseMenu;
            // Here the handler runs before the action map is enabled, the reverse of the main
            // menu's order; the finish screen does the same.
            if (gui) gui->PauseMenuFinishedFader();
            if (inputsManager) inputsManager->EnableActionMap(MenuScreen::pauseMenu);
            break;
        case MenuScreen::finishMenu:
            GameState.currentScreen = MenuScreen::finishMenu;
            if (gui) gui->FinishGameMenuFinishedFader();
            if (inputsManager) inputsManager->EnableActionMap(MenuScreen::finishMenu);
            break;
        case MenuScreen::demoMenu:
            arrive(MenuScreen::demoMenu, MenuScreen::demoMenu);
            // The flag is false after BackToDemoMenu, so demo mode is started only by
            // StartDemoMenu.
            if (demoFirstStart && gui) gui->StartDemoMode();
            break;
        default:
            break;
    }
}

}  // namespace Varnholt
