/*
 * Handles signing in and out of the online games service and mirrors quest progress to it. A
 * sign-in runs from GPGSSign through OnAuthenticated and SignedInPath to the loading of the
 * achievements, which fills unlockedOnline and then starts the quests' reconcile. A sign-out has
 * no completion, so Update polls for it. signInBusy covers both directions and makes GPGSSign
 * ignore further calls meanwhile. Increments add up in pendingIncrements until FlushAchievements
 * sends them.
 */
#include "services/GPGSManager.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "core/AchievementIds.h"
#include "core/IAchievementsManager.h"
#include "core/IGPGSNotices.h"
#include "core/SaveMan.h"
#include "engine/Time.h"
#include "services/AnalyticsManager.h"

namespace Varnholt {
namespace {

// The enum value is the index into the online table, so the two must keep the same order.
constexpr std::string_view kAllQuestsId = AchievementIds::online[static_cast<std::size_t>(
    GameConstants::AchievementId::ach_18_complete_all_quests)];

}  // namespace

GPGSManager::GPGSManager() = default;

void GPGSManager::Connect(IGamesClient& client, IGPGSNotices& notices, IAchievementsManager& quests) {
    client_ = &client;
    gameManager_ = &notices;
    achievementsManager_ = &quests;
}

// Connect and the blank avatar have to be set before this runs: without a client the activation is
// skipped, and the photo is copied from the blank one here.
void GPGSManager::Awake() {
    userName.clear();
    userPhoto = userAvatarBlank;
    GPGSActivate();
}

void GPGSManager::GPGSActivate() {
    if (client_) client_->Activate(false);
}

bool GPGSManager::Authenticated() const {
    return client_ && client_->IsAuthenticated();
}

void GPGSManager::GPGSAutoSignIn() {
    const bool signedIn = Authenticated();
    // GPGSSign is a toggle and would sign a signed-in player out, hence the test for no session
    // before it is called.
    if (SaveMan.autoSignIn && !signedIn)
        GPGSSign();
    else if (signedIn)
        SignedInPath();
    else if (gameManager_)
        gameManager_->GPGSLoggedOut();
}

void GPGSManager::GPGSSign() {
    if (signInBusy || !client_) return;
    if (Authenticated()) {
        // Signing out by hand also turns off the automatic sign-in, or GPGSAutoSignIn would undo
        // the choice at the next start.
        SaveMan.autoSignIn = false;
        signInBusy = true;
        SignOut();
        return;
    }
    if (gameManager_) gameManager_->GPGSSetLogging();
    // Set before the call, because a completion that came during Authenticate would clear the flag
    // first and leave it stuck on true.
    signInBusy = true;
    client_->Authenticate(Guarded([this](bool success) { OnAuthenticated(success); }));
}

void GPGSManager::SignOut() {
    client_->SignOut();
    waitingSignOut_ = true;
    signOutElapsed_ = 0;
    nextSignOutCheck_ = 0;
    CheckSignOut();  // the first check at once
}

void GPGSManager::Update() {
    if (!waitingSignOut_) return;
    signOutElapsed_ += Engine::Time::deltaTime;
    if (signOutElapsed_ >= nextSignOutCheck_) CheckSignOut();
}

void GPGSManager::CheckSignOut() {
    // Moves on from the previous threshold, not from the elapsed time: after the check at 0 it
    // stands at 0.2. A long frame reaching 0.5 makes one check and moves it to 0.4, so the next
    // frame checks again.
    nextSignOutCheck_ += kSignOutCheckSeconds;
    if (!Authenticated()) {
        waitingSignOut_ = false;
        signInBusy = false;
        if (gameManager_) gameManager_->GPGSLoggedOut();
    } else if (signOutElapsed_ >= kSignOutLimitSeconds) {
        // Still signed in as far as the service says: show that, and take presses again.
        std::fprintf(stderr, "varnholt: the online games service did not confirm the sign-out\n");
        waitingSignOut_ = false;
        signInBusy = false;
        if (gameManager_) gameManager_->GPGSLoggedIn(userName, userPhoto);
    }
}

void GPGSManager::OnAuthenticated(bool success) {
    if (success) {
        // Only a success changes the setting; after a failure it stays as it was, so an automatic
        // sign-in already asked for is tried again at the next start.
        SaveMan.autoSignIn = true;
        SignedInPath();
    } else {
        userPhoto = nullptr;
        userName.clear();
        if (gameManager_) gameManager_->GPGSLoggedOut();
    }
    // Cleared last, so a GPGSSign called from within one of the notices is still ignored.
    signInBusy = false;
}

// client_ is used without a test because both callers get here only after the client has reported
// a session.
void GPGSManager::SignedInPath() {
    userName = client_->LocalUserName();
    userPhoto = userAvatarBlank;
    LoadAchievements();
    if (gameManager_) gameManager_->GPGSLoggedIn(userName, userPhoto);
    // A scene without analytics has nobody to tell.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SendUserSignInSocial();
}

void GPGSManager::GPGSAchievementsMenu() {
    if (!Authenticated()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::UIClick);
    client_->ShowAchievementsUI();
}

// The photo goes straight to the façade and is not kept in userPhoto; a null one is dropped.
void GPGSManager::UpdateGPGSPhoto(const Engine::Sprite* photo) {
    if (photo && gameManager_) gameManager_->GPGSPhoto(photo);
}

void GPGSManager::LoadAchievements() {
    // Emptied before the session test, so that entries from an earlier session cannot hold back
    // unlocks for the next player.
    unlockedOnline.clear();
    if (!Authenticated()) return;
    client_->LoadAchievements(Guarded(
        [this](bool ok, const std::vector<OnlineAchievement>& list) { OnAchievementsLoaded(ok, list); }));
}

void GPGSManager::OnAchievementsLoaded(bool ok, const std::vector<OnlineAchievement>& list) {
    // Without the service's list every quest done here would be reported again, and each
    // confirmation would add a step to the all-quests achievement: wait for the next sign-in.
    if (!ok) {
        std::fprintf(
            stderr,
            "varnholt: the online achievements could not be loaded; quests sync at the next sign-in\n");
        return;
    }
    for (const OnlineAchievement& a : list)
        if (a.completed) unlockedOnline.emplace(a.id, true);
    // Comes after the list is filled, since UnlockAchievement skips whatever unlockedOnline holds.
    if (achievementsManager_) achievementsManager_->CheckLocalDataAndUnlockGPGSAchievements();
}

void GPGSManager::UnlockAchievement(std::string_view id) {
    if (!Authenticated() || unlockedOnline.count(id)) return;
    // The identifier is copied into the completion, as the view may no longer be valid when the
    // answer arrives.
    client_->ReportProgress(
        id, 100.0, Guarded([this, key = std::string(id)](bool success) { OnUnlockReported(key, success); }));
}

void GPGSManager::OnUnlockReported(const std::string& id, bool success) {
    // Two reports of one quest can be in flight (the booking and the reconcile): only the
    // first confirmation counts towards the all-quests achievement.
    if (!success || unlockedOnline.count(id)) return;
    unlockedOnline.emplace(id, true);
    // Sent directly instead of through pendingIncrements, so this step does not wait for the
    // flush.
    client_->IncrementAchievement(kAllQuestsId, 1, nullptr);
}

void GPGSManager::GPGSIncrementAchievements(std::string_view id, int steps) {
    if (!Authenticated() || unlockedOnline.count(id)) return;
    IncrementAchievement(id, steps);
}

// Steps for one identifier merge: 1 and then 2 leave a single entry of 3, sent as one call. Zero
// and negative steps are dropped, so an entry only grows.
void GPGSManager::IncrementAchievement(std::string_view id, int steps) {
    if (steps <= 0) return;
    auto it = pendingIncrements.find(id);
    if (it == pendingIncrements.end())
        pendingIncrements.emplace(std::string(id), steps);
    else
        it->second += steps;
}

// While signed out the queue is kept for a later flush. Once sent it is emptied without waiting
// for results, as no completion is passed.
void GPGSManager::FlushAchievements() {
    if (!Authenticated()) return;
    for (const auto& [id, steps] : pendingIncrements) client_->IncrementAchievement(id, steps, nullptr);
    pendingIncrements.clear();
}

}  // namespace Varnholt
