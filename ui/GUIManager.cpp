// Creation, scene start, the intro, the attract mode, the per-frame step and the menu
// screens outside a match.
#include "ui/GUIManager.h"

#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "core/IInputsManager.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Widgets.h"
#include "ui/ScreenFader.h"
#include "ui/Version.h"

namespace Varnholt {

GUIManager::GUIManager() {
    hoveredCardId = -1;
    idleTimeout = 10;
    cursorMarginLeft = 0.2f;
    cursorMarginRight = -0.08f;
    cursorMarginBottom = -0.08f;
    cursorMarginTop = 0.2f;
}

int GUIManager::LivesForIndex(int index) {
    switch (index) {
        case 0:
            return 3;
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 20;
        case 4:
            return 30;
        default:
            return 10;
    }
}

// ==== Creation and scene start ====

void GUIManager::Awake() {
    if (creditsVersionNumberText) creditsVersionNumberText->text = std::string(kVersionString);
    LoadAll();
    GameState.currentScreen = GameConstants::MenuScreen::loading;
    openTriggerHash = Engine::Animator::StringToHash(GameConstants::animOpen);
    GameState.adsDisabled = false;
}

void GUIManager::LoadAll() {
    if (prefs) {
        SaveMan.LoadCountersVersion(*prefs);
        SaveMan.LoadSettingsVersion(*prefs);
        SaveMan.LoadCounters(*prefs);
        SaveMan.LoadSettings(*prefs);
    }
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesCards);
    GameState.gridSize = SaveMan.gameRulesGridSize;
    if (SaveMan.gameRulesPlayerLives < 0 || SaveMan.gameRulesPlayerLives > 4)
        SaveMan.gameRulesPlayerLives = 2;
    GameState.startLives = LivesForIndex(SaveMan.gameRulesPlayerLives);
    GameState.previewTime = SaveMan.gameRulesPreviewTime;
    GameState.aiDifficulty = SaveMan.gameRulesAIDifficulty;
    GameState.gameMode = SaveMan.gameModeLast;
}

void GUIManager::Start() {
    // The game always starts in English; a damaged text asset leaves the keys it lacks
    // reading "ERROR".
    GameState.language = 0;
    if (const std::string error = Localization::LoadLanguage(GameState.GetLanguageName()); !error.empty())
        std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    ApplyLocalizedTexts();
    InitRuleWidgets();
}

// ==== Intro and attract mode ====
// The intro chain and the attract overlay are not built yet: these do nothing until they are.

void GUIManager::OnAppLoaded() {
    InitGameRulesCardThemeSlider();
    InitGameRulesMultiCardThemeSlider();
}
void GUIManager::StartIntroCompany() {}
void GUIManager::StartDemoModeFirstStart() {}
void GUIManager::StartDemoMode() {}
void GUIManager::PrepareDemoMode() {}
void GUIManager::ShowMainMenu() {}
void GUIManager::BackToDemoMenu() {}

void GUIManager::UpdateMe() {
    if (screenFader) screenFader->UpdateMe();
    if (inputsManager) inputsManager->UpdateMe();
}

// ==== Menu screens and buttons ====
// The menus outside a match are not built yet: these do nothing until they are.

void GUIManager::ModeMenuPrepare() {}
void GUIManager::QuestsMenuPrepare() {}
void GUIManager::SettingsMenuPrepare() {}
void GUIManager::ExitAppMenuPrepare() {}
void GUIManager::PrepareBackToMainMenu() {}
void GUIManager::BackToMainFinishedFader() {}
void GUIManager::ShowSingleplayerModeMenu() {}
void GUIManager::ShowMultiplayerModeMenu() {}
void GUIManager::ClassicModeSelected() {}
void GUIManager::BattleModeSelected() {}
void GUIManager::RelaxModeSelected() {}
void GUIManager::ShowModeMenu() {}
void GUIManager::BackToSingleplayer1Menu(bool) {}
void GUIManager::Singleplayer1NextButton() {}
void GUIManager::ShowSingleplayerMenu1() {}
void GUIManager::ShowSingleplayerMenu2() {}
void GUIManager::ShowMultiplayerMenu() {}
void GUIManager::ShowQuestsMenu() {}
void GUIManager::ShowSettingsMenu() {}
void GUIManager::BackToMainMenu() {}
void GUIManager::ShowExitAppMenuButton() {}
void GUIManager::ExitAppConfirmButton() {}
void GUIManager::ExitAppFaderFinished() {}
void GUIManager::ExitAppAfterAd() {}
void GUIManager::Exitus() {}
void GUIManager::GPGSSign() {}
void GUIManager::GPGSAchievementsMenu() {}
void GUIManager::RefreshModeMenuRelaxInfo() {}

// ==== The sign-in corner ====
// The main menu's sign-in corner is not built yet: these do nothing until it is.

void GUIManager::GPGSSetLogging() {}
void GUIManager::AnimateLoggingText() {}
void GUIManager::GPGSLoggedIn(std::string_view, const Engine::Sprite*) {}
void GUIManager::GPGSLoggedOut() {}
void GUIManager::GPGSUpdateButtons(int, std::string_view, const Engine::Sprite*) {}
void GUIManager::GPGSUpdatePhoto(const Engine::Sprite*) {}

}  // namespace Varnholt
