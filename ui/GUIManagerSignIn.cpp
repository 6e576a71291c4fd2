// The sign-in corner of the main menu: its buttons, the logging-in line and the account's name.
#include "ui/GUIManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"

namespace Varnholt {

namespace {
using SoundId = GameConstants::SoundId;

void PlaySound(SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}
void SetShown(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
void SetUserName(Engine::Node* userName, const std::string& text) {
    if (!userName) return;
    if (auto* t = userName->GetComponent<Engine::Text>()) t->text = text;
}
}  // namespace

void GUIManager::GPGSSign() {
    PlaySound(SoundId::UIClick);
    if (gameManager) gameManager->GPGSSign();
}

void GUIManager::GPGSAchievementsMenu() {
    if (gameManager) gameManager->GPGSAchievementsMenu();
}

// Starts the logging-in line from a known state: loggingText goes up at once, and both counters
// return to zero so a second sign-in attempt doesn't resume halfway through the dots. The flag set
// here is cleared by the logged-in, logged-out and update-buttons handlers.
void GUIManager::GPGSSetLogging() {
    SetUserName(GPGSUserName, loggingText);
    loggingAnimActive = true;
    loggingDots = 0;
    loggingTimer = 0;
}

// Doesn't test loggingAnimActive itself, so a call while the flag is false would still overwrite
// the name line.
void GUIManager::AnimateLoggingText() {
    loggingTimer += Engine::Time::deltaTime;
    // The text changes only once the summed frame times exceed 1. Starting from loggingDots 0,
    // successive ticks show no dot, one, two and three, and then the index wraps from 3 to 0.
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

// Ends the animation only; the name line and both button groups keep their current state.
void GUIManager::GPGSUpdateButtons(int, std::string_view, const Engine::Sprite*) {
    loggingAnimActive = false;
}

// The photo is never shown.
void GUIManager::GPGSUpdatePhoto(const Engine::Sprite*) {}

}  // namespace Varnholt
