// Starting, pausing, resuming, restarting and leaving a match.
#include "ui/GUIManager.h"

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "match/GameManager.h"

namespace Varnholt {

namespace {
// The attract match's music.
constexpr int kAttractMusic = 10;
}  // namespace

// ==== The play field and the top HUD sliding in (attract and real matches) ====

void GUIManager::PlayMenuSlideInFinished(bool /*firstOpen*/) {
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlaySound(GameConstants::SoundId::PlayfieldSlideInFinished);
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
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(GameConstants::SoundId::TopMenuSlideInFinished);
    if (gameManager) gameManager->BeginGame();
}

// ==== Entering and leaving a match from the menus ====
// Entering and leaving a match from the menus is not built yet: these do nothing until it is.

void GUIManager::StartButton(bool) {}
void GUIManager::StartGamePrepare() {}
void GUIManager::StartGameFinishedFader() {}
void GUIManager::PauseButton() {}
void GUIManager::PauseMenuPrepare() {}
void GUIManager::PauseMenuFinishedFader() {}
void GUIManager::ResumeButton() {}
void GUIManager::ResumeGameFinishedFader() {}
void GUIManager::RestartButton() {}
void GUIManager::RestartGamePrepare() {}
void GUIManager::RestartGameFinishedFader() {}
void GUIManager::QuitToMainButton() {}
void GUIManager::QuitToMainPrepare() {}
void GUIManager::QuitToMainFinishedFader() {}

}  // namespace Varnholt
