/*
 * Checks how the SaveMan object moves between memory and four stored records: DataC for counters,
 * DataS for settings, and DataCV and DataSV for their versions. LoadAll reads the records and at
 * once puts defaults in place of missing ones and of most it cannot read, without flushing the
 * store; SaveAll writes and flushes. Put and Read go through the cipher, so the tests can state
 * records as plain JSON. SaveMan is one shared object, so a test that plays a second start calls
 * Reset in between, to make sure the values come from the store.
 */
#include "core/SaveMan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/core/SavedJson.h"

namespace Varnholt {
namespace {

using namespace SavedJson;
using Snapshot = std::map<std::string, std::string>;
// Holds the four record keys, so a Snapshot has an entry for each and ExpectKept can use at() on
// any of them.
const char* const keys[] = {"DataCV", "DataSV", "DataC", "DataS"};

// Copies the stored form, not the JSON inside, so two snapshots can be compared without decrypting
// anything.
Snapshot Take(const Engine::Preferences& prefs) {
    Snapshot s;
    for (const char* k : keys) s[k] = prefs.GetString(k);
    return s;
}

// The settings as they would be stored now.
std::string SettingsJson() {
    // A scratch store takes the record, so asking for the JSON leaves the preferences under test
    // alone.
    Engine::MemoryPreferences p;
    EXPECT_TRUE(SaveMan.SaveSettings(p, false));
    return Read(p, "DataS");
}
std::string CountersJson() {
    Engine::MemoryPreferences p;
    EXPECT_TRUE(SaveMan.SaveCounters(p, false));
    return Read(p, "DataC");
}

// Changes the first match only. A pattern that is not found fails the test, since the unchanged
// text would otherwise let a scenario run on the wrong input.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

struct Stored {
    const char* key;
    std::string text;
    bool raw = false;  // stored as it stands instead of encrypted
};

// One start of the game: the records found in the store, what must hold after loading, and which
// old records must be kept. An empty stored list stands for a first start.
struct Scenario {
    const char* name;
    std::vector<Stored> stored;
    // prefs after the four loaders, and what they held before
    std::function<void(const Engine::MemoryPreferences&, const Snapshot&)> check;
    // Records whose stored form the next save is asked to keep aside, as they are replaced
    std::vector<std::string> keptAside = {};
};

// The records named in the requests to keep the stored form aside.
std::vector<std::string> KeptAside(const Engine::MemoryPreferences& p) {
    std::vector<std::string> named;
    for (const std::string& why : p.copiesAsked) {
        const auto open = why.find('"');
        // Takes the record name from between the first two double quotes of the request. A request
        // without quotes is added whole, so that the failed comparison prints it.
        named.push_back(open == std::string::npos ? why
                                                  : why.substr(open + 1, why.find('"', open + 1) - open - 1));
    }
    return named;
}

// The keys named hold what they held before the loaders ran.
void ExpectKept(const Engine::Preferences& p, const Snapshot& before,
                std::initializer_list<const char*> names) {
    for (const char* k : names) EXPECT_EQ(p.GetString(k), before.at(k)) << k << " was rewritten";
}

std::string Counters(const std::string& body) {
    return "{" + body + "}";
}

// The JSON names differ from the fields they fill: soundsPlay goes to finishedMatches, soundsRun
// to spareCounter, and audioTracks44 to results4x4.
TEST(SaveManTest, StartUpScenarios) {
    const Scenario scenarios[] = {
        {"empty preferences are filled with the values in memory",
         {},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             EXPECT_EQ(Read(p, "DataCV"), countersVersion1);
             EXPECT_EQ(Read(p, "DataSV"), settingsVersion1);
             EXPECT_EQ(Read(p, "DataC"), ZeroCounters());
             EXPECT_EQ(Read(p, "DataS"), defaultSettings);
             EXPECT_EQ(SettingsJson(), defaultSettings);
             // Still false after the defaults were written; it turns true once a start finds
             // settings to read, as the second start further down shows.
             EXPECT_FALSE(SaveMan.settingsSaved);
         }},
        {"version 2 settings load without a language key",
         {{"DataCV", countersVersion1},
          {"DataSV", R"({"saveSettingsVer":2})"},
          {"DataS", Replace(Replace(Replace(defaultSettings, R"("language":0,)", ""), R"("soundVolume":0.95)",
                                    R"("soundVolume":0.5)"),
                            R"("gpgsAutoLogin":false)", R"("gpgsAutoLogin":true)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             // Version 2 is accepted and stays in memory. Loading does not convert the record;
             // that waits for the next save.
             EXPECT_EQ(SaveMan.settingsVersion, 2);
             EXPECT_FLOAT_EQ(SaveMan.soundVolume, 0.5f);
             EXPECT_TRUE(SaveMan.autoSignIn);
             EXPECT_TRUE(SaveMan.settingsSaved);
             ExpectKept(p, before, {"DataSV", "DataS"});
         }},
        {"a stored language is never read back",
         {{"DataCV", countersVersion1},
          {"DataSV", settingsVersion1},
          {"DataS", R"({"language":7,"FPS":45})"}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             // The record says 7 but the field keeps its 0, while FPS beside it is taken over.
             EXPECT_EQ(SaveMan.language, 0);
             EXPECT_EQ(SaveMan.FPS, 45);
             // The record declares no defaults: an absent key reads as 0 or false.
             EXPECT_FALSE(SaveMan.soundEnabled);
             EXPECT_EQ(SaveMan.settingGameSpeed, 0);
             ExpectKept(p, before, {"DataS"});
         }},
        {"an unknown settings version gives the built-in defaults and writes nothing",
         {{"DataCV", countersVersion1}, {"DataSV", R"({"saveSettingsVer":5})"}, {"DataS", R"({"FPS":45})"}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             EXPECT_EQ(SaveMan.settingsVersion, 5);
             // Three FPS values tell the sources apart: 45 is in the record, 30 is in memory after
             // Reset, and 60 is the built-in default used for an unknown version.
             EXPECT_EQ(SettingsJson(), Replace(defaultSettings, R"("FPS":30)", R"("FPS":60)"));
             // Nothing is written yet, but DataS is still to be kept aside, because a later save
             // would replace settings this code could not read.
             ExpectKept(p, before, {"DataSV", "DataS"});
         },
         {"DataS"}},
        {"an unknown counters version starts the counters from zero and writes nothing",
         {{"DataCV", R"({"SCV":3})"}, {"DataSV", settingsVersion1}, {"DataC", Counters(R"("soundsPlay":9)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             // The 9 in the record must not be read under a version that is not known.
             EXPECT_EQ(SaveMan.finishedMatches, 0);
             ExpectKept(p, before, {"DataCV", "DataC"});
         },
         {"DataC"}},
        {"counters that fail to decrypt are rewritten at once",
         {{"DataCV", countersVersion1}, {"DataSV", settingsVersion1}, {"DataC", "bm90IGEgcmVjb3Jk", true}},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             // The text was stored without Put, so it never was a valid encrypted record; the
             // loader replaces it with zero counters straight away.
             EXPECT_EQ(Read(p, "DataC"), ZeroCounters());
         },
         {"DataC"}},
        {"counters with a wrongly typed field are rewritten",
         {{"DataCV", countersVersion1},
          {"DataSV", settingsVersion1},
          {"DataC", Counters(R"("soundsPlay":"9")")}},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             // The "9" is a string where a number belongs. One such field rejects the whole
             // record, and the value is not converted.
             EXPECT_EQ(SaveMan.finishedMatches, 0);
             EXPECT_EQ(Read(p, "DataC"), ZeroCounters());
         },
         {"DataC"}},
        {"truncated settings JSON is rewritten",
         {{"DataCV", countersVersion1}, {"DataSV", settingsVersion1}, {"DataS", R"({"FPS":45,"soundVol)"}},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             // FPS 45 stands before the cut, yet memory keeps 30: a record that breaks off halfway
             // changes no field.
             EXPECT_EQ(SaveMan.FPS, 30);
             EXPECT_EQ(Read(p, "DataS"), defaultSettings);
         },
         {"DataS"}},
        {"settings that are not an object, or an integer beyond 32 bits, are rewritten",
         {{"DataCV", countersVersion1},
          {"DataSV", settingsVersion1},
          {"DataS", R"({"FPS":4294967326})"},
          {"DataC", "[1,2]"}},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             // 4294967326 is 2^32 + 30, so cutting it to 32 bits would also give 30. This line
             // alone cannot tell the two apart; the rewritten DataS below shows that the number
             // was refused.
             EXPECT_EQ(SaveMan.FPS, 30);
             EXPECT_EQ(Read(p, "DataS"), defaultSettings);
             EXPECT_EQ(Read(p, "DataC"), ZeroCounters());
         },
         {"DataC", "DataS"}},
        {"integers at the 32-bit limits themselves are kept",
         {{"DataCV", countersVersion1},
          {"DataSV", settingsVersion1},
          {"DataC", Counters(R"("soundsPlay":2147483647,"soundsRun":-2147483648)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             EXPECT_EQ(SaveMan.finishedMatches, 2147483647);
             // Written as a subtraction because 2147483648 does not fit an int, so the direct
             // literal would have a wider type.
             EXPECT_EQ(SaveMan.spareCounter, -2147483647 - 1);
             ExpectKept(p, before, {"DataC"});
         }},
        {"stored arrays are padded with zeros or cut to the slots the game reads",
         {{"DataCV", countersVersion1},
          {"DataSV", settingsVersion1},
          {"DataC",
           Counters(
               R"("audioTracks44":[{"delay":-5,"value":10},{"delay":7,"value":2}],)"
               R"("audioTracks55":[{"value":1},{"value":2},{"value":3},{"value":4},{"value":5},{"value":6}],)"
               R"("audioTracks3":[],"achievementsCounts":[5,6],)"
               R"("achievementsUnlocked":[true,true,true,true,true,true,true,true,true,true,true,true,)"
               R"(true,true,true,true,true,true,true,true,true,true,true,true,true,true,true],)"
               R"("soundsPlay":12,"soundsRun":-3,"unknownKey":{"x":[1]})")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             // GetValue is value minus delay: 10 - (-5) = 15 here, and 2 - 7 = -5 in the next
             // slot. Slot 3 had nothing stored and reads as 0.
             EXPECT_EQ(SaveMan.results4x4[0].GetValue(), 15);
             EXPECT_EQ(SaveMan.results4x4[1].GetValue(), -5);
             EXPECT_EQ(SaveMan.results4x4[3].GetValue(), 0);
             // Six entries were stored; those that fit keep their places, so slot 3 holds the
             // fourth value.
             EXPECT_EQ(SaveMan.results5x5[3].GetValue(), 4);
             for (const SoundDelay& c : SaveMan.resultsBattleground3) EXPECT_EQ(c.GetValue(), 0);
             EXPECT_EQ(SaveMan.achievementsCounts[1], 6);
             // Only two counts were stored; the slots after them are filled with 0.
             EXPECT_EQ(SaveMan.achievementsCounts[23], 0);
             EXPECT_TRUE(SaveMan.achievementsUnlocked[23]);
             // The unknown key with its nested object is skipped and does not make the record
             // unreadable.
             EXPECT_EQ(SaveMan.finishedMatches, 12);
             EXPECT_EQ(SaveMan.spareCounter, -3);
             ExpectKept(p, before, {"DataC"});
         }},
        {"a missing version record does not cost the player the records beside it",
         {{"DataC", Counters(R"("soundsPlay":9)")},
          {"DataS", Replace(defaultSettings, R"("FPS":30)", R"("FPS":45)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             EXPECT_EQ(SaveMan.finishedMatches, 9);
             EXPECT_EQ(SaveMan.FPS, 45);
             // The missing version records are filled in as version 1, while the data beside them
             // is read and left as stored. No copy is asked for, as there was no old version
             // record to keep.
             EXPECT_EQ(Read(p, "DataCV"), countersVersion1);
             EXPECT_EQ(Read(p, "DataSV"), settingsVersion1);
             ExpectKept(p, before, {"DataC", "DataS"});
         }},
        {"a version record without its field is taken as version 1",
         {{"DataCV", R"({"version":1})"},
          {"DataSV", "{}"},
          {"DataC", Counters(R"("soundsPlay":9)")},
          {"DataS", Replace(defaultSettings, R"("FPS":30)", R"("FPS":45)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot& before) {
             // The records could be read but lack the expected field. Both are replaced with
             // proper version 1 records, and their old forms are to be kept aside.
             EXPECT_EQ(SaveMan.countersVersion, 1);
             EXPECT_EQ(SaveMan.settingsVersion, 1);
             EXPECT_EQ(SaveMan.finishedMatches, 9);
             EXPECT_EQ(SaveMan.FPS, 45);
             EXPECT_EQ(Read(p, "DataCV"), countersVersion1);
             EXPECT_EQ(Read(p, "DataSV"), settingsVersion1);
             ExpectKept(p, before, {"DataC", "DataS"});
         },
         {"DataCV", "DataSV"}},
        {"an unreadable version record is taken as version 1",
         {{"DataCV", "%%%", true},
          {"DataSV", "[1]"},
          {"DataC", Counters(R"("soundsPlay":9)")},
          {"DataS", Replace(defaultSettings, R"("FPS":30)", R"("FPS":45)")}},
         [](const Engine::MemoryPreferences& p, const Snapshot&) {
             // The two version records fail at different steps: one is not an encrypted record at
             // all, the other decrypts to an array instead of an object. Neither may stop the data
             // beside them from loading.
             EXPECT_EQ(SaveMan.finishedMatches, 9);
             EXPECT_EQ(SaveMan.FPS, 45);
             EXPECT_EQ(Read(p, "DataCV"), countersVersion1);
             EXPECT_EQ(Read(p, "DataSV"), settingsVersion1);
         },
         {"DataCV", "DataSV"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Without this, values loaded by one scenario would show up in the next.
        SaveMan.Reset();
        Engine::MemoryPreferences prefs;
        for (const Stored& st : s.stored) {
            if (st.raw)
                prefs.SetString(st.key, st.text);
            else
                Put(prefs, st.key, st.text);
        }
        // Taken after the records are stored and before the loaders run, so any difference later
        // is the loaders' work.
        const Snapshot before = Take(prefs);
        SaveMan.LoadAll(prefs);
        s.check(prefs, before);
        EXPECT_EQ(prefs.saves, 0) << "loaders never flush";
        EXPECT_EQ(KeptAside(prefs), s.keptAside);
    }
}

TEST(SaveManTest, SecondStartUpReadsWhatTheFirstWrote) {
    Engine::MemoryPreferences prefs;
    SaveMan.LoadAll(prefs);
    const Snapshot first = Take(prefs);
    SaveMan.Reset();
    SaveMan.LoadAll(prefs);
    EXPECT_EQ(SaveMan.countersVersion, 1);
    EXPECT_EQ(SaveMan.settingsVersion, 1);
    EXPECT_TRUE(SaveMan.settingsSaved);
    // Equal stored texts mean that the second start, finding all four records readable, left them
    // as they were.
    EXPECT_EQ(Take(prefs), first);
}

TEST(SaveManTest, ExitWritesVersion2SettingsAsVersion1) {
    Engine::MemoryPreferences prefs;
    Put(prefs, "DataCV", countersVersion1);
    Put(prefs, "DataSV", R"({"saveSettingsVer":2})");
    Put(prefs, "DataS", Replace(defaultSettings, R"("language":0,)", ""));
    // The record lacks the language key, as a version 2 record may; the save below adds it again
    // and sets the version record to 1.
    SaveMan.LoadAll(prefs);
    SaveMan.SaveAll(prefs);
    EXPECT_EQ(Read(prefs, "DataS"), defaultSettings);
    EXPECT_EQ(Read(prefs, "DataSV"), settingsVersion1);
    // The four records go out with a single flush.
    EXPECT_EQ(prefs.saves, 1);
}

TEST(SaveManTest, EveryFieldSurvivesAnExitAndAStart) {
    SaveMan.soundEnabled = false;
    SaveMan.musicVolume = 0.3f;
    SaveMan.gameRulesPlayerSkin = GameConstants::CharacterSkin::skeleton;
    SaveMan.gameRulesMultiPreviewTime = 4;
    SaveMan.autoSignIn = true;
    SaveMan.autoCloudSave = true;
    SaveMan.language = 3;  // written, but never read back
    // Two increments from zero must read as 2 after the reload; the -7 below checks that a
    // negative value survives as well.
    SaveMan.results8x8[2] = SoundDelay::Increment(SoundDelay::Increment(SaveMan.results8x8[2]));
    SaveMan.resultsBattleground6[3] = SoundDelay(-7);
    SaveMan.achievementsCounts[23] = 100;
    SaveMan.achievementsUnlocked[0] = true;
    SaveMan.finishedMatches = 41;
    SaveMan.spareCounter = 2;
    // Both texts are taken before the reset, as the reference for what comes back from the store.
    const std::string settings = SettingsJson();
    const std::string counters = CountersJson();
    Engine::MemoryPreferences prefs;
    SaveMan.SaveAll(prefs);

    SaveMan.Reset();
    SaveMan.LoadAll(prefs);
    // The language is the one expected difference: 3 was written, but after loading it is 0 again.
    EXPECT_EQ(SettingsJson(), Replace(settings, R"("language":3)", R"("language":0)"));
    EXPECT_EQ(CountersJson(), counters);
    EXPECT_EQ(SaveMan.results8x8[2].GetValue(), 2);
    EXPECT_EQ(SaveMan.resultsBattleground6[3].GetValue(), -7);
    EXPECT_EQ(SaveMan.gameRulesPlayerSkin, GameConstants::CharacterSkin::skeleton);
}

TEST(SaveManTest, VersionSaverWritesOnlyWhenTheVersionInMemoryIsNot1) {
    Engine::MemoryPreferences prefs;
    SaveMan.countersVersion = 1;
    SaveMan.settingsVersion = 1;
    // The saver returns true although it writes nothing, so true means "no failure" and not
    // "written". The flush asked for is left out as well.
    EXPECT_TRUE(SaveMan.SaveCountersVersion(prefs, true));
    EXPECT_TRUE(SaveMan.SaveSettingsVersion(prefs, true));
    EXPECT_FALSE(prefs.HasKey("DataCV"));
    EXPECT_FALSE(prefs.HasKey("DataSV"));
    EXPECT_EQ(prefs.saves, 0);

    SaveMan.settingsVersion = 2;
    EXPECT_TRUE(SaveMan.SaveSettingsVersion(prefs, true));
    EXPECT_EQ(Read(prefs, "DataSV"), settingsVersion1);
    // The stored record now says 1, but the version in memory is not changed by saving.
    EXPECT_EQ(SaveMan.settingsVersion, 2);
    EXPECT_EQ(prefs.saves, 1);
}

// The readers below the cipher, which the JSON fuzzer drives: the stored records are exactly
// their texts, and a text they cannot read throws without changing a field (the damage
// comes after a good field in each).
TEST(SaveManTest, RecordTextsAreWhatTheCipherCarries) {
    SaveMan.results6x6[2] = SoundDelay(4);
    SaveMan.FPS = 45;
    Engine::MemoryPreferences prefs;
    ASSERT_TRUE(SaveMan.SaveCounters(prefs, false));
    ASSERT_TRUE(SaveMan.SaveSettings(prefs, false));
    EXPECT_EQ(Read(prefs, "DataC"), SaveMan.CountersText());
    EXPECT_EQ(Read(prefs, "DataS"), SaveMan.SettingsText());

    // Known versions in memory let the comparison below notice a version reader that changes its
    // field before it throws.
    SaveMan.countersVersion = SaveMan.settingsVersion = 1;
    // A copy of the whole object, so the comparison covers all that its operator== looks at and
    // not just the fields named in the damaged texts.
    const SaveManRecord before = SaveMan;
    const struct {
        void (SaveManRecord::*read)(const std::string&);
        const char* text;
    } damaged[] = {
        {&SaveManRecord::ReadCountersText, R"({"audioTracks44":[{"delay":1,"value":9}],"soundsRun":"x"})"},
        {&SaveManRecord::ReadSettingsText, R"({"soundEnabled":false,"settingsSaved":7})"},
        {&SaveManRecord::ReadCountersVersionText, R"({"SCV":true})"},
        {&SaveManRecord::ReadSettingsVersionText, "[1]"},
    };
    for (const auto& d : damaged) {
        EXPECT_THROW((SaveMan.*d.read)(d.text), std::exception) << d.text;
        EXPECT_TRUE(SaveMan == before) << d.text;
    }
}

// The player's 42 wins behind one wrongly typed field: the counters start from zero, as an
// unreadable record does, and the first save keeps the file as it stood beside the new one.
TEST(SaveManTest, ADamagedRecordIsKeptOnDiskBeforeItIsReplaced) {
    const std::filesystem::path dir = VARNHOLT_TEST_TMP "/saveman-damaged-record";
    // Clears what an earlier run left, so the copy found below was made by this run and gets the
    // number 1.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.json";
    {
        // The inner scope ends this object's life before the file is read, and the loading below
        // starts from a new object that has only the file to go by.
        Engine::FilePreferences prefs(file);
        Put(prefs, "DataCV", countersVersion1);
        Put(prefs, "DataSV", settingsVersion1);
        Put(prefs, "DataS", defaultSettings);
        Put(prefs, "DataC", Counters(R"("audioTracks44":[{"delay":0,"value":42}],"soundsPlay":"42")"));
        ASSERT_TRUE(prefs.Save());
    }
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes(file);

    Engine::FilePreferences prefs(file);
    SaveMan.LoadAll(prefs);
    // The 42 itself is well formed, but the string in soundsPlay rejects the record as a whole.
    EXPECT_EQ(SaveMan.results4x4[0].GetValue(), 0);
    // Capturing starts after LoadAll, so the message naming the copy must come from the save.
    testing::internal::CaptureStderr();
    SaveMan.SaveAll(prefs);
    const std::string said = testing::internal::GetCapturedStderr();

    // Compared byte by byte: the copy is the whole preferences file as it was, not only the
    // damaged record.
    EXPECT_EQ(bytes(dir / "prefs.json.damaged-1"), before);
    EXPECT_NE(said.find("prefs.json.damaged-1"), std::string::npos) << said;
    // A new FilePreferences reads the file again, so this checks what reached the disk and not
    // what the first object holds in memory.
    EXPECT_EQ(Read(Engine::FilePreferences(file), "DataC"), ZeroCounters());
}

}  // namespace
}  // namespace Varnholt
