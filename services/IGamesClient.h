#pragma once
// What the online games part needs of an online games service, one operation per call the
// game makes. Completions come later, on the main thread, never inside the call that asked.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

struct OnlineAchievement {
    std::string id;
    bool completed = false;
};

class IGamesClient {
public:
    using Done = std::function<void(bool success)>;
    // ok is false when the list could not be loaded (the list is then empty and means
    // nothing); an empty list with ok set is a real answer.
    using Loaded = std::function<void(bool ok, const std::vector<OnlineAchievement>& list)>;

    virtual ~IGamesClient() = default;

    // Makes this the active service, with the default configuration.
    virtual void Activate(bool debugLogging) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;
    // The signed-in player's display name.
    virtual std::string LocalUserName() const = 0;
    // The authenticated query turns false some time later.
    virtual void SignOut() = 0;
    virtual void LoadAchievements(Loaded done) = 0;
    // Progress 100 unlocks the achievement.
    virtual void ReportProgress(std::string_view id, double progress, Done done) = 0;
    // Adds steps to an achievement counted in steps.
    virtual void IncrementAchievement(std::string_view id, int steps, Done done) = 0;
    // The service's own list of the game's achievements.
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace Varnholt
