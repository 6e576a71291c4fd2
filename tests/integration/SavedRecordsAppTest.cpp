// The game as a user runs it leaves its four saved records in prefs.json, each of which
// the openssl tool opens to the stored JSON of a first run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/SaveMan.h"
#include "engine/Preferences.h"
#include "tests/core/OpensslTool.h"
#include "tests/core/SavedJson.h"

namespace Varnholt {
namespace {

TEST(SavedRecordsAppTest, FirstRunLeavesTheFourRecords) {
    const std::filesystem::path dir = VARNHOLT_TEST_TMP "/app-first-run";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string cmd =
        "VARNHOLT_DATA_DIR='" + dir.string() + "' '" VARNHOLT_APP "' --headless --frames 30";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    const Engine::FilePreferences prefs(dir / "prefs.json");
    const std::pair<const char*, std::string> expected[] = {{"DataCV", SavedJson::countersVersion1},
                                                            {"DataSV", SavedJson::settingsVersion1},
                                                            {"DataC", SavedJson::ZeroCounters()},
                                                            {"DataS", SavedJson::defaultSettings}};
    for (const auto& [key, json] : expected) {
        ASSERT_TRUE(prefs.HasKey(key)) << key;
        const OpensslTool::Result opened = OpensslTool::Decrypt(dir / "tool" / key, prefs.GetString(key));
        ASSERT_EQ(opened.status, 0) << key;
        EXPECT_EQ(opened.out, json) << key;
    }
}

// A run that ends without the exit screen's confirmation (here --frames, which ends
// through the window's quit request) still leaves what changed during it on disk: a lives
// rule out of range, put back in range at start-up, is stored so.
TEST(SavedRecordsAppTest, UnconfirmedQuitKeepsWhatTheRunChanged) {
    const std::filesystem::path dir = VARNHOLT_TEST_TMP "/app-unconfirmed-quit";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Engine::FilePreferences prefs(dir / "prefs.json");
        SaveMan.Reset();
        SaveMan.gameRulesPlayerLives = 7;
        SaveMan.SaveAll(prefs);
        SaveMan.Reset();
    }
    const std::string cmd =
        "VARNHOLT_DATA_DIR='" + dir.string() + "' '" VARNHOLT_APP "' --headless --frames 30";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Engine::FilePreferences prefs(dir / "prefs.json");
    SaveMan.LoadAll(prefs);
    EXPECT_EQ(SaveMan.gameRulesPlayerLives, 2);
}

// The records a test starts the game on: a finished-matches count and a lives rule out of
// range (put back in range once the game has read it), and auto sign-in, whose profile
// shows that the game runs its frames.
void SeedRecords(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::FilePreferences prefs(dir / "prefs.json");
    SaveMan.Reset();
    SaveMan.finishedMatches = 5;
    SaveMan.gameRulesPlayerLives = 7;
    SaveMan.autoSignIn = true;
    SaveMan.SaveAll(prefs);
    SaveMan.Reset();
}

SaveManRecord StoredRecords(const std::filesystem::path& dir) {
    Engine::FilePreferences prefs(dir / "prefs.json");
    SaveManRecord stored;
    stored.LoadAll(prefs);
    return stored;
}

// SIGTERM (a logout, a service manager) and SIGINT (Ctrl-C) are the quit request in the
// headless game as in the window: it ends its frame, saves and exits 0.
TEST(SavedRecordsAppTest, TerminateSignalsQuitThroughTheQuitRequest) {
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        const std::filesystem::path dir = std::string(VARNHOLT_TEST_TMP "/app-signal-") + std::to_string(sig);
        SeedRecords(dir);
        setenv("VARNHOLT_DATA_DIR", dir.c_str(), 1);
        char app[] = VARNHOLT_APP;
        char headless[] = "--headless";
        char* const args[] = {app, headless, nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, app, nullptr, nullptr, args, environ), 0);
        unsetenv("VARNHOLT_DATA_DIR");
        bool running = false;
        for (int i = 0; i < 2000 && !running; ++i) {
            running = std::filesystem::exists(dir / "games-profile.json");
            if (!running) usleep(10000);
        }
        EXPECT_TRUE(running) << "no sign-in within 20 s";
        kill(pid, sig);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(StoredRecords(dir).gameRulesPlayerLives, 2);
    }
}

// A quit before the first frame (here --frames 0) comes before the records are read, so it
// writes nothing over them.
TEST(SavedRecordsAppTest, QuitBeforeTheFirstFrameKeepsTheRecords) {
    const std::filesystem::path dir = VARNHOLT_TEST_TMP "/app-frames-0";
    SeedRecords(dir);
    const std::string cmd =
        "VARNHOLT_DATA_DIR='" + dir.string() + "' '" VARNHOLT_APP "' --headless --frames 0";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const SaveManRecord stored = StoredRecords(dir);
    EXPECT_EQ(stored.finishedMatches, 5);
    EXPECT_TRUE(stored.autoSignIn);
}

// The start removes what a save cut short left in the data folder.
TEST(SavedRecordsAppTest, StartUpRemovesStaleTemporaryFiles) {
    const std::filesystem::path dir = VARNHOLT_TEST_TMP "/app-stale-temporaries";
    SeedRecords(dir);
    std::ofstream(dir / ".prefs.K1lLed") << "{\"DataC\": \"";
    std::ofstream(dir / ".prefs.notours") << "{";
    const std::string cmd =
        "VARNHOLT_DATA_DIR='" + dir.string() + "' '" VARNHOLT_APP "' --headless --frames 1 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / ".prefs.K1lLed"));
    EXPECT_TRUE(std::filesystem::exists(dir / ".prefs.notours"));
}

}  // namespace
}  // namespace Varnholt
