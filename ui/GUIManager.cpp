// Creation, scene start, the intro, the attract mode and the per-frame step. The menu
// screens are in GUIManagerMenus.cpp, the sign-in corner in GUIManagerSignIn.cpp.
#include "ui/GUIManager.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IInputsManager.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Animator.h"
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

// Gives a usable number of lives for any index. The callers differ in how far they check first:
// LoadAll has already turned a bad saved index into 2, while PrepareDemoMode passes the saved
// index as it stands and relies on the default, which gives the same 10 lives as index 2.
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
// Both ends belong to the range: with 0 and 4, a value of -3 gives 0, 7 gives 4 and 4 stays 4. The
// lower bound must not exceed the upper one.
int Clamped(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}
// The platform's request to give free memory back has nothing to do here.
void ReclaimFreeMemory() {}
}  // namespace

void GUIManager::Awake() {
    // The animator is tested here because its node is reached through it; the null test inside
    // SetShown would come too late.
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
    // Any screen other than mainMenu holds the idle countdown in UpdateMe still, so none runs
    // during loading.
    GameState.currentScreen = MenuScreen::loading;
    openTriggerHash = Engine::Animator::StringToHash(GameConstants::animOpen);
    GameState.adsDisabled = false;
}

// The saved rules become the attract match's rules. A mode other than classic plays battle,
// and grid, preview and difficulty are kept inside the rules pages' ranges, so a damaged or
// foreign record cannot deal a match in no mode or of no size.
void GUIManager::LoadAll() {
    // Without a preferences store the values already in SaveMan are used, and they still pass
    // through the clamps below.
    if (prefs) {
        SaveMan.LoadCountersVersion(*prefs);
        SaveMan.LoadSettingsVersion(*prefs);
        SaveMan.LoadCounters(*prefs);
        SaveMan.LoadSettings(*prefs);
    }
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesCards);
    // The clamp changes only the copy in GameState; the saved index keeps its old value, which is
    // why PrepareDemoMode clamps it again. The lives index below is different: it is corrected in
    // SaveMan itself.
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
    // The margins are added at the low edges and subtracted at the high ones. For a view from -8
    // to 8 across and -4.5 to 4.5 up, the cursor gets -7.8 to 8.08 and -4.58 to 4.3, since
    // subtracting the right margin of -0.08 moves that limit outward.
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
    // The theme widgets are set up before the trigger is fired, so they are ready when the company
    // intro opens.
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
    // PrepareGame is given only a flag, so the rules and player types have to be in GameState
    // before this call.
    if (gameManager) gameManager->PrepareGame(true);
    // A draw of 0.7 lets the left side open and sets demoStarter to 1; a draw of exactly 0.5 or
    // less gives the right side the turn and sets it to 2. The two turn flags are written as
    // opposites, so one side and not both has the move.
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

// The fader and the input run before the idle check, so a screen change either of them makes in
// this step is seen by the countdown in the same frame.
void GUIManager::UpdateMe() {
    if (screenFader) screenFader->UpdateMe();
    if (inputsManager) inputsManager->UpdateMe();
    // The idle return to the attract overlay counts only while the main menu is shown: a
    // countdown left running into another transition would cut it off half-faded.
    if (idleTimerActive && GameState.currentScreen == MenuScreen::mainMenu) {
        // From a full 10 with frames of 0.016, the return comes after about 625 frames on the main
        // menu. The flag is cleared at that point, so the request to the fader is made once and
        // not again on every later frame.
        idleTimeLeft -= GameState.frameTime;
        if (idleTimeLeft <= 0) {
            idleTimerActive = false;
            idleTimeLeft = idleTimeout;
            ClearHoveredSelectedButtonsAndSliders();
            if (screenFader) screenFader->BackToDemoMenu();
        }
    }
    // Stands outside the main-menu test, so the sign-in text keeps moving on other screens too.
    if (loggingAnimActive) AnimateLoggingText();
    Utils::UpdateFps();
}

}  // namespace Varnholt
