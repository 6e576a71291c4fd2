// Creation, scene start, the intro, the attract mode, the per-frame step and the menu
// screens outside a match.
#include "ui/GUIManager.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IAnalyticsManager.h"
#include "core/IInputsManager.h"
#include "core/IQuestsMenu.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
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

namespace {
using SoundId = GameConstants::SoundId;
using MenuScreen = GameConstants::MenuScreen;

void PlaySound(SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}
void SetShown(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
void Fire(Engine::Animator* a, std::string_view trigger) {
    if (a) a->SetTrigger(trigger);
}
int Clamped(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}
// The buttons that only move to another screen: the click, then the transition.
void ClickThenShow(ScreenFader* fader, void (ScreenFader::*show)()) {
    PlaySound(SoundId::UIClick);
    if (fader) (fader->*show)();
}
// Classic (0) or battle (1), then the rules page of the branch chosen.
void SelectMode(int mode, ScreenFader* fader) {
    PlaySound(SoundId::UIClick);
    GameState.gameMode = mode;
    if (!fader) return;
    if (GameState.twoPlayerMode)
        fader->ShowMultiplayerMenu();
    else
        fader->ShowSingleplayerMenu1();
}
// The platform's request to give free memory back has nothing to do here.
void ReclaimFreeMemory() {}
}  // namespace

void GUIManager::Awake() {
    if (inGameHUDTopMenuAnimator) SetShown(&inGameHUDTopMenuAnimator->GetNode(), false);
    if (inGameHUDMenuAnimator) SetShown(&inGameHUDMenuAnimator->GetNode(), false);
    if (cursorP1Tranform) {
        cursorP1Tranform->localPosition = {0, -0.5f, 0};
        cursorP1Tranform->localScale = {0, 0, 0};
        cursorP1Tranform->SetActive(false);
    }
    if (introLogosAnimator) SetShown(&introLogosAnimator->GetNode(), true);
    if (introCompanyAnimator) SetShown(&introCompanyAnimator->GetNode(), true);
    if (creditsVersionNumberText) creditsVersionNumberText->text = std::string(kVersionString);
    LoadAll();
    GameState.currentScreen = MenuScreen::loading;
    openTriggerHash = Engine::Animator::StringToHash(GameConstants::animOpen);
    GameState.adsDisabled = false;
}

// The saved rules become the attract match's rules. A mode other than classic plays battle,
// and grid, preview and difficulty are kept inside the rules pages' ranges, so a damaged or
// foreign record cannot deal a match in no mode or of no size.
void GUIManager::LoadAll() {
    if (prefs) {
        SaveMan.LoadCountersVersion(*prefs);
        SaveMan.LoadSettingsVersion(*prefs);
        SaveMan.LoadCounters(*prefs);
        SaveMan.LoadSettings(*prefs);
    }
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesCards);
    GameState.gridSize = Clamped(SaveMan.gameRulesGridSize, 0, 4);
    if (SaveMan.gameRulesPlayerLives < 0 || SaveMan.gameRulesPlayerLives > 4)
        SaveMan.gameRulesPlayerLives = 2;
    GameState.startLives = LivesForIndex(SaveMan.gameRulesPlayerLives);
    GameState.previewTime = Clamped(SaveMan.gameRulesPreviewTime, 0, 4);
    GameState.aiDifficulty = Clamped(SaveMan.gameRulesAIDifficulty, 0, 2);
    GameState.gameMode = SaveMan.gameModeLast == 0 ? 0 : 1;
}

void GUIManager::Start() {
    const Engine::CameraView view = mainCam ? mainCam->View() : Engine::CameraView{};
    const auto w = static_cast<float>(Engine::kReferenceWidth);
    const auto h = static_cast<float>(Engine::kReferenceHeight);
    cursorMinX = view.ScreenToWorld({0, 0}).x + cursorMarginLeft;
    cursorMaxX = view.ScreenToWorld({w, 0}).x - cursorMarginRight;
    cursorMinY = view.ScreenToWorld({0, 0}).y + cursorMarginBottom;
    cursorMaxY = view.ScreenToWorld({0, h}).y - cursorMarginTop;

    if (statsPlayerLeftColumnName) statsPlayerLeftColumnName->text = std::string(GameConstants::labelP1);
    if (statsPlayerRightColumnName) statsPlayerRightColumnName->text = std::string(GameConstants::labelP2);

    // The game always starts in English; a damaged text asset leaves the keys it lacks
    // reading "ERROR".
    GameState.language = 0;
    if (const std::string error = Localization::LoadLanguage(GameState.GetLanguageName()); !error.empty())
        std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    ApplyLocalizedTexts();

    InitMusicVolumeSlider();
    InitSoundVolumeSlider();
    InitGameSpeedSlider();
    RefreshModeMenuRelaxInfo();
    if (gameManager) gameManager->SetScreenOrientation(2, false);
    InitBattlegroundRule();
    InitGridSizeRule();
    InitPlayerLivesRule();
    InitPreviewTimeRule();
    InitPlayerPositionRule();
    InitGameRulesPlayerSkinSliderValue();
    InitAIDifficultyRule();
    InitMultiBattlegroundRule();
    InitMultiGridSizeRule();
    InitMultiPlayerLivesRule();
    InitMultiPreviewTimeRule();
}

// ==== Intro and attract mode ====

void GUIManager::OnAppLoaded() {
    InitGameRulesCardThemeSlider();
    InitGameRulesMultiCardThemeSlider();
    ReclaimFreeMemory();
    Fire(introCompanyAnimator, GameConstants::animOpen);
}

void GUIManager::StartIntroCompany() {
    Fire(introCompanyAnimator, GameConstants::animOpen);
}

void GUIManager::StartDemoModeFirstStart() {
    firstSlideIn = true;
    activatePlayFieldAfterSlideIn = false;
    introFinished = true;
    GameState.slidersEnabled = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->LowInGameSoundsVolume();
    if (gameManager) gameManager->GPGSAutoSignIn();
    if (adMobManager) adMobManager->RequestBanner();
    if (screenFader) screenFader->StartDemoMenu();
}

void GUIManager::StartDemoMode() {
    PlaySound(SoundId::PlayfieldSlideIn);
    Fire(playMenuAnimator, GameConstants::animOpen);
}

void GUIManager::PrepareDemoMode() {
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesCards);
    GameState.gridSize = Clamped(SaveMan.gameRulesGridSize, 0, 4);
    GameState.previewTime = Clamped(SaveMan.gameRulesPreviewTime, 0, 4);
    GameState.startLives = LivesForIndex(SaveMan.gameRulesPlayerLives);
    GameState.leftPlayerType = PlayerType::ai;
    GameState.rightPlayerType = PlayerType::ai;
    GameState.aiDifficulty = Clamped(SaveMan.gameRulesAIDifficulty, 0, 2);
    SetLeftPlayerName(GameState.leftPlayerType, false);
    SetRightPlayerName(GameState.rightPlayerType, false);
    Fire(playMenuAnimator, GameConstants::animReset);
    if (gameManager) gameManager->PrepareGame(true);
    const bool leftOpens = Engine::Random::Range(0.0f, 1.0f) > 0.5f;
    GameState.leftTurn = leftOpens;
    GameState.rightTurn = !leftOpens;
    GameState.demoStarter = leftOpens ? 1 : 2;
    if (gameManager) {
        if (leftOpens)
            gameManager->SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
        else
            gameManager->SetTurnArrowParams(0.5f, 360, GameConstants::rightTurnArrowAngle);
    }
}

void GUIManager::ShowMainMenu() {
    PlaySound(SoundId::UIClick);
    if (screenFader) screenFader->MainMenuShow();
}

void GUIManager::BackToDemoMenu() {
    ClearHoveredSelectedButtonsAndSliders();
    if (screenFader) screenFader->BackToDemoMenu();
}

void GUIManager::UpdateMe() {
    if (screenFader) screenFader->UpdateMe();
    if (inputsManager) inputsManager->UpdateMe();
    // The idle return to the attract overlay counts only while the main menu is shown: a
    // countdown left running into another transition would cut it off half-faded.
    if (idleTimerActive && GameState.currentScreen == MenuScreen::mainMenu) {
        idleTimeLeft -= GameState.frameTime;
        if (idleTimeLeft <= 0) {
            idleTimerActive = false;
            idleTimeLeft = idleTimeout;
            ClearHoveredSelectedButtonsAndSliders();
            if (screenFader) screenFader->BackToDemoMenu();
        }
    }
    if (loggingAnimActive) AnimateLoggingText();
    Utils::UpdateFps();
}

// ==== Menu screens and buttons ====

void GUIManager::ModeMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    if (text_menu_title_mode)
        text_menu_title_mode->text = GameState.twoPlayerMode ? modeTitleMultiText : modeTitleSingleText;
}

void GUIManager::QuestsMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    if (guiAchievements) guiAchievements->ShowAchievementsPage(guiAchievements->currentPage());
}

void GUIManager::SettingsMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
}

void GUIManager::ExitAppMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    for (std::size_t i = 0; i < dlcIconsImages.size(); ++i) {
        if (!dlcIconsImages[i]) continue;
        const bool available = GameState.IsCardThemeAvailable(static_cast<int>(i) + 3);
        dlcIconsImages[i]->sprite = available ? dlcAvailableIcons[i] : dlcUnavailableIcons[i];
    }
}

void GUIManager::PrepareBackToMainMenu() {
    ClearHoveredSelectedButtonsAndSliders();
}

void GUIManager::BackToMainFinishedFader() {
    idleTimerActive = true;
    idleTimeLeft = idleTimeout;
}

void GUIManager::ShowSingleplayerModeMenu() {
    PlaySound(SoundId::UIClick);
    GameState.twoPlayerMode = false;
    SetShown(modeRelaxGO, true);
    RefreshModeMenuRelaxInfo();
    if (screenFader) screenFader->ShowModeMenu();
}

void GUIManager::ShowMultiplayerModeMenu() {
    PlaySound(SoundId::UIClick);
    GameState.twoPlayerMode = true;
    SetShown(modeRelaxGO, false);
    RefreshModeMenuRelaxInfo();
    if (screenFader) screenFader->ShowModeMenu();
}

void GUIManager::ClassicModeSelected() {
    SelectMode(0, screenFader);
}

void GUIManager::BattleModeSelected() {
    SelectMode(1, screenFader);
}

void GUIManager::RelaxModeSelected() {
    PlaySound(SoundId::UIClick);
    GameState.relaxMode = !GameState.relaxMode;
    RefreshModeMenuRelaxInfo();
}

void GUIManager::ShowModeMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowModeMenu);
}

void GUIManager::BackToSingleplayer1Menu(bool) {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu1);
}

void GUIManager::Singleplayer1NextButton() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu2);
}

void GUIManager::ShowSingleplayerMenu1() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu1);
}

void GUIManager::ShowSingleplayerMenu2() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu2);
}

void GUIManager::ShowMultiplayerMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowMultiplayerMenu);
}

void GUIManager::ShowQuestsMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowQuestsMenu);
}

void GUIManager::ShowSettingsMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowSettingsMenu);
}

void GUIManager::BackToMainMenu() {
    ClickThenShow(screenFader, &ScreenFader::MainMenuShow);
}

void GUIManager::ShowExitAppMenuButton() {
    PlaySound(SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->GetActualMusicId() != kCreditsMusic) {
        audio->PrepareMusic(kCreditsMusic);
        audio->StartMusic();
    }
    if (screenFader) screenFader->ShowExitAppMenu();
}

void GUIManager::ExitAppConfirmButton() {
    PlaySound(SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopMusic(0.4f);
        audio->ChangeSoundVolume(0, false, false);
    }
    if (prefs) {
        // A version record is written only after its record was.
        if (SaveMan.SaveCounters(*prefs, false)) SaveMan.SaveCountersVersion(*prefs, false);
        if (SaveMan.SaveSettings(*prefs, false)) SaveMan.SaveSettingsVersion(*prefs, false);
    }
    GameState.currentScreen = MenuScreen::loading;
    if (adMobManager) {
        adMobManager->HideBanner();
        adMobManager->DestroyBanner();
        adMobManager->DestroyInterstitial();
    }
    if (screenFader) screenFader->OverAllFaderBlackQuitApp();
    if (analyticsManager) analyticsManager->ReportEventOnAppQuit();
}

void GUIManager::ExitAppFaderFinished() {
    GameState.ClearMatchFlags();
    if (prefs) SaveMan.FlushSaves(*prefs);
    Engine::Application::Quit();
}

// Both leave through the application's quit request, like the window's close button, so
// the app's save on quitting covers them too.
void GUIManager::ExitAppAfterAd() {
    if (adMobManager) adMobManager->DestroyInterstitial();
    Engine::Application::Quit();
}

void GUIManager::Exitus() {
    Engine::Application::Quit();
}

void GUIManager::GPGSSign() {
    PlaySound(SoundId::UIClick);
    if (gameManager) gameManager->GPGSSign();
}

void GUIManager::GPGSAchievementsMenu() {
    if (gameManager) gameManager->GPGSAchievementsMenu();
}

void GUIManager::RefreshModeMenuRelaxInfo() {
    SetShown(modeRelaxCheckboxGO, GameState.relaxMode);
    SetShown(modeRelaxInfoTextGO, GameState.relaxMode);
    SetShown(modeClassicInfoTextGO, !GameState.relaxMode);
}

// ==== The sign-in corner ====

namespace {
void SetUserName(Engine::Node* userName, const std::string& text) {
    if (!userName) return;
    if (auto* t = userName->GetComponent<Engine::Text>()) t->text = text;
}
}  // namespace

void GUIManager::GPGSSetLogging() {
    SetUserName(GPGSUserName, loggingText);
    loggingAnimActive = true;
    loggingDots = 0;
    loggingTimer = 0;
}

void GUIManager::AnimateLoggingText() {
    loggingTimer += Engine::Time::deltaTime;
    if (loggingTimer <= 1) return;
    loggingTimer = 0;
    static constexpr const char* kDots[] = {"Logging", "Logging.", "Logging..", "Logging..."};
    SetUserName(GPGSUserName, kDots[loggingDots >= 0 && loggingDots < 4 ? loggingDots : 0]);
    loggingDots = loggingDots >= 3 ? 0 : loggingDots + 1;
}

void GUIManager::GPGSLoggedIn(std::string_view userName, const Engine::Sprite*) {
    loggingAnimActive = false;
    SetUserName(GPGSUserName, std::string(userName));
    SetShown(GPGSLoginButtons, false);
    SetShown(GPGSLogoutButtons, true);
}

void GUIManager::GPGSLoggedOut() {
    loggingAnimActive = false;
    SetUserName(GPGSUserName, notLoggedInText);
    SetShown(GPGSLoginButtons, true);
    SetShown(GPGSLogoutButtons, false);
}

void GUIManager::GPGSUpdateButtons(int, std::string_view, const Engine::Sprite*) {
    loggingAnimActive = false;
}

// The photo is never shown.
void GUIManager::GPGSUpdatePhoto(const Engine::Sprite*) {}

}  // namespace Varnholt
