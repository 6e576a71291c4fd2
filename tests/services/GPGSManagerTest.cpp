/*
 * Drives sign-in, sign-out and achievement reporting through a real manager, real quests and a
 * local client that stores its state in a profile file. Each scenario builds an OnlineRun, presses
 * a button or calls the quests, steps simulated frames until the client has answered, then
 * compares the client's call log, the notices and the saved choice. Replies arrive some frames
 * after a request, so a check placed before the frames sees the request and one placed after sees
 * its result. SaveMan and Engine::Time are globals shared by the runs, so a test sets the saved
 * values it depends on before signing in.
 */
#include "services/GPGSManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../audio/AudioTestRig.h"
#include "core/AchievementIds.h"
#include "core/CallLog.h"
#include "core/IGPGSNotices.h"
#include "core/SaveMan.h"
#include "engine/MessageBox.h"
#include "engine/Time.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalGamesClient.h"

namespace {
using namespace Varnholt;
namespace fs = std::filesystem;
using Id = GameConstants::AchievementId;

// Gives the service's id for a quest as an owned string, which the tests join into expected log
// lines and use as a key into unlockedOnline.
std::string Online(Id id) {
    return std::string(AchievementIds::Online(id));
}

// Stands in for the screen that shows the sign-in state. An entry is the call's name and its
// arguments joined by spaces, so a login of tester with a picture reads "GPGSLoggedIn tester
// avatar". The picture is noted as present or absent, since its address means nothing in a
// comparison.
struct RecordingNotices final : IGPGSNotices {
    RecordingNotices() { log.keepLog = true; }
    void GPGSLoggedIn(std::string_view name, const Engine::Sprite* avatar) override {
        log.Record("GPGSLoggedIn", name, avatar ? "avatar" : "none");
    }
    void GPGSLoggedOut() override { log.Record("GPGSLoggedOut"); }
    void GPGSSetLogging() override { log.Record("GPGSSetLogging"); }
    void GPGSPhoto(const Engine::Sprite*) override { log.Record("GPGSPhoto"); }
    CallLog log;
};

// Gives the running test a folder named after it and wipes what was there. Calling it again inside
// a loop therefore starts the next case without a profile, while a test that carries a profile
// from run to run must call it once, before the first run.
fs::path TestFolder() {
    fs::path dir = fs::path(VARNHOLT_TEST_TMP) /
                   ("games-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// One run of the game's online part on a profile file: the quests, the local client and
// the manager, stepped frame by frame on the measured clock as the scene would.
struct OnlineRun {
    // Wires the parts in the order they need: the quests learn the manager, the manager gets its
    // blank picture, client, notices and quests, and Awake comes last, when all of them are set.
    // No sign-in is requested here, so a test can still change SaveMan before it starts one.
    explicit OnlineRun(const fs::path& profile, const LocalGamesClient::Script& script = {})
        : client(profile, "tester", LocalGamesClient::FromQuests(quests)) {
        client.script = script;
        client.log.keepLog = true;
        quests.Connect(gpgs);
        gpgs.userAvatarBlank = &blank;
        gpgs.Connect(client, notices, quests);
        gpgs.Awake();
    }
    // Advances the clock first, so both updates see the new time, and updates the client ahead of
    // the manager.
    void Frame(double dt = 1.0 / 30.0) {
        Engine::Time::deltaTime = static_cast<float>(dt);
        Engine::Time::realtimeSinceStartup += dt;
        client.Update();
        gpgs.Update();
        ++Engine::Time::frameCount;
    }
    // Steps whole frames until at least the given time has passed. At 30 frames a second 0.25 s
    // needs 7.5 frames, so 8 run and the clock moves about 0.267 s.
    void RunFor(double seconds) {
        // The end is compared with a small tolerance because adding 1/30 repeatedly rounds.
        // Without it, 15 frames could sum to just under 0.5 and a sixteenth would run.
        const double end = Engine::Time::realtimeSinceStartup + seconds;
        while (Engine::Time::realtimeSinceStartup < end - 1e-9) Frame();
    }
    // Signs in by the start-up path, which asks the service when the saved choice is true, and so
    // leaves that choice true. Two seconds cover the service's delay and the loading of the list
    // after it. The result is not checked here, as some tests use it with a sign-in that must
    // fail.
    void SignIn() {
        SaveMan.autoSignIn = true;
        gpgs.GPGSAutoSignIn();
        RunFor(2);
    }
    // Counts the reports handed to the client, including those it later fails to store.
    int Reports() const { return client.log.Count("ReportProgress"); }
    std::vector<std::string> Increments() const { return client.log.EntriesOf("IncrementAchievement"); }

    // Declaration order matters: the client's initializer reads the quests, so they must be built
    // before it. The manager is connected to the others and comes last, so it is destroyed first,
    // while they still exist.
    Engine::Sprite blank;
    AchievementsManager quests;
    RecordingNotices notices;
    LocalGamesClient client;
    GPGSManager gpgs;
};

void WriteProfile(const fs::path& file, const std::string& json) {
    std::ofstream(file) << json;
}

// One start of the game: the saved choice and the service's state and answer going in, then the
// exact notices, the number of requests and list loads, the saved choice afterwards and the name
// shown.
struct StartCase {
    const char* what;
    bool savedAuto;
    bool signedInAtStart;
    bool signInSucceeds;
    std::vector<std::string> notices;
    int authenticates;
    bool autoAfter;
    int loads;
    const char* name;
};

// The saved choice decides whether the service is asked, but a session that is already open is
// taken up either way, with a list load and no Authenticate. Taking it up does not turn the choice
// on, and a refused sign-in does not turn it off, so the next start asks again.
const StartCase kStartUp[] = {
    {"not asked, not signed in", false, false, true, {"GPGSLoggedOut"}, 0, false, 0, ""},
    {"asked, signs in",
     true,
     false,
     true,
     {"GPGSSetLogging", "GPGSLoggedIn tester avatar"},
     1,
     true,
     1,
     "tester"},
    {"asked, sign-in fails", true, false, false, {"GPGSSetLogging", "GPGSLoggedOut"}, 1, true, 0, ""},
    {"asked, already signed in", true, true, true, {"GPGSLoggedIn tester avatar"}, 0, true, 1, "tester"},
    {"not asked, already signed in",
     false,
     true,
     true,
     {"GPGSLoggedIn tester avatar"},
     0,
     false,
     1,
     "tester"},
};

TEST(GPGSManagerTest, StartUpSignInFollowsTheSavedChoiceAndTheServiceState) {
    for (const StartCase& c : kStartUp) {
        SCOPED_TRACE(c.what);
        const fs::path dir = TestFolder();
        WriteProfile(dir / "games-profile.json", R"({"player":"tester"})");
        LocalGamesClient::Script script;
        script.signedInAtStart = c.signedInAtStart;
        // One outcome is enough, since a case makes at most one request.
        script.signInOutcomes = {c.signInSucceeds};
        OnlineRun run(dir / "games-profile.json", script);
        // Set in every case, because the global keeps whatever the case before left in it.
        SaveMan.autoSignIn = c.savedAuto;
        run.gpgs.GPGSAutoSignIn();
        run.RunFor(2);
        EXPECT_EQ(run.notices.log.Entries(), c.notices);
        EXPECT_EQ(run.client.log.Count("Authenticate"), c.authenticates);
        EXPECT_EQ(SaveMan.autoSignIn, c.autoAfter);
        EXPECT_EQ(run.client.log.Count("LoadAchievements"), c.loads);
        EXPECT_FALSE(run.gpgs.signInBusy);
        EXPECT_EQ(run.gpgs.GPGSGetName(), c.name);
    }
}

TEST(GPGSManagerTest, TwoQuickPressesStartOneSignInAndTheNameComesLater) {
    const fs::path dir = TestFolder();
    OnlineRun run(dir / "games-profile.json");
    // The second press comes one frame after the first, while the request is still open, and must
    // be dropped. Were it taken as a new press, the log would show two Authenticate calls or a
    // second GPGSSetLogging.
    run.gpgs.GPGSSign();
    run.Frame();
    run.gpgs.GPGSSign();
    EXPECT_EQ(run.client.log.Count("Authenticate"), 1);
    EXPECT_EQ(run.notices.log.Count("GPGSSetLogging"), 1);
    EXPECT_TRUE(run.gpgs.signInBusy);
    run.RunFor(0.5);  // the service takes its time
    EXPECT_EQ(run.notices.log.Count("GPGSLoggedIn"), 0);
    // About 1.53 s have now passed since the press: one frame, then 0.5 s, then this second. The
    // login notice must fall between the last two checks.
    run.RunFor(1);
    EXPECT_EQ(run.notices.log.EntriesOf("GPGSLoggedIn"),
              std::vector<std::string>{"GPGSLoggedIn tester avatar"});
    // A press that succeeds also turns the saved choice on, so the next start signs in by itself.
    EXPECT_TRUE(SaveMan.autoSignIn);
    // The first sign-in created the profile with the account's name.
    EXPECT_TRUE(fs::exists(dir / "games-profile.json"));
}

// The sign-in button on a service that refuses: the saved choice stays what it was, either way.
TEST(GPGSManagerTest, APressedSignInThatFailsLeavesTheSavedChoiceAsItWas) {
    // Both values are needed: a failure path that wrote false would go unnoticed with false saved,
    // and one that wrote true would go unnoticed with true saved.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        const fs::path dir = TestFolder();
        LocalGamesClient::Script script;
        script.signInOutcomes = {false};
        OnlineRun run(dir / "games-profile.json", script);
        SaveMan.autoSignIn = saved;
        run.gpgs.GPGSSign();
        run.RunFor(2);
        EXPECT_EQ(run.notices.log.Entries(), (std::vector<std::string>{"GPGSSetLogging", "GPGSLoggedOut"}));
        EXPECT_EQ(SaveMan.autoSignIn, saved);
        EXPECT_FALSE(run.gpgs.signInBusy);
    }
}

TEST(GPGSManagerTest, SignOutClearsTheSavedChoiceAtOnceAndReportsOnlyWhenTheServiceConfirms) {
    const fs::path dir = TestFolder();
    OnlineRun run(dir / "games-profile.json");
    run.SignIn();
    // Drops the notices of the sign-in, so the list compared below holds the sign-out's alone.
    run.notices.log.Clear();
    // The same button signs out when somebody is signed in. The saved choice changes before any
    // frame runs, so it does not depend on the service answering.
    run.gpgs.GPGSSign();
    EXPECT_FALSE(SaveMan.autoSignIn);
    EXPECT_TRUE(run.gpgs.signInBusy);
    run.RunFor(0.25);  // the service confirms 0.3 s after the request
    EXPECT_TRUE(run.notices.log.Entries().empty());
    run.gpgs.GPGSSign();  // ignored while busy
    run.RunFor(0.5);
    EXPECT_EQ(run.notices.log.Entries(), std::vector<std::string>{"GPGSLoggedOut"});
    EXPECT_EQ(run.client.log.Count("SignOut"), 1);
    EXPECT_FALSE(run.gpgs.signInBusy);
}

// Without an answer the manager stays busy for ten seconds, then frees the button and announces
// the login again, because the service still has the player signed in.
TEST(GPGSManagerTest, ASignOutTheServiceNeverConfirmsGivesUpAfterTenSecondsShowingSignedIn) {
    const fs::path dir = TestFolder();
    LocalGamesClient::Script script;
    script.neverSignsOut = true;
    OnlineRun run(dir / "games-profile.json", script);
    run.SignIn();
    run.notices.log.Clear();
    run.gpgs.GPGSSign();
    // The error output of the wait is caught and dropped, not checked.
    testing::internal::CaptureStderr();
    // The checks stand on both sides of the limit: still busy after 9.8 s, free again after 10.3
    // s.
    run.RunFor(9.8);
    EXPECT_TRUE(run.gpgs.signInBusy);
    run.RunFor(0.5);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.gpgs.signInBusy);
    EXPECT_EQ(run.notices.log.Entries(), std::vector<std::string>{"GPGSLoggedIn tester avatar"});
    run.gpgs.GPGSSign();  // presses work again
    // The client's log was not cleared, so the count of 2 is the unanswered request plus this new
    // one.
    EXPECT_EQ(run.client.log.Count("SignOut"), 2);
}

// The all-quests achievement is counted in added steps, so a quest reported again by a later run
// could be counted twice. The first run here earns the steps, and two more on the same profile
// must leave the numbers alone.
TEST(GPGSManagerTest, QuestsMirrorThroughTheProfileOverRunsWithoutOverCountingTheAllQuestsSteps) {
    const fs::path dir = TestFolder();
    const fs::path profile = dir / "games-profile.json";
    const std::string all = Online(Id::ach_18_complete_all_quests);
    SaveMan.results4x4[0] = SoundDelay(1);  // one classic win: the first quest is done here
    {
        OnlineRun run(profile);
        run.SignIn();
        // The reconcile sent the done quest; its confirmation gave the all-quests one a step.
        EXPECT_EQ(run.client.log.EntriesOf("ReportProgress"),
                  std::vector<std::string>{"ReportProgress " + Online(Id::ach_01_win_first_game) + " 100"});
        EXPECT_EQ(run.client.StepsOf(all), 1);
        // An 8x8 battle win on the first battleground: one step each for two quests, sent at
        // the flush of the same finish screen.
        run.quests.IncrementGPGSAchievement_ach_16_win_10_8x8_battles();
        run.quests.IncrementGPGSAchievement_ach_17_win_100_battles();
        // The all-quests step is not in the queue: it went straight to the client when the first
        // quest was confirmed. That is why it heads the list of increments below, ahead of the two
        // that waited for the flush.
        EXPECT_EQ(run.gpgs.pendingIncrements.size(), 2u);
        run.quests.FinishedGame();
        EXPECT_TRUE(run.gpgs.pendingIncrements.empty());
        EXPECT_EQ(
            run.Increments(),
            (std::vector<std::string>{"IncrementAchievement " + all + " 1",
                                      "IncrementAchievement " + Online(Id::ach_16_win_10_8x8_battles) + " 1",
                                      "IncrementAchievement " + Online(Id::ach_17_win_100_battles) + " 1"}));
        // Gives the client time to answer and store the steps before the run ends. The following
        // runs are new objects and share nothing with this one but the profile file and SaveMan.
        run.RunFor(0.5);
    }
    // The two cases avoid a repeated report for different reasons. With the list loaded the first
    // quest is known to be unlocked; with the load failed no reconcile takes place, so nothing is
    // compared or sent.
    for (const bool loadFails : {false, true}) {
        SCOPED_TRACE(loadFails ? "the list fails to load" : "the list loads");
        LocalGamesClient::Script script;
        script.loadFails = loadFails;
        testing::internal::CaptureStderr();
        OnlineRun run(profile, script);
        run.SignIn();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(run.notices.log.Count("GPGSLoggedIn"), 1);
        EXPECT_EQ(run.Reports(), 0);  // known done, or not known at all: nothing re-reported
        EXPECT_EQ(run.client.StepsOf(all), 1);
        EXPECT_EQ(run.client.StepsOf(Online(Id::ach_16_win_10_8x8_battles)), 1);
        EXPECT_TRUE(run.client.IsUnlocked(Online(Id::ach_01_win_first_game)));
    }
}

TEST(GPGSManagerTest, TwoReportsOfOneQuestInFlightAddOneAllQuestsStep) {
    const fs::path dir = TestFolder();
    OnlineRun run(dir / "games-profile.json");
    run.SignIn();
    const std::string id = Online(Id::ach_02_brave_3);
    // Neither call can know that the other will succeed, so both reports go out. The first
    // confirmation marks the quest unlocked and adds the step; the second finds it marked and adds
    // none. The counts hold as long as SaveMan has no finished quest here, since the reconcile at
    // sign-in would report that too.
    run.gpgs.UnlockAchievement(id);
    run.gpgs.UnlockAchievement(id);
    run.RunFor(0.5);
    EXPECT_EQ(run.Reports(), 2);
    EXPECT_EQ(run.client.StepsOf(Online(Id::ach_18_complete_all_quests)), 1);
    run.gpgs.UnlockAchievement(id);  // known unlocked now: not sent
    EXPECT_EQ(run.Reports(), 2);
}

// Requests made before a flush and the increments expected from it, in sending order. With
// firstAlreadyDone the id of the first request is marked unlocked beforehand, so that row needs at
// least one request.
struct IncrementCase {
    const char* what;
    bool signedIn;
    bool firstAlreadyDone;
    std::vector<std::pair<Id, int>> requests;
    std::vector<std::pair<Id, int>> sent;
};

const IncrementCase kIncrements[] = {
    {"one id twice is sent as one of 2",
     true,
     false,
     {{Id::ach_08_win_10_4x4_matches, 1}, {Id::ach_08_win_10_4x4_matches, 1}},
     {{Id::ach_08_win_10_4x4_matches, 2}}},
    {"two ids, one each",
     true,
     false,
     {{Id::ach_16_win_10_8x8_battles, 1}, {Id::ach_17_win_100_battles, 1}},
     {{Id::ach_16_win_10_8x8_battles, 1}, {Id::ach_17_win_100_battles, 1}}},
    {"an id the service reports done is dropped",
     true,
     true,
     {{Id::ach_08_win_10_4x4_matches, 1}, {Id::ach_07_cold_victory, 1}},
     {{Id::ach_07_cold_victory, 1}}},
    {"no steps, nothing", true, false, {{Id::ach_08_win_10_4x4_matches, 0}}, {}},
    {"signed out: nothing queued or sent", false, false, {{Id::ach_08_win_10_4x4_matches, 1}}, {}},
};

TEST(GPGSManagerTest, IncrementsQueueUntilTheFlushAndOnlyWhileSignedIn) {
    for (const IncrementCase& c : kIncrements) {
        SCOPED_TRACE(c.what);
        const fs::path dir = TestFolder();
        OnlineRun run(dir / "games-profile.json");
        if (c.signedIn) run.SignIn();
        // Marks the quest directly in the manager's table of unlocked ids, without having to earn
        // it.
        if (c.firstAlreadyDone) run.gpgs.unlockedOnline.emplace(Online(c.requests.front().first), true);
        // Forgets the calls made while signing in, so the flush is compared alone.
        run.client.log.Clear();
        for (auto [id, steps] : c.requests) run.gpgs.GPGSIncrementAchievements(Online(id), steps);
        // Merging and dropping happen when a request is queued, not when it is sent. Two requests
        // of 1 for the same id are already a single entry of 2 here, and a request for 0 steps
        // leaves no entry.
        EXPECT_EQ(run.gpgs.pendingIncrements.size(), c.sent.size());
        run.gpgs.FlushAchievements();
        std::vector<std::string> expected;
        for (auto [id, steps] : c.sent)
            expected.push_back("IncrementAchievement " + Online(id) + " " + std::to_string(steps));
        EXPECT_EQ(run.Increments(), expected);
        EXPECT_TRUE(run.gpgs.pendingIncrements.empty());
    }
}

TEST(GPGSManagerTest, AFlushWhileSignedOutKeepsTheQueue) {
    const fs::path dir = TestFolder();
    OnlineRun run(dir / "games-profile.json");
    run.SignIn();
    run.gpgs.GPGSIncrementAchievements(Online(Id::ach_06_lose_100_matches), 1);
    // Signed in at this point, so the press signs out, and the second that follows is longer than
    // the 0.3 s the service takes to confirm. The queued step must survive both the sign-out and
    // the flush after it.
    run.gpgs.GPGSSign();
    run.RunFor(1);
    run.client.log.Clear();
    run.gpgs.FlushAchievements();
    EXPECT_TRUE(run.Increments().empty());
    EXPECT_EQ(run.gpgs.pendingIncrements.size(), 1u);
}

// Follows one finished quest through a failed report. With the load failing, sign-in reports
// nothing, the report made by hand cannot be written, and a later load that works finds the quest
// done locally but locked online and sends it again.
TEST(GPGSManagerTest, AReportThatCannotBeStoredFailsAndIsSentAgainAtTheNextReconcile) {
    const fs::path dir = TestFolder();
    const fs::path profile = dir / "games-profile.json";
    SaveMan.results4x4[0] = SoundDelay(1);
    LocalGamesClient::Script script;
    script.loadFails = true;  // no reconcile at this sign-in
    testing::internal::CaptureStderr();
    OnlineRun run(profile, script);
    run.SignIn();
    // The next write cannot replace the profile: a folder stands in its place.
    fs::remove(profile);
    const fs::path blocker = profile;
    // The folder is given content, since an empty one could be deleted by a plain remove to make
    // room for the file.
    fs::create_directories(blocker / "x");
    run.gpgs.UnlockAchievement(Online(Id::ach_01_win_first_game));
    run.RunFor(0.5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.client.IsUnlocked(Online(Id::ach_01_win_first_game)));
    // A failed report must leave no mark here: an id held as unlocked is not sent again, so the
    // reconcile would pass over it for good.
    EXPECT_EQ(run.gpgs.unlockedOnline.count(Online(Id::ach_01_win_first_game)), 0u);
    EXPECT_EQ(run.client.StepsOf(Online(Id::ach_18_complete_all_quests)), 0);
    fs::remove_all(blocker);
    // The running client reads its script at the next load, so the same session can recover
    // without a new sign-in.
    run.client.script.loadFails = false;
    run.gpgs.LoadAchievements();
    run.RunFor(0.5);
    EXPECT_TRUE(run.client.IsUnlocked(Online(Id::ach_01_win_first_game)));
    EXPECT_EQ(run.client.StepsOf(Online(Id::ach_18_complete_all_quests)), 1);
}

// The broken file is renamed, not overwritten, so its content stays available under the new name.
// The player's name then comes from the one given to the client's constructor.
TEST(GPGSManagerTest, ADamagedProfileIsMovedAsideAndSignInStillWorks) {
    const fs::path dir = TestFolder();
    WriteProfile(dir / "games-profile.json", "{\"player\": [broken");
    testing::internal::CaptureStderr();
    OnlineRun run(dir / "games-profile.json");
    run.SignIn();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_EQ(run.gpgs.GPGSGetName(), "tester");
    EXPECT_TRUE(fs::exists(dir / "games-profile.json.damaged-1"));
}

// A profile that is a FIFO or a link to a device is set aside unread, as a damaged one is:
// the sign-in neither hangs nor reads forever, and the new profile is written beside it.
TEST(GPGSManagerTest, AProfileThatIsNoPlainFileIsSetAsideAndSignInStillWorks) {
    // Puts something other than a regular file at the path, and names the type expected at the
    // set-aside path afterwards.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type aside;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = TestFolder();
        // An ASSERT that fails inside this function leaves that function alone; the case then
        // carries on and fails in the checks below.
        c.make(dir / "games-profile.json");
        testing::internal::CaptureStderr();
        OnlineRun run(dir / "games-profile.json");
        run.SignIn();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
        EXPECT_EQ(run.gpgs.GPGSGetName(), "tester");
        // symlink_status looks at the link itself. Following it would report the character device
        // /dev/zero and hide whether the link was moved.
        EXPECT_EQ(fs::symlink_status(dir / "games-profile.json.damaged-1").type(), c.aside);
        EXPECT_EQ(fs::symlink_status(dir / "games-profile.json").type(), fs::file_type::regular);
    }
}

TEST(GPGSManagerTest, AProfileThatCannotBeCreatedSignsNobodyIn) {
    const fs::path dir = TestFolder();
    // A file stands where the parent folder should be, so creating the profile fails even for
    // root, whom permission bits would not stop. The player sees the same notices as after a
    // refusal.
    std::ofstream(dir / "not-a-folder") << "x";
    testing::internal::CaptureStderr();
    OnlineRun run(dir / "not-a-folder" / "games-profile.json");
    run.SignIn();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.notices.log.Entries(), (std::vector<std::string>{"GPGSSetLogging", "GPGSLoggedOut"}));
    EXPECT_FALSE(run.gpgs.Authenticated());
    EXPECT_FALSE(run.gpgs.signInBusy);
}

// A name is shown whole or replaced whole by "Player"; nothing is cut or stripped. The limit is 24
// characters, so 24 pass and 25 do not. Control characters are refused, such as the escape
// sequence that clears a terminal, and so are bytes outside ASCII, such as the two that encode an
// accented e.
TEST(GPGSManagerTest, TheAccountNameIsShownOnlyWhenPrintableAndShort) {
    struct Row {
        std::string raw;
        std::string shown;
    };
    const Row rows[] = {
        {"tester", "tester"},
        {"", "Player"},
        {"evil\x1b[2Jname", "Player"},
        {"line\nbreak", "Player"},
        {std::string(24, 'a'), std::string(24, 'a')},
        {std::string(25, 'a'), "Player"},
        {"Jos\xc3\xa9", "Player"},
        {"Ann Lee-2", "Ann Lee-2"},
    };
    for (const Row& r : rows) EXPECT_EQ(LocalGamesClient::CleanName(r.raw), r.shown) << r.raw;
}

TEST(GPGSManagerTest, SignInWithoutAnAnalyticsComponentGoesOn) {
    const fs::path dir = TestFolder();
    // A component left alive by another test would make this one pass without testing anything, so
    // its absence is checked first.
    ASSERT_EQ(AnalyticsManager::Instance(), nullptr);
    OnlineRun run(dir / "games-profile.json");
    run.SignIn();
    EXPECT_EQ(run.notices.log.Count("GPGSLoggedIn"), 1);
}

TEST(GPGSManagerTest, TheAchievementsScreenOpensWithAClickOnlyWhenSignedIn) {
    Testing::AudioRig audio;
    std::vector<std::string> boxes;
    Engine::MessageBox::Install([&](std::string_view, std::string_view text) { boxes.emplace_back(text); });
    const fs::path dir = TestFolder();
    OnlineRun run(dir / "games-profile.json");
    const auto plays = [&] { return audio.device.Calls(Engine::AudioCall::Play).size(); };
    // The clicks are compared with this starting count, so sounds played earlier do not matter.
    const std::size_t before = plays();
    run.gpgs.GPGSAchievementsMenu();
    EXPECT_EQ(plays(), before);
    EXPECT_TRUE(boxes.empty());
    // One classic win finishes the first quest. The reconcile at sign-in reports it, and its
    // confirmation gives the all-quests achievement the step shown as 1/17 below.
    SaveMan.results4x4[0] = SoundDelay(1);
    run.SignIn();
    run.quests.IncrementGPGSAchievement_ach_07_cold_victory();
    // The step for Cold Victory waits in the queue until the game is finished, and the frames that
    // follow let the client store it. Without the flush the box could not show 1/10.
    run.quests.FinishedGame();
    run.RunFor(0.5);
    run.gpgs.GPGSAchievementsMenu();
    EXPECT_EQ(plays(), before + 1);
    // Stops the test if no box was shown, since the lines below read the first one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("tester"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Journey Begins: unlocked"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Cold Victory: 1/10"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Army of Three: locked"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Myth or Legend.: 1/17"), std::string::npos) << boxes[0];
}

}  // namespace
