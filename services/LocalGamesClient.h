#pragma once
// The online games service of a desktop game: a profile on this computer, nothing sent
// anywhere. The game's achievements (its quests, unlock-only or counted in steps) are kept
// in games-profile.json beside prefs.json, written atomically like it; a damaged profile is
// moved aside with a message and a fresh one begins; with no file named it is kept in memory
// for the run. Signing in needs no network: the
// player's name is the account's login name when it is printable (else "Player"), kept in
// the profile. The achievements screen is a native message box listing them.
//
// It steps on the engine's measured clock (its Update): every completion comes in a later
// frame than its request, on the main thread, after the delay its script gives. Changes
// are written at most once per frame, before that frame's completions, which carry the
// write's outcome: a report that could not be stored fails, and the profile falls back to
// what was last stored. It draws nothing from the shared generator and allocates nothing
// in a frame with nothing pending. Tests script outcomes and delays through script.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CallLog.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "services/IGamesClient.h"

namespace Varnholt {

class AchievementsManager;

class LocalGamesClient final : public Engine::Component, public IGamesClient {
public:
    static constexpr const char* kProfileFileName = "games-profile.json";

    // One achievement of the service. totalSteps 0: unlocked only as a whole.
    struct Achievement {
        std::string id;
        std::string title;
        int totalSteps = 0;
    };
    // The quests as the service's achievements: the first five unlock-only, the rest
    // counted in steps up to their totals.
    static std::vector<Achievement> FromQuests(const AchievementsManager& quests);

    // What tests change; the defaults are what the game runs with.
    struct Script {
        double signInSeconds = 0.8;  // long enough for the signing-in label to be seen
        double signOutSeconds = 0.3;
        double loadSeconds = 0.2;
        double reportSeconds = 0;          // reports and increments: the next frame
        std::vector<bool> signInOutcomes;  // taken in order; when used up, sign-ins succeed
        bool signedInAtStart = false;      // the service remembers the last sign-in
        bool neverSignsOut = false;
        bool loadFails = false;
        std::set<std::string, std::less<>> failingIds;  // reports and increments of these fail
    };

    // profileFile empty: nothing is written to disk.
    LocalGamesClient(std::filesystem::path profileFile, std::string loginName,
                     std::vector<Achievement> achievements);
    std::unique_ptr<Engine::Component> Clone() const override;

    // The system account's login name, or empty.
    static std::string AccountLoginName();
    // Printable ASCII of at most 24 characters as it stands; anything else "Player".
    static std::string CleanName(std::string_view raw);

    void Activate(bool debugLogging) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(Done done) override;
    std::string LocalUserName() const override { return signedIn_ ? name_ : std::string(); }
    void SignOut() override;
    void LoadAchievements(Loaded done) override;
    void ReportProgress(std::string_view id, double progress, Done done) override;
    void IncrementAchievement(std::string_view id, int steps, Done done) override;
    void ShowAchievementsUI() override;

    void Update() override { Step(); }
    // Resolves the requests that are due, writes the profile once if it changed, then runs
    // the completions.
    void Step();

    // The stored state of one achievement, as the profile holds it now.
    int StepsOf(std::string_view id) const;
    bool IsUnlocked(std::string_view id) const;
    std::size_t Pending() const { return pending_.size(); }

    Script script;
    CallLog log;  // what the game asked, with arguments when log.keepLog is set

private:
    struct Request {
        double due;
        std::uint64_t frame;                 // asked in this frame; completes in a later one
        std::function<bool()> resolve;       // the service's work; false: it failed
        std::function<void(bool)> complete;  // may be empty
        bool resolved = false;
        bool ok = false;
        bool awaitsWrite = false;
    };
    void Queue(double delay, std::function<bool()> resolve, std::function<void(bool)> complete);
    Engine::Preferences* Profile();
    const Achievement* Find(std::string_view id) const;
    // Changes the profile; the request that did it waits for the frame's write.
    void Store(const std::string& key, std::string value);

    std::filesystem::path file_;
    std::string loginName_;
    std::vector<Achievement> achievements_;
    std::unique_ptr<Engine::Preferences> profile_;
    std::unique_ptr<Engine::Preferences> stored_;  // as last written
    std::string name_;
    bool signedIn_ = false;
    bool dirty_ = false;
    std::size_t signIns_ = 0;
    std::vector<Request> pending_;
    std::vector<Request> ready_;  // scratch of Step, kept for its capacity
    Request* resolving_ = nullptr;
};

}  // namespace Varnholt
