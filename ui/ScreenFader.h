#pragma once
// The screen state machine. Every menu screen and the in-game screen is a node with a canvas
// group; a transition fades the old screen out, runs the new screen's Prepare handler while
// nothing is visible, fades the new one in, then records the screen, switches its action map
// on and runs its FinishedFader handler. Beside it: the dim image between the menus and the
// match (clear, half-black or black), the full-screen fade to black before quitting, and the
// choice of an interstitial advert on the way out of a match and before a rematch.
//
// It has no Update of its own: the menus' per-frame step calls UpdateMe, and every step
// advances by GameState.frameTime, so a fade takes the same frames everywhere.
#include <string>

#include "core/GameConstants.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Varnholt {

class IAdMobManager;
class IInputsManager;
class IScreenHandlers;

class ScreenFader : public Engine::Cloneable<ScreenFader> {
public:
    using MenuScreen = GameConstants::MenuScreen;

    ScreenFader();

    // Scene references. The two fades are UI images: the full-screen one above everything,
    // the dim image between the match (and HUD) and the screens.
    Engine::Image* FadeImgOverAll = nullptr;
    Engine::Image* FadeImgBetween = nullptr;
    IScreenHandlers* guiManager = nullptr;
    IInputsManager* inputsManager = nullptr;
    IAdMobManager* adMobManager = nullptr;

    Engine::Node* menuDemoObject = nullptr;
    Engine::CanvasGroup* menuDemoCanvasGrp = nullptr;
    Engine::Node* menuMainObject = nullptr;
    Engine::CanvasGroup* menuMainCanvasGrp = nullptr;
    Engine::Node* menuSingle1Object = nullptr;
    Engine::CanvasGroup* menuSingle1CanvasGrp = nullptr;
    Engine::Node* menuSingle2Object = nullptr;
    Engine::CanvasGroup* menuSingle2CanvasGrp = nullptr;
    Engine::Node* menuMultiObject = nullptr;
    Engine::CanvasGroup* menuMultiCanvasGrp = nullptr;
    Engine::Node* menuQuestsObject = nullptr;
    Engine::CanvasGroup* menuQuestsCanvasGrp = nullptr;
    Engine::Node* menuModeObject = nullptr;
    Engine::CanvasGroup* menuModeCanvasGrp = nullptr;
    Engine::Node* menuPauseObject = nullptr;
    Engine::CanvasGroup* menuPauseCanvasGrp = nullptr;
    Engine::Node* menuFinishObject = nullptr;
    Engine::CanvasGroup* menuFinishCanvasGrp = nullptr;
    Engine::Node* menuSettingsObject = nullptr;
    Engine::CanvasGroup* menuSettingsCanvasGrp = nullptr;
    Engine::Node* menuExitObject = nullptr;
    Engine::CanvasGroup* menuExitCanvasGrp = nullptr;
    Engine::Node* menuInGameObject = nullptr;
    Engine::CanvasGroup* menuInGameCanvasGrp = nullptr;

    // The screen fading out and the one fading in (or shown); empty until the first show.
    Engine::Node* previousMenuObject = nullptr;
    Engine::CanvasGroup* previousCanvasGrp = nullptr;
    Engine::Node* selectedMenuObject = nullptr;
    Engine::CanvasGroup* selectedCanvasGrp = nullptr;

    // The names of the references the scene left unset (both images, each screen's node
    // and canvas group, the handlers); empty when all are wired.
    std::string MissingReferences() const;
    // The node and canvas group of a screen with one (null for the screens without one).
    Engine::Node* ScreenObject(MenuScreen screen) const;
    Engine::CanvasGroup* ScreenCanvasGroup(MenuScreen screen) const;

    // Creation: every screen hidden and inert, the dim clear and off, the full-screen image
    // black (its node keeps the active state the scene gave it).
    void Awake() override;

    // Show routines: each starts a transition toward its screen.
    void ShowModeMenu();
    void ShowSingleplayerMenu1();
    void ShowSingleplayerMenu2();
    void ShowMultiplayerMenu();
    void ShowQuestsMenu();
    void ShowSettingsMenu();
    void ShowExitAppMenu();
    void MainMenuShow();
    void QuitGameToMainMenu();
    void ShowPauseGameMenu();
    void ShowFinishGameMenu();
    void ShowInGameMenuStartGame();
    void ShowInGameMenuRestartGame();
    void ShowInGameMenuResumeGame();
    void BackToDemoMenu();
    void StartDemoMenu();

    // The per-frame step, and the release of a transition held for an advert.
    void UpdateMe();
    void AllowFadeInNextMenu();

    // The full-screen fades: to black and quit, to clear over the start, black at once.
    void OverAllFaderBlackQuitApp();
    void OverAllFaderClearStartApp();
    void FadeToBlackNow();

    // Read-outs for the scene and tests.
    MenuScreen TargetScreen() const { return targetScreen; }
    bool FadeOutActive() const { return fadeOutActive; }
    bool FadeInActive() const { return fadeInActive; }

private:
    enum class Dim { keep, clear, halfBlack, black };
    void ShowScreen(MenuScreen target, MenuScreen currentNow, Dim dim, float extra);
    void ShowMainMenuScreen(bool quitToMain);
    void ShowInGameMenu(bool start, bool restart, bool resume);
    void ShowDemoMenu(bool firstStart);
    void StepDim(float t);
    void FinishDim();
    void SetDim(Engine::Color color, bool on);
    void DimTowards(bool& flag);
    void Midpoint();
    void Completion();
    bool InterstitialDue() const;
    bool StepOverAll();

    MenuScreen targetScreen = MenuScreen::loading;
    bool fadeOutActive = false;
    bool fadeInActive = false;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    float currentFadeInDuration = 0;
    float currentFadeOutDuration = 0;
    float fadeTimeLeft = 0;
    float previousStartAlpha = 1;
    float selectedStartAlpha = 0;

    bool dimToClear = false;
    bool dimToHalfBlack = false;
    bool dimToBlack = false;
    Engine::Color dimStartColor{0, 0, 0, 0};

    bool toStartGame = false;
    bool toRestartGame = false;
    bool toResumeGame = false;
    bool toBackToMain = false;
    bool toQuitToMain = false;
    bool demoFirstStart = false;
    bool demoReturn = false;

    bool overAllFadeInToClear = false;
    bool overAllFadeToBlack = false;
    bool quitAfterBlack = false;
    float overAllTimeLeft = 0;
    float overAllDuration = 0;
    Engine::Color overAllStartColor{0, 0, 0, 1};
    float quitFadeDuration = 0;
    float startFadeDuration = 0;
};

}  // namespace Varnholt
