/*
 * Passes calls from the menus and the online part on to four objects whose addresses Connect
 * stores, and keeps no match data of its own. Update drives the frame: the menus step first, then
 * the level. Settings that other code must read, such as the paused flag and the fighters' stand
 * positions, are written to the shared GameState, in the pause methods before the level is told.
 * Calls for the fighters go through the level's playersManager, which may be null and is tested
 * each time. Connect has to run before any call that uses the four references.
 */
#include "match/GameManager.h"

#include "audio/AudioManager.h"
#include "core/GameConstants.h"
#include "core/GameState.h"
#include "core/IAchievementsManager.h"
#include "core/IGPGSManager.h"
#include "core/IGUIManager.h"
#include "engine/Application.h"
#include "match/LevelManager.h"
#include "match/PlayersManager.h"
#include "match/ResultsBooking.h"

namespace Varnholt {

// Stores plain addresses and takes no ownership, so the four objects must outlive this one. The
// methods below use the pointers without a null test, so calling Update or a command before
// Connect would dereference null.
void GameManager::Connect(IGUIManager& gui, LevelManager& level, IAchievementsManager& achievements,
                          IGPGSManager& gpgs) {
    guiManager_ = &gui;
    levelManager_ = &level;
    achievementsManager_ = &achievements;
    gpgsManager_ = &gpgs;
}

// ---- Engine callbacks ----

void GameManager::Awake() {
    Engine::Application::vSyncCount = 0;
    Engine::Application::runInBackground = false;
    Engine::Application::targetFrameRate = GameConstants::targetFrameRate;
    // The step is a constant, not a measured time, so code reading frameTime sees the same value
    // however long a frame really takes.
    GameState.frameTime = GameConstants::frameStep;
    // The application starts in the attract mode: no match is running, but the demo counts as
    // running.
    GameState.matchRunning = false;
    GameState.demoRunning = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->LowInGameSoundsVolume();
}

void GameManager::Update() {
    // The menus go first so that a pause, a pick or a setting they issue during their step is
    // already in force when the level steps in the same frame.
    guiManager_->UpdateMe();
    levelManager_->UpdateMe();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) {
        // Gaining focus only clears the menus' highlights. It does not resume a match that was
        // paused when focus was lost.
        guiManager_->ClearHoveredSelectedButtonsAndSliders();
        return;
    }
    // Losing focus pauses only on the in-game screen, and through the menus' own pause button
    // instead of PauseGame. Without the paused test, losing focus during a pause would press that
    // button a second time.
    if (GameState.currentScreen == GameConstants::MenuScreen::inGameMenu && !GameState.paused)
        guiManager_->PauseButton();
}

// ---- Match set-up and play ----

void GameManager::PrepareGame(bool demo) {
    levelManager_->PrepareLevel(demo);
}
void GameManager::PreparePlayers(bool demo) {
    levelManager_->PreparePlayers(demo);
}
void GameManager::ChangeBG(int battlegroundChoice) {
    levelManager_->ChangeBG(battlegroundChoice);
}

void GameManager::SetTurnArrowParams(float ignored, float from, float to) {
    levelManager_->SetTurnArrowParams(ignored, from, to);
}

void GameManager::BeginGame() {
    // A preview time of zero or less means no preview. With previewTime 5 the level takes the
    // preview start, with 0 it starts play directly.
    if (GameState.previewTime <= 0)
        levelManager_->BeginGame();
    else
        levelManager_->BeginGameWithPreview();
}

void GameManager::ContinueGame() {
    if (GameState.previewTime <= 0)
        levelManager_->ContinueGame();
    else
        levelManager_->ContinueGameWithPreview();
}

void GameManager::SelectPlayCard(int cardId) {
    levelManager_->SelectPlayCard(cardId);
}

void GameManager::PauseGame() {
    // The flag is set before the level is told, so whatever PauseLevel runs already sees the match
    // as paused. ResumeGame keeps the same order with the flag cleared.
    GameState.paused = true;
    levelManager_->PauseLevel();
}

void GameManager::ResumeGame() {
    GameState.paused = false;
    levelManager_->ResumeLevel();
}

void GameManager::FinishGame() {
    guiManager_->ShowFinishGameMenu();
}

void GameManager::RestartGame() {
    // Concerns the fighters alone. In a scene without them playersManager is null and the call
    // does nothing.
    if (PlayersManager* players = levelManager_->playersManager) players->QuitPlayers();
}

void GameManager::QuitGame() {
    if (PlayersManager* players = levelManager_->playersManager) players->QuitPlayers();
}

void GameManager::PlayerBannersDisabler(int side) {
    if (PlayersManager* players = levelManager_->playersManager) players->PlayerBannersDisabler(side);
}

// ---- Settings ----

void GameManager::SetGameSpeed(int speed, bool playSound) {
    // The flag controls just the click sound; the speed is applied either way. This lets a caller
    // set a speed silently, and a missing audio manager is tolerated.
    if (playSound)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound(GameConstants::SoundId::SliderClickBig);
    levelManager_->SetGameSpeed(speed);
}

void GameManager::SetScreenOrientation(int orientation, bool playSound) {
    if (playSound)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound(GameConstants::SoundId::SliderClickBig);
    bool landscape;
    // Orientations 0 and 2 both count as landscape and 1 as portrait. The entry position lies one
    // unit further out than the stand position in both cases: 5.5 against 4.5, and 2 against 1.
    if (orientation == 0 || orientation == 2) {
        landscape = true;
        GameState.characterStandX = 4.5f;
        GameState.characterEntryX = 5.5f;
    } else if (orientation == 1) {
        landscape = false;
        GameState.characterStandX = 1;
        GameState.characterEntryX = 2;
    } else {
        // Any other value, such as 3, leaves GameState and the fighters untouched, though a
        // requested click has already been played by then.
        return;
    }
    GameState.characterY = -3;
    // The positions in GameState are written even when there are no fighters; the parent is moved
    // and scaled only when they exist.
    if (PlayersManager* players = levelManager_->playersManager) {
        players->SetPlayersParrentPosition(landscape);
        players->SetPlayersParrentScale(landscape);
    }
}

// ---- Battleground and critters ----

void GameManager::ShakeBGs() {
    levelManager_->ShakeBGs();
}
void GameManager::StartFunny() {
    levelManager_->StartFunny();
}
void GameManager::QuitFunny() {
    levelManager_->QuitFunny();
}

// ---- Clock, think times, names ----

std::string GameManager::GetGameTimeGUI() const {
    return levelManager_->GetGameTimeGUI();
}
int GameManager::GetGameTimeInSeconds() const {
    return levelManager_->GetGameTimeInSeconds();
}
std::string GameManager::GetPlayersThinkTime(bool rightSide) const {
    return levelManager_->GetPlayersThinkTime(rightSide);
}
std::string GameManager::GetLeftPlayerName() const {
    return levelManager_->GetLeftPlayerName();
}
std::string GameManager::GetRightPlayerName() const {
    return levelManager_->GetRightPlayerName();
}

// ---- Results booking ----

void GameManager::AddWinnerValuesToLocalSaveAndIncrementAchievements() {
    // The win is booked with the match time read from the level's clock at this moment, so call it
    // while the clock still holds the finished match's time. A defeat is booked without a time.
    ResultsBooking::BookWin(*achievementsManager_, GetGameTimeInSeconds());
}

void GameManager::AddDefeatValuesToLocalSaveAndIncrementAchievements() {
    ResultsBooking::BookDefeat(*achievementsManager_);
}

// ---- Quests ----

void GameManager::FinishedGame() {
    achievementsManager_->FinishedGame();
}
std::string_view GameManager::GetAchievementNameText(int id) const {
    // The view is handed on without copying the characters, so it is valid only as long as the
    // text it refers to. Copy it if it has to be kept.
    return achievementsManager_->GetAchievementNameText(id);
}
std::string_view GameManager::GetAchievementDescText(int id) const {
    return achievementsManager_->GetAchievementDescText(id);
}
bool GameManager::IsAchievementHidden(int id) const {
    return achievementsManager_->IsAchievementHidden(id);
}
int GameManager::GetAchievementTotalToUnlock(int id) const {
    return achievementsManager_->GetAchievementTotalValueToUnlock(id);
}
int GameManager::GetAchievementsTotalCount() const {
    return achievementsManager_->GetAchievementsTotalCount();
}
int GameManager::GetAchievementCurrentLocalValue(int id) const {
    return achievementsManager_->GetAchievementCurrentLocalValue(id);
}
bool GameManager::IsSteamAchievementUnlocked(int id) const {
    // The unlocked state comes from the quests, like the other lookups here, and not from the
    // online part.
    return achievementsManager_->GetAchievementUnlockedBool(id);
}

// ---- Online games service ----

void GameManager::GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) {
    // Notices pass straight through. No login state is kept in this class, so the menus have to
    // remember what they are told.
    guiManager_->GPGSLoggedIn(userName, avatar);
}
void GameManager::GPGSLoggedOut() {
    guiManager_->GPGSLoggedOut();
}
void GameManager::GPGSSetLogging() {
    guiManager_->GPGSSetLogging();
}
void GameManager::GPGSPhoto(const Engine::Sprite* avatar) {
    guiManager_->GPGSUpdatePhoto(avatar);
}
void GameManager::GPGSSign() {
    gpgsManager_->GPGSSign();
}
void GameManager::GPGSAutoSignIn() {
    gpgsManager_->GPGSAutoSignIn();
}
void GameManager::GPGSAchievementsMenu() {
    gpgsManager_->GPGSAchievementsMenu();
}

}  // namespace Varnholt
