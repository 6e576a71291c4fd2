#pragma once
// The online games part: sign-in (automatic at start-up when the saved settings ask for
// it, toggled from the main menu), the service's achievements screen, and the mirror of the
// quests: the achievements the service reports done, unlocks sent as they are raised, and
// increments queued until the flush at the end of a match. Sign-in notices go to the
// façade; after each sign-in the quests reconcile with the service's list.
//
// Completions from the client are dropped once this component is gone.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/IGPGSManager.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "services/IGamesClient.h"

namespace Varnholt {

class IAchievementsManager;
class IGPGSNotices;

class GPGSManager final : public Engine::Component, public IGPGSManager {
public:
    // A sign-out is checked this often, and given up after the limit: the service may
    // never confirm it, and the sign-in buttons must not stay ignored for the run.
    static constexpr double kSignOutCheckSeconds = 0.2;
    static constexpr double kSignOutLimitSeconds = 10;

    GPGSManager();
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GPGSManager>(); }

    void Connect(IGamesClient& client, IGPGSNotices& notices, IAchievementsManager& quests);
    // At creation: no name, the blank avatar, the client activated.
    void Awake() override;
    // The sign-out wait.
    void Update() override;

    // Sign-in.
    void GPGSActivate();
    void GPGSAutoSignIn() override;
    void GPGSSign() override;
    void GPGSAchievementsMenu() override;
    bool Authenticated() const;
    bool IsUserLogged() const { return Authenticated(); }
    const std::string& GPGSGetName() const { return userName; }
    void UpdateGPGSPhoto(const Engine::Sprite* photo);

    // Quest mirror. Nothing reaches the service, or is queued, while signed out, nor for an
    // achievement the service already reports done.
    void UnlockAchievement(std::string_view id) override;
    void GPGSIncrementAchievements(std::string_view id, int steps) override;
    void IncrementAchievement(std::string_view id, int steps);
    void AddDataToStats() override {}
    void FlushAchievements() override;
    void LoadAchievements();

    const Engine::Sprite* userAvatarBlank = nullptr;
    const Engine::Sprite* userPhoto = nullptr;
    std::string userName;
    bool signInBusy = false;
    std::map<std::string, bool, std::less<>> unlockedOnline;
    std::map<std::string, int, std::less<>> pendingIncrements;

private:
    void SignedInPath();
    void SignOut();
    void CheckSignOut();
    void OnAuthenticated(bool success);
    void OnAchievementsLoaded(bool ok, const std::vector<OnlineAchievement>& list);
    void OnUnlockReported(const std::string& id, bool success);
    // A completion that does nothing once this component is gone.
    template <class F>
    auto Guarded(F f) {
        return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    IGamesClient* client_ = nullptr;
    IGPGSNotices* gameManager_ = nullptr;
    IAchievementsManager* achievementsManager_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool waitingSignOut_ = false;
    double signOutElapsed_ = 0;
    double nextSignOutCheck_ = 0;
};

}  // namespace Varnholt
