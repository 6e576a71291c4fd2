// Starting, pausing, resuming, restarting and leaving a match.
#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IAnalyticsManager.h"
#include "core/IInputsManager.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using GC = GameConstants;

// The attract match's music.
constexpr int kAttractMusic = 10;

void PlaySound(GC::SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}
void SetSpeed(Engine::Animator* a, float speed) {
    if (a) a->speed = speed;
}
void Fire(Engine::Animator* a, std::string_view trigger) {
    if (a) a->SetTrigger(trigger);
}
// The sign-in corner is the parent of the user-name object.
void ShowSignInCorner(Engine::Node* userName, bool shown) {
    if (userName && userName->Parent()) userName->Parent()->SetActive(shown);
}
// Relax changes the match only when one player plays classic.
bool RelaxMatch() {
    return GameState.relaxMode && GameState.gameMode == 0 && !GameState.twoPlayerMode;
}
// The platform's request to give free memory back has nothing to do here.
void ReclaimFreeMemory() {}
}  // namespace

void GUIManager::AllowFadeInNextMenu() {
    if (screenFader) screenFader->AllowFadeInNextMenu();
}

// Which side opens: its turn flag, the arrow's swing, and demoStarter naming the side that
// opens the next match (1 the right side, 2 the left).
void GUIManager::SetOpeningSide(bool leftOpens) {
    GameState.leftTurn = leftOpens;
    GameState.rightTurn = !leftOpens;
    GameState.demoStarter = leftOpens ? 1 : 2;
    if (!gameManager) return;
    if (leftOpens)
        gameManager->SetTurnArrowParams(0.5f, 0, GC::leftTurnArrowAngle);
    else
        gameManager->SetTurnArrowParams(0.5f, 360, GC::rightTurnArrowAngle);
}

// One player in relax classic: the human's side opens, and the empty side's name label,
// banner and pairs counter go.
void GUIManager::OpenOnHumanSide() {
    const int position = SaveMan.gameRulesPlayerPosition;
    SetOpeningSide(position == 0);
    Engine::Animator* other = position == 0 ? rightPlayerNameAnimator : leftPlayerNameAnimator;
    if (other) other->GetNode().SetActive(false);
    if (gameManager) gameManager->PlayerBannersDisabler(position);
    CardsGUIDisabler(position);
}

// The rules of the match about to be dealt, with its battleground.
void GUIManager::ApplyMatchRules(bool newMatch) {
    int battleground;
    if (GameState.twoPlayerMode) {
        ApplyMultiplayerRules();
        if (newMatch && inputsManager) inputsManager->PrepareMultiplayerControls();
        battleground = SaveMan.gameRulesMultiBattleground;
    } else {
        ApplySingleplayerRules();
        if (inputsManager) inputsManager->PrepareSingleplayerControls();
        battleground = SaveMan.gameRulesBattleground;
    }
    if (gameManager) gameManager->ChangeBG(battleground);
}

// ==== New match ====

void GUIManager::StartButton(bool click) {
    if (click) PlaySound(GC::SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(0.5f);
    GameState.ClearMatchFlags();
    if (screenFader) screenFader->ShowInGameMenuStartGame();
    if (adMobManager) adMobManager->HideBanner();
}

void GUIManager::StartGamePrepare() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopInGameDemoSounds();
        audio->HighInGameSoundsVolume();
    }
    ClearHoveredSelectedButtonsAndSliders();
    ShowSignInCorner(GPGSUserName, false);
    Fire(playMenuAnimator, GC::animReset);
    ApplyMatchRules(true);
    SetLeftPlayerName(GameState.leftPlayerType, GameState.twoPlayerMode);
    SetRightPlayerName(GameState.rightPlayerType, GameState.twoPlayerMode);
    if (gameManager) {
        gameManager->PreparePlayers(false);
        gameManager->PrepareGame(false);
    }
    ReclaimFreeMemory();
    if (analyticsManager) analyticsManager->FillAnalWithGameplayData();
    if (RelaxMatch())
        OpenOnHumanSide();
    else
        SetOpeningSide(Engine::Random::Range(0.0f, 1.0f) > 0.5f);
    if (GameState.gameMode == 1) PlaySound(GC::SoundId::BattleHorn);
    if (adMobManager) adMobManager->RequestInterstitial();
}

void GUIManager::StartGameFinishedFader() {
    firstSlideIn = true;
    activatePlayFieldAfterSlideIn = false;
    if (delayedPlacePlayers) {
        delayedPlacePlayers = false;
        SlideInPlayfield();
    }
    GameState.SetMatchStarted();
}

// ==== The play field and the top HUD sliding in (attract and real matches) ====

void GUIManager::PlayMenuSlideInFinished(bool /*firstOpen*/) {
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlaySound(GC::SoundId::PlayfieldSlideInFinished);
    if (firstSlideIn) {
        firstSlideIn = false;
        if (audio) {
            if (GameState.demoRunning) audio->PrepareMusic(kAttractMusic);
            audio->StartMusic();
        }
        if (gameManager) gameManager->StartFunny();
        ShowInGameTopHUD();
        ShowInGameHUDMenu();
        if (playMenuSlideInCount == 0 && cursorP1Tranform) cursorP1Tranform->SetActive(true);
        ++playMenuSlideInCount;
    } else if (gameManager) {
        gameManager->ContinueGame();
    }
    if (activatePlayFieldAfterSlideIn) {
        activatePlayFieldAfterSlideIn = false;
        ActivatePlayField();
    }
    if (gameManager) gameManager->ShakeBGs();
}

void GUIManager::InGameTopMenuSlideFinished() {
    PlaySound(GC::SoundId::TopMenuSlideInFinished);
    if (gameManager) gameManager->BeginGame();
}

// ==== Pause and resume ====

// The field's state is kept, so resuming opens it again only where a pick was open: the
// preview, the arrow's swing, a pair on show and the fight leave it shut.
void GUIManager::PauseButton() {
    PlaySound(GC::SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseAudio();
    SetSpeed(playMenuAnimator, 0);
    if (!GameState.paused) playFieldActiveBeforePause = GameState.playFieldActive;
    DeactivatePlayField();
    if (gameManager) gameManager->PauseGame();
    if (screenFader) screenFader->ShowPauseGameMenu();
}

void GUIManager::PauseMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
}

void GUIManager::PauseMenuFinishedFader() {}

void GUIManager::ResumeButton() {
    PlaySound(GC::SoundId::UIClick);
    GameState.currentScreen = GC::MenuScreen::loading;
    if (screenFader) screenFader->ShowInGameMenuResumeGame();
}

void GUIManager::ResumeGameFinishedFader() {
    if (AudioManager* audio = AudioManager::Instance()) audio->ResumeAudio();
    ClearHoveredSelectedButtonsAndSliders();
    if (playFieldActiveBeforePause) ActivatePlayField();
    playFieldActiveBeforePause = false;
    SetSpeed(playMenuAnimator, 1);
    if (gameManager) gameManager->ResumeGame();
}

// ==== Rematch ====

void GUIManager::RestartButton() {
    PlaySound(GC::SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSounds();
    GameState.ClearMatchFlags();
    if (gameManager) gameManager->RestartGame();
    if (screenFader) screenFader->ShowInGameMenuRestartGame();
    if (adMobManager) adMobManager->HideBanner();
}

void GUIManager::RestartGamePrepare() {
    SetSpeed(playMenuAnimator, 1);
    Fire(playMenuAnimator, GC::animReset);
    ApplyMatchRules(false);
    SetLeftPlayerName(GameState.leftPlayerType, GameState.twoPlayerMode);
    SetRightPlayerName(GameState.rightPlayerType, GameState.twoPlayerMode);
    ClearHoveredSelectedButtonsAndSliders();
    if (gameManager) {
        gameManager->PreparePlayers(false);
        gameManager->PrepareGame(false);
    }
    ReclaimFreeMemory();
    if (analyticsManager) analyticsManager->FillAnalWithGameplayData();
    playFieldActiveBeforePause = false;
    if (RelaxMatch())
        OpenOnHumanSide();
    else if (GameState.demoStarter == 1)
        SetOpeningSide(false);
    else if (GameState.demoStarter == 2)
        SetOpeningSide(true);
    else
        SetOpeningSide(!(Engine::Random::Range(0.0f, 1.0f) > 0.5f));
}

void GUIManager::RestartGameFinishedFader() {
    if (GameState.gameMode == 1) PlaySound(GC::SoundId::BattleHorn);
    firstSlideIn = true;
    activatePlayFieldAfterSlideIn = false;
    if (delayedPlacePlayers) {
        delayedPlacePlayers = false;
        SlideInPlayfield();
    }
    GameState.SetMatchStarted();
    if (adMobManager) adMobManager->RequestInterstitial();
}

// ==== Leaving a match ====

void GUIManager::QuitToMainButton() {
    PlaySound(GC::SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->QuitAudio();
        audio->StopMusic(0.5f);
        audio->StopSounds();
    }
    GameState.currentScreen = GC::MenuScreen::loading;
    GameState.ClearMatchFlags();
    if (gameManager) gameManager->QuitGame();
    if (screenFader) screenFader->QuitGameToMainMenu();
}

// The attract match is switched on before its fighters are placed: in classic the play field
// slides in at once, and its slide-in may end before the main menu has faded in.
void GUIManager::QuitToMainPrepare() {
    firstSlideIn = true;
    activatePlayFieldAfterSlideIn = false;
    GameState.twoPlayerMode = false;
    GameState.relaxMode = false;
    GameState.EnterDemoMode();
    playFieldActiveBeforePause = false;

    SetSpeed(playMenuAnimator, 1);
    ResetInGameHUD();
    ShowSignInCorner(GPGSUserName, true);
    if (gameManager) gameManager->PreparePlayers(true);
    PrepareDemoMode();
    ReclaimFreeMemory();
    ClearHoveredSelectedButtonsAndSliders();
    if (inputsManager) inputsManager->PrepareQuitToMainControls();
    if (AudioManager* audio = AudioManager::Instance()) audio->LowInGameSoundsVolume();
    if (gameManager) gameManager->QuitFunny();
}

void GUIManager::QuitToMainFinishedFader() {
    idleTimerActive = true;
    idleTimeLeft = idleTimeout;
    if (inputsManager) inputsManager->FinishedQuitToMainControls();
    if (adMobManager) {
        adMobManager->RequestInterstitial();
        adMobManager->ShowBanner();
    }
}

}  // namespace Varnholt
