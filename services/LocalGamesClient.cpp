/*
 * Plays the part of an online games service with a profile kept on this computer. Calls that
 * answer later queue a request with a resolve step and a completion; Step resolves those that are
 * due against the profile in memory, saves it once if anything was stored, and only then runs the
 * completions with the final result. An achievement's progress is one profile entry under its id,
 * holding either a step count or the unlocked mark. Loading, progress and the achievements window
 * need a signed-in player.
 */
#include "services/LocalGamesClient.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/AchievementIds.h"
#include "engine/MessageBox.h"
#include "engine/Time.h"
#include "services/AchievementsManager.h"

namespace Varnholt {
namespace {

// Shares the profile with the achievement ids, so no id may equal it.
constexpr const char* kPlayerKey = "player";
constexpr const char* kUnlocked = "unlocked";
constexpr int kUnlockOnlyQuests = 5;

}  // namespace

// Quests and online ids are matched by index, so both must keep the same order. Index 4 gets 0
// steps, which marks it as unlock-only; index 5 gets its quest's own total.
std::vector<LocalGamesClient::Achievement> LocalGamesClient::FromQuests(const AchievementsManager& quests) {
    std::vector<Achievement> out;
    for (int i = 0; i < quests.GetAchievementsTotalCount(); ++i)
        out.push_back({std::string(AchievementIds::online[static_cast<std::size_t>(i)]),
                       std::string(quests.GetAchievementNameText(i)),
                       i < kUnlockOnlyQuests ? 0 : quests.GetAchievementTotalValueToUnlock(i)});
    return out;
}

LocalGamesClient::LocalGamesClient(std::filesystem::path profileFile, std::string loginName,
                                   std::vector<Achievement> achievements)
    : file_(std::move(profileFile)),
      loginName_(std::move(loginName)),
      achievements_(std::move(achievements)) {}

// Hands over the file, login name and achievements alone; queued requests, the sign-in and the
// loaded profile stay behind.
std::unique_ptr<Engine::Component> LocalGamesClient::Clone() const {
    return std::make_unique<LocalGamesClient>(file_, loginName_, achievements_);
}

std::string LocalGamesClient::AccountLoginName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

// Replaces an unfit name whole instead of trimming it: 25 letters, or a single accented letter in
// UTF-8, gives "Player".
std::string LocalGamesClient::CleanName(std::string_view raw) {
    constexpr std::size_t kMaxLength = 24;
    bool printable = !raw.empty() && raw.size() <= kMaxLength;
    for (char c : raw) printable = printable && c >= 0x20 && c <= 0x7e;
    return printable ? std::string(raw) : std::string("Player");
}

void LocalGamesClient::Activate(bool debugLogging) {
    log.Record("Activate", debugLogging);
    if (script.signedInAtStart && Profile()->HasKey(kPlayerKey)) {
        // Cleaned again on reading, as the file may have been edited since it was written.
        name_ = CleanName(Profile()->GetString(kPlayerKey));
        signedIn_ = true;
    }
}

void LocalGamesClient::Authenticate(Done done) {
    log.Record("Authenticate");
    const bool scripted = signIns_ < script.signInOutcomes.size() ? script.signInOutcomes[signIns_] : true;
    ++signIns_;
    // A first sign-in counts only from its completion, once the result of the save is known, so a
    // progress report resolved in the same step still finds nobody signed in.
    Queue(
        script.signInSeconds,
        [this, scripted] {
            if (!scripted) return false;
            Engine::Preferences& profile = *Profile();
            if (!profile.HasKey(kPlayerKey)) Store(kPlayerKey, CleanName(loginName_));
            name_ = CleanName(profile.GetString(kPlayerKey));
            return true;
        },
        [this, done = std::move(done)](bool ok) {
            // The first sign-in creates the profile: one that cannot be stored signs nobody in.
            signedIn_ = ok;
            if (!ok) name_.clear();
            if (done) done(ok);
        });
}

void LocalGamesClient::SignOut() {
    log.Record("SignOut");
    if (script.neverSignsOut) return;
    Queue(
        script.signOutSeconds,
        [this] {
            // Takes effect as it resolves, so progress reports queued behind it fail even in the
            // same step.
            signedIn_ = false;
            name_.clear();
            return true;
        },
        nullptr);
}

void LocalGamesClient::LoadAchievements(Loaded done) {
    log.Record("LoadAchievements");
    Queue(
        script.loadSeconds, [this] { return signedIn_ && !script.loadFails; },
        [this, done = std::move(done)](bool ok) {
            std::vector<OnlineAchievement> list;
            // The list is read here and not in the resolve step, so it reflects the profile after
            // the save or its rollback.
            if (ok)
                for (const Achievement& a : achievements_) list.push_back({a.id, IsUnlocked(a.id)});
            if (done) done(ok, list);
        });
}

void LocalGamesClient::ReportProgress(std::string_view id, double progress, Done done) {
    log.Record("ReportProgress", id, progress);
    Queue(
        script.reportSeconds,
        [this, key = std::string(id), progress] {
            if (!signedIn_ || !Find(key) || script.failingIds.count(key)) return false;
            // Progress below 100 succeeds but leaves no trace in the profile.
            if (progress >= 100.0 && !IsUnlocked(key)) Store(key, kUnlocked);
            return true;
        },
        std::move(done));
}

void LocalGamesClient::IncrementAchievement(std::string_view id, int steps, Done done) {
    log.Record("IncrementAchievement", id, steps);
    Queue(
        script.reportSeconds,
        [this, key = std::string(id), steps] {
            const Achievement* a = Find(key);
            if (!signedIn_ || !a || a->totalSteps == 0 || steps <= 0 || script.failingIds.count(key))
                return false;
            if (IsUnlocked(key)) return true;
            // With 8 of 10 steps stored, adding 1 stores "9" and adding 3 stores the unlocked
            // mark. Increments resolved in one step add up, since Store changes the copy in memory
            // at once.
            const int now = StepsOf(key) + steps;
            Store(key, now >= a->totalSteps ? std::string(kUnlocked) : std::to_string(now));
            return true;
        },
        std::move(done));
}

void LocalGamesClient::ShowAchievementsUI() {
    log.Record("ShowAchievementsUI");
    if (!signedIn_) return;
    std::string text = "Local profile of " + name_ + " on this computer\n";
    for (const Achievement& a : achievements_) {
        text += "\n" + a.title + ": ";
        if (IsUnlocked(a.id))
            text += "unlocked";
        else if (a.totalSteps > 0)
            text += std::to_string(StepsOf(a.id)) + "/" + std::to_string(a.totalSteps);
        else
            text += "locked";
    }
    Engine::MessageBox::Show("Achievements", text);
}

void LocalGamesClient::Queue(double delay, std::function<bool()> resolve,
                             std::function<void(bool)> complete) {
    pending_.push_back({Engine::Time::realtimeSinceStartup + delay, Engine::Time::frameCount,
                        std::move(resolve), std::move(complete)});
}

void LocalGamesClient::Step() {
    if (pending_.empty()) return;
    const double now = Engine::Time::realtimeSinceStartup;
    const std::uint64_t frame = Engine::Time::frameCount;
    for (Request& r : pending_) {
        if (r.resolved || r.frame >= frame || now < r.due) continue;
        resolving_ = &r;
        // A resolve step must not call Queue: growing pending_ could leave r and resolving_
        // dangling.
        r.ok = r.resolve();
        r.resolved = true;
        resolving_ = nullptr;
    }
    if (dirty_) {
        dirty_ = false;
        const bool stored = profile_->Save();
        // What could not be stored did not happen: back to the last stored profile.
        if (stored)
            *stored_ = *profile_;
        else
            *profile_ = *stored_;
        // Only requests that wrote something turn into failures; the others keep their answer.
        for (Request& r : pending_)
            if (r.awaitsWrite) {
                r.ok = r.ok && stored;
                r.awaitsWrite = false;
            }
    }
    // Completions may ask again; what they queue waits for a later frame.
    ready_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].resolved)
            ready_.push_back(std::move(pending_[i]));
        else if (kept++ != i)
            pending_[kept - 1] = std::move(pending_[i]);
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
    for (Request& r : ready_)
        if (r.complete) r.complete(r.ok);
    ready_.clear();
}

// Loads on first use. An empty path keeps the profile in memory alone. stored_ starts as a copy,
// so even the first failed save has something to return to.
Engine::Preferences* LocalGamesClient::Profile() {
    if (!profile_) {
        if (file_.empty())
            profile_ = std::make_unique<Engine::MemoryPreferences>();
        else
            profile_ = std::make_unique<Engine::FilePreferences>(file_);
        stored_ = std::make_unique<Engine::MemoryPreferences>();
        *stored_ = *profile_;
    }
    return profile_.get();
}

const LocalGamesClient::Achievement* LocalGamesClient::Find(std::string_view id) const {
    for (const Achievement& a : achievements_)
        if (a.id == id) return &a;
    return nullptr;
}

void LocalGamesClient::Store(const std::string& key, std::string value) {
    Profile()->SetString(key, std::move(value));
    dirty_ = true;
    // Without this mark, Step would report success for a request whose save failed.
    if (resolving_) resolving_->awaitsWrite = true;
}

int LocalGamesClient::StepsOf(std::string_view id) const {
    const Achievement* a = Find(id);
    if (!a || !profile_) return 0;
    const std::string v = profile_->GetString(std::string(id));
    if (v == kUnlocked) return a->totalSteps;
    int n = 0;
    // Parsing must reach the end of the text, so "7x" is refused and not read as 7.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // A hand-edited or damaged entry counts as no progress.
    if (ec != std::errc{} || end != v.data() + v.size() || n < 0) return 0;
    // Caps an entry above the total, so a stored 12 of 10 reads as 10; only the unlocked text
    // makes it unlocked.
    return n < a->totalSteps ? n : a->totalSteps;
}

// Nothing counts as unlocked before the profile is loaded, and this const query does not load it;
// signing in does.
bool LocalGamesClient::IsUnlocked(std::string_view id) const {
    return profile_ && profile_->GetString(std::string(id)) == kUnlocked;
}

}  // namespace Varnholt
