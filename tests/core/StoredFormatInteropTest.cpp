// The saved records against the openssl command-line tool, in both directions.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveMan.h"
#include "tests/core/OpensslTool.h"
#include "tests/core/SavedJson.h"

namespace Varnholt {
namespace {

using namespace SavedJson;
// Each record works under its own path below this one, by-tool or by-game and then the record's
// key.
const std::filesystem::path tmp = VARNHOLT_TEST_TMP "/openssl-interop";

// Strips only the line ends at the back, because StringCipher::Decrypt rejects a line break
// anywhere in the stored text. One inside the tool's output would stay and fail the test.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

TEST(StoredFormatInteropTest, RecordsTheToolEncryptsLoad) {
    struct Record {
        const char* key;
        std::string json;
    };
    // DataC and DataS leave out most keys on purpose, so loading also has to cope with partial
    // records.
    const Record records[] = {
        {"DataCV", countersVersion1},
        {"DataSV", R"({"saveSettingsVer":2})"},
        {"DataC", R"({"audioTracks66":[{"delay":-5,"value":10},{"delay":3,"value":3},{"delay":0,"value":1},)"
                  R"({"delay":400,"value":402}],"soundsPlay":17})"},
        {"DataS", R"({"soundEnabled":false,"soundVolume":0.25,"gameRulesGridSize":4,"gameRulesPlayerSkin":1,)"
                  R"("gpgsAutoLogin":true,"FPS":30,"settingsSaved":true})"},
    };
    Engine::MemoryPreferences prefs;
    for (const Record& r : records) {
        const OpensslTool::Result made = OpensslTool::Encrypt(tmp / "by-tool" / r.key, r.json);
        ASSERT_EQ(made.status, 0) << r.key << ": the tool could not encrypt";
        prefs.SetString(r.key, Trimmed(made.out));
        EXPECT_EQ(StringCipher::Decrypt(prefs.GetString(r.key)), r.json) << r.key;
    }
    // Every encryption draws a new IV and salt, so even saving the same values again would change
    // these texts. Equal texts after LoadAll therefore mean it wrote neither record.
    const auto before = prefs.GetString("DataC") + prefs.GetString("DataS");
    SaveMan.LoadAll(prefs);
    EXPECT_EQ(SaveMan.settingsVersion, 2);
    // Stored as delay -5 and value 10, so the count is 10 - -5 = 15; the fourth pair gives 402 -
    // 400 = 2.
    EXPECT_EQ(SaveMan.results6x6[0].GetValue(), 15);
    EXPECT_EQ(SaveMan.results6x6[3].GetValue(), 2);
    EXPECT_EQ(SaveMan.finishedMatches, 17);
    EXPECT_FALSE(SaveMan.soundEnabled);
    EXPECT_FLOAT_EQ(SaveMan.soundVolume, 0.25f);
    EXPECT_EQ(SaveMan.gameRulesGridSize, 4);
    EXPECT_EQ(SaveMan.gameRulesPlayerSkin, GameConstants::CharacterSkin::skeleton);
    EXPECT_TRUE(SaveMan.autoSignIn);
    EXPECT_EQ(prefs.GetString("DataC") + prefs.GetString("DataS"), before) << "nothing was rewritten";
}

TEST(StoredFormatInteropTest, RecordsTheGameWritesOpenWithTheTool) {
    Engine::MemoryPreferences prefs;
    // The store is empty, so LoadAll has to put SaveMan at its defaults, whatever an earlier test
    // loaded into it. The whole records are compared below, so a left-over value would show.
    SaveMan.LoadAll(prefs);
    SaveMan.results4x4[0] = SoundDelay::Increment(SaveMan.results4x4[0]);
    SaveMan.musicVolume = 0.5f;
    SaveMan.SaveAll(prefs);
    std::string counters = ZeroCounters();
    // The pair's key is drawn at random, so the expected text takes both numbers from SaveMan. The
    // search finds the first zero pair, the first entry of audioTracks44, and 21 is that pair's
    // length in characters.
    counters.replace(counters.find(R"({"delay":0,"value":0})"), 21,
                     R"({"delay":)" + std::to_string(SaveMan.results4x4[0].Delay()) + R"(,"value":)" +
                         std::to_string(SaveMan.results4x4[0].Value()) + "}");
    std::string settings = defaultSettings;
    settings.replace(settings.find(R"("musicVolume":0.95)"), 18, R"("musicVolume":0.5)");
    const std::pair<const char*, std::string> expected[] = {
        {"DataCV", countersVersion1}, {"DataSV", settingsVersion1}, {"DataC", counters}, {"DataS", settings}};
    for (const auto& [key, json] : expected) {
        const OpensslTool::Result opened = OpensslTool::Decrypt(tmp / "by-game" / key, prefs.GetString(key));
        ASSERT_EQ(opened.status, 0) << key << ": the tool could not decrypt";
        // Compared without trimming, so key order, number forms and the absence of a trailing line
        // break all count.
        EXPECT_EQ(opened.out, json) << key;
    }
}

}  // namespace
}  // namespace Varnholt
