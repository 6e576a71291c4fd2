// The game as a user runs it leaves its four saved records in prefs.json, each of which
// the openssl tool opens to the stored JSON of a first run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace Varnholt
