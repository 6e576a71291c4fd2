// The game as a user runs it leaves its four saved records in prefs.json, each of which
// the openssl tool opens to the stored JSON of a first run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

}  // namespace
}  // namespace Varnholt
