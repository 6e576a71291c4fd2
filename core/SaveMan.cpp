/*
 * Loads and saves the counters and the settings of a SaveManRecord as encrypted JSON texts in the
 * preferences, each with a version record of its own. Two tables pair stored keys with record
 * fields, and reading, writing and copying walk them. A load decrypts the text, parses it into a
 * copy of the record and takes the fields over at the end, so input that throws leaves the live
 * values alone. The versions have to be loaded before the records, whose reading depends on them.
 * An exception while a record is built or stored becomes a line on stderr and a false result.
 */
#include "core/SaveMan.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>

#include "core/StringCipher.h"

namespace Varnholt {

namespace {

using Json = nlohmann::ordered_json;
using Record = SaveManRecord;

// One stored field: its key and the SaveMan field that carries it. The tables below give
// the stored key order, which other readers of the format rely on.
using Member = std::variant<bool Record::*, int Record::*, float Record::*,
                            GameConstants::CharacterSkin Record::*, Record::ResultCounters Record::*,
                            Record::QuestCounts Record::*, Record::QuestFlags Record::*>;
// One row in a table is enough to have a field written, read and copied; a field without a row is
// not stored.
struct Field {
    const char* key;
    Member member;
};

constexpr Field settingsFields[] = {
    {"soundEnabled", &Record::soundEnabled},
    {"musicEnabled", &Record::musicEnabled},
    {"soundVolume", &Record::soundVolume},
    {"musicVolume", &Record::musicVolume},
    {"showSocialNames", &Record::showSocialNames},
    {"showSocialAvatars", &Record::showSocialAvatars},
    {"settingGameSpeed", &Record::settingGameSpeed},
    {"settingCursorSpeed", &Record::settingCursorSpeed},
    {"gameRulesBattleground", &Record::gameRulesBattleground},
    {"gameRulesCards", &Record::gameRulesCards},
    {"gameRulesGridSize", &Record::gameRulesGridSize},
    {"gameRulesPlayerLives", &Record::gameRulesPlayerLives},
    {"gameRulesPreviewTime", &Record::gameRulesPreviewTime},
    {"gameRulesPlayerPosition", &Record::gameRulesPlayerPosition},
    {"gameRulesAIDifficulty", &Record::gameRulesAIDifficulty},
    {"gameRulesPlayerSkin", &Record::gameRulesPlayerSkin},
    {"gameRulesMultiBattleground", &Record::gameRulesMultiBattleground},
    {"gameRulesMultiCards", &Record::gameRulesMultiCards},
    {"gameRulesMultiGridSize", &Record::gameRulesMultiGridSize},
    {"gameRulesMultiPlayerLives", &Record::gameRulesMultiPlayerLives},
    {"gameRulesMultiPreviewTime", &Record::gameRulesMultiPreviewTime},
    {"HUDMode", &Record::HUDMode},
    {"controlMode", &Record::controlMode},
    {"FPS", &Record::FPS},
    {"screenOrientation", &Record::screenOrientation},
    {"visualQuality", &Record::visualQuality},
    {"language", &Record::language},
    {"levelBGLast", &Record::levelBGLast},
    {"gameModeLast", &Record::gameModeLast},
    {"gpgsAutoLogin", &Record::autoSignIn},
    {"gpgsAutoCloudSave", &Record::autoCloudSave},
    {"settingsSaved", &Record::settingsSaved},
};

// The keys are the stored names and differ from the field names: "soundsPlay" carries
// finishedMatches. After a change of key, existing records would seem to lack the entry, and the
// counter would load with its default value.
constexpr Field countersFields[] = {
    {"audioTracks44", &Record::results4x4},
    {"audioTracks55", &Record::results5x5},
    {"audioTracks66", &Record::results6x6},
    {"audioTracks77", &Record::results7x7},
    {"audioTracks88", &Record::results8x8},
    {"audioTracks1", &Record::resultsBattleground1},
    {"audioTracks2", &Record::resultsBattleground2},
    {"audioTracks3", &Record::resultsBattleground3},
    {"audioTracks4", &Record::resultsBattleground4},
    {"audioTracks5", &Record::resultsBattleground5},
    {"audioTracks6", &Record::resultsBattleground6},
    {"achievementsCounts", &Record::achievementsCounts},
    {"achievementsUnlocked", &Record::achievementsUnlocked},
    {"soundsPlay", &Record::finishedMatches},
    {"soundsRun", &Record::spareCounter},
};

// Preference keys of the four stored texts: each record and, apart from it, its version. The two
// names after them are the fields inside the version records.
constexpr const char* countersKey = "DataC";
constexpr const char* countersVersionKey = "DataCV";
constexpr const char* settingsKey = "DataS";
constexpr const char* settingsVersionKey = "DataSV";
constexpr const char* countersVersionField = "SCV";
constexpr const char* settingsVersionField = "saveSettingsVer";
// The only version of either record ever written.
constexpr int currentVersion = 1;
// Settings version 2 is version 1 without "language".
constexpr bool KnownSettingsVersion(int v) {
    // Both versions go through the same reading code, since ReadFields passes over the key that
    // version 2 lacks. Saving writes the full table, which is the layout of version 1.
    return v == 1 || v == 2;
}

// Joins several lambdas into one callable with an overload for each, so std::visit picks the one
// that fits the type held. A new type in Member without a matching lambda does not compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Floats go out in their shortest form ("0.95", not the digits of the widened double).
double FloatToJson(float f) {
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for it; strtod needs it. The float
    // 0.95 widened directly would be stored as 0.949999988079071, while the detour over its text
    // gives the double that prints as 0.95.
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

std::int32_t ReadInt(const Json& j, const char* key) {
    if (j.is_number_integer()) {
        // The parser holds non-negative numbers as unsigned, and these need a check of their own:
        // 18446744073709551615 read as a signed 64-bit value would come out as -1 and pass.
        // 3000000000 is above 2147483647 and throws, and so does 60.0, which counts as a float.
        if (j.is_number_unsigned()) {
            if (j.get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(j.get<std::uint64_t>());
        } else {
            const std::int64_t v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
        }
    }
    throw std::runtime_error(std::string("\"") + key + "\" is not a 32-bit integer");
}

bool ReadBool(const Json& j, const char* key) {
    if (!j.is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    return j.get<bool>();
}

const Json& ExpectArray(const Json& j, const char* key) {
    if (!j.is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
    return j;
}

// Stored arrays of another length than the game indexes: the missing slots read as zero
// and the surplus is dropped, so no later index runs past the end.
template <class Array, class Read>
void ReadFixed(const Json& j, const char* key, Array& out, Read read) {
    const Json& arr = ExpectArray(j, key);
    // Filled on the side and assigned last, so an element that throws leaves out as it was. With
    // five slots and three stored elements, slots 3 and 4 stay zero; with seven stored, the last
    // two are not even read.
    Array result{};
    for (std::size_t i = 0; i < result.size() && i < arr.size(); ++i) result[i] = read(arr[i]);
    out = result;
}

SoundDelay ReadCounter(const Json& j, const char* key) {
    if (!j.is_object())
        throw std::runtime_error(std::string("\"") + key + "\" holds a counter that is not an object");
    // Either part may be absent and then counts as zero: an object with just "value" 7 gives
    // FromStored(0, 7). Error texts name the key of the whole array, not the element.
    std::int32_t delay = 0, value = 0;
    if (const auto it = j.find("delay"); it != j.end()) delay = ReadInt(*it, key);
    if (const auto it = j.find("value"); it != j.end()) value = ReadInt(*it, key);
    return SoundDelay::FromStored(delay, value);
}

void WriteFields(const Record& rec, const Field* begin, const Field* end, Json& out) {
    // ordered_json keeps the order of insertion, so the order of the table rows becomes the order
    // of the stored keys.
    for (const Field* f = begin; f != end; ++f) {
        std::visit(Overload{
                       [&](bool Record::*m) { out[f->key] = rec.*m; },
                       [&](int Record::*m) { out[f->key] = rec.*m; },
                       [&](float Record::*m) { out[f->key] = FloatToJson(rec.*m); },
                       [&](GameConstants::CharacterSkin Record::*m) { out[f->key] = ToInt(rec.*m); },
                       [&](Record::ResultCounters Record::*m) {
                           Json arr = Json::array();
                           for (const SoundDelay& c : rec.*m) {
                               Json o = Json::object();
                               o["delay"] = c.Delay();
                               o["value"] = c.Value();
                               arr.push_back(std::move(o));
                           }
                           out[f->key] = std::move(arr);
                       },
                       [&](Record::QuestCounts Record::*m) { out[f->key] = rec.*m; },
                       [&](Record::QuestFlags Record::*m) { out[f->key] = rec.*m; },
                   },
                   f->member);
    }
}

// Absent keys leave the field as it stands in rec; keys not in the table are ignored.
void ReadFields(const Json& in, Record& rec, const Field* begin, const Field* end) {
    for (const Field* f = begin; f != end; ++f) {
        const auto it = in.find(f->key);
        if (it == in.end()) continue;
        const Json& j = *it;
        const char* key = f->key;
        std::visit(Overload{
                       [&](bool Record::*m) { rec.*m = ReadBool(j, key); },
                       [&](int Record::*m) { rec.*m = ReadInt(j, key); },
                       [&](float Record::*m) {
                           // A number beyond float range would be written back as null.
                           const double d = j.is_number() ? j.get<double>() : 0.0;
                           // The comparison is negated so that NaN, for which it does not hold, is
                           // refused too. 1e39 is a valid double but above the float maximum of
                           // about 3.4e38, so it throws. A stored 1 without a decimal point is
                           // accepted and becomes 1.0.
                           if (!j.is_number() || !(std::fabs(d) <= std::numeric_limits<float>::max()))
                               throw std::runtime_error(std::string("\"") + key + "\" is not a float");
                           rec.*m = static_cast<float>(d);
                       },
                       [&](GameConstants::CharacterSkin Record::*m) {
                           rec.*m = static_cast<GameConstants::CharacterSkin>(ReadInt(j, key));
                       },
                       [&](Record::ResultCounters Record::*m) {
                           ReadFixed(j, key, rec.*m, [&](const Json& e) { return ReadCounter(e, key); });
                       },
                       [&](Record::QuestCounts Record::*m) {
                           ReadFixed(j, key, rec.*m, [&](const Json& e) { return ReadInt(e, key); });
                       },
                       [&](Record::QuestFlags Record::*m) {
                           ReadFixed(j, key, rec.*m, [&](const Json& e) { return ReadBool(e, key); });
                       },
                   },
                   f->member);
    }
}

// Copies the fields of a table from one record to another.
void CopyFields(const Record& from, Record& to, const Field* begin, const Field* end,
                const char* skipKey = nullptr) {
    for (const Field* f = begin; f != end; ++f) {
        // Compared as string_view so that the characters decide; equal literals need not share one
        // address.
        if (skipKey && std::string_view(f->key) == skipKey) continue;
        std::visit([&](auto m) { to.*m = from.*m; }, f->member);
    }
}

// Every settings field as a record constructor leaves it: 0, 0.0 or false.
void ZeroSettings(Record& rec) {
    for (const Field& f : settingsFields) std::visit([&](auto m) { rec.*m = {}; }, f.member);
}

Json ParseObject(const std::string& text) {
    Json j = Json::parse(text);
    // Text such as "[]" is valid JSON and gets past the parser. find on an array reports each key
    // as absent, so without this check such a record would load as one with no fields instead of
    // being reported as unreadable.
    if (!j.is_object()) throw std::runtime_error("the record is not a JSON object");
    return j;
}

// A version record without its field is as unreadable as a damaged one: both are taken as
// version 1 by the caller.
int ParseVersion(const std::string& text, const char* field) {
    const Json j = ParseObject(text);
    const auto it = j.find(field);
    if (it == j.end()) throw std::runtime_error(std::string("the record lacks \"") + field + "\"");
    // A readable number that is not a known version is no error here. It is returned as it is, and
    // the record's own load deals with it.
    return ReadInt(*it, field);
}

bool Store(Engine::Preferences& prefs, const char* key, const std::string& record, bool flush) {
    try {
        prefs.SetString(key, StringCipher::Encrypt(record));
        // Without flush the result is true once the text has been handed to the preferences; with
        // flush it is the outcome of writing them out.
        return !flush || prefs.Save();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnholt: saved record \"%s\" could not be written (%s)\n", key, e.what());
        return false;
    }
}

// The record is replaced from now on, so what is stored is kept aside before that.
void ReportUnreadable(Engine::Preferences& prefs, const char* key, const std::exception& e,
                      const char* action) {
    std::fprintf(stderr, "varnholt: saved record \"%s\" is unreadable (%s); %s\n", key, e.what(), action);
    prefs.KeepStoredCopy(std::string("saved record \"") + key + "\" is unreadable");
}

void KeepUnknownVersion(Engine::Preferences& prefs, const char* key) {
    prefs.KeepStoredCopy(std::string("saved record \"") + key + "\" is of an unknown version");
}

}  // namespace

void SaveManRecord::ReadCountersVersionText(const std::string& text) {
    // A throw comes before the assignment, so the version field then keeps its earlier value.
    countersVersion = ParseVersion(text, countersVersionField);
}

void SaveManRecord::ReadSettingsVersionText(const std::string& text) {
    settingsVersion = ParseVersion(text, settingsVersionField);
}

void SaveManRecord::ReadCountersText(const std::string& text) {
    // The text of an unknown version is not parsed at all. The counters go back to their defaults
    // without an exception, so LoadCounters does not write them and the stored record stays until
    // the next save.
    if (countersVersion != currentVersion) {
        std::fprintf(stderr, "varnholt: saved counters of unknown version %d; starting from zero\n",
                     countersVersion);
        CopyFields(SaveManRecord{}, *this, std::begin(countersFields), std::end(countersFields));
        return;
    }
    SaveManRecord read = *this;
    // Clears the counters in the copy first, so a key that is absent from the text ends up as the
    // default and not as the value in memory. A record with just "soundsPlay" 12 gives
    // finishedMatches 12 and defaults for the rest.
    CopyFields(SaveManRecord{}, read, std::begin(countersFields), std::end(countersFields));
    ReadFields(ParseObject(text), read, std::begin(countersFields), std::end(countersFields));
    CopyFields(read, *this, std::begin(countersFields), std::end(countersFields));
}

void SaveManRecord::ReadSettingsText(const std::string& text) {
    if (KnownSettingsVersion(settingsVersion)) {
        // "language" is never read back anyway.
        SaveManRecord read = *this;
        // Unlike the counters, settings absent from the text become zero or false here, not the
        // record's defaults.
        ZeroSettings(read);
        ReadFields(ParseObject(text), read, std::begin(settingsFields), std::end(settingsFields));
        // Leaving out "language" keeps the language that the live record has at this moment,
        // whatever the text says.
        CopyFields(read, *this, std::begin(settingsFields), std::end(settingsFields), "language");
        return;
    }
    std::fprintf(stderr, "varnholt: saved settings of unknown version %d; using the defaults\n",
                 settingsVersion);
    SaveManRecord defaults;
    // Set by hand on top of the record's own defaults. The copy below names no key to skip, so on
    // this path the language is reset as well.
    defaults.FPS = 60;
    CopyFields(defaults, *this, std::begin(settingsFields), std::end(settingsFields));
}

std::string SaveManRecord::CountersText() const {
    Json j = Json::object();
    WriteFields(*this, std::begin(countersFields), std::end(countersFields), j);
    return j.dump();
}

std::string SaveManRecord::SettingsText() const {
    // The flag is set in a copy, so the stored text says that settings were saved while the live
    // record stays unchanged. It becomes true in memory when such a text is loaded.
    SaveManRecord out = *this;
    out.settingsSaved = true;
    Json j = Json::object();
    WriteFields(out, std::begin(settingsFields), std::end(settingsFields), j);
    return j.dump();
}

void SaveManRecord::LoadCountersVersion(Engine::Preferences& prefs) {
    const std::string stored = prefs.GetString(countersVersionKey);
    if (!stored.empty()) {
        try {
            ReadCountersVersionText(StringCipher::Decrypt(stored));
            return;
        } catch (const std::exception& e) {
            ReportUnreadable(prefs, countersVersionKey, e, "taking version 1");
        }
    }
    // Has to come before the assignment below: SaveCountersVersion writes nothing once the field
    // equals the current version.
    SaveCountersVersion(prefs, false);
    // Version 1 is the only one ever written, so a lost version record must not cost the
    // player the counters record beside it.
    countersVersion = currentVersion;
}

void SaveManRecord::LoadSettingsVersion(Engine::Preferences& prefs) {
    const std::string stored = prefs.GetString(settingsVersionKey);
    if (!stored.empty()) {
        try {
            // A readable version is kept as it is, so 2 stays 2 in memory until the next load.
            ReadSettingsVersionText(StringCipher::Decrypt(stored));
            return;
        } catch (const std::exception& e) {
            ReportUnreadable(prefs, settingsVersionKey, e, "taking version 1");
        }
    }
    // Same order as for the counters: store first, then set the field, or the store would be
    // skipped.
    SaveSettingsVersion(prefs, false);
    settingsVersion = currentVersion;
}

void SaveManRecord::LoadCounters(Engine::Preferences& prefs) {
    const std::string stored = prefs.GetString(countersKey);
    if (stored.empty()) {
        // Nothing is stored yet, so the values in memory become the first record. They are not
        // flushed here and wait for a later Save of the preferences.
        SaveCounters(prefs, false);
        return;
    }
    // The copy is taken before reading, because reading resets the counters and the next save then
    // replaces the stored record with them.
    if (countersVersion != currentVersion) KeepUnknownVersion(prefs, countersKey);
    try {
        ReadCountersText(StringCipher::Decrypt(stored));
    } catch (const std::exception& e) {
        // The report sets the stored text aside, so it has to run before SaveCounters puts a new
        // text under the same key. What gets written are the counters from before the failed load,
        // as ReadCountersText changes nothing when it throws.
        ReportUnreadable(prefs, countersKey, e, "writing the current counters");
        SaveCounters(prefs, false);
    }
}

void SaveManRecord::LoadSettings(Engine::Preferences& prefs) {
    const std::string stored = prefs.GetString(settingsKey);
    if (stored.empty()) {
        SaveSettings(prefs, false);
        return;
    }
    // Version 2 passes as known, so no copy is made for it although the next save brings the
    // record back to the version 1 layout.
    if (!KnownSettingsVersion(settingsVersion)) KeepUnknownVersion(prefs, settingsKey);
    try {
        ReadSettingsText(StringCipher::Decrypt(stored));
    } catch (const std::exception& e) {
        ReportUnreadable(prefs, settingsKey, e, "writing the current settings");
        SaveSettings(prefs, false);
    }
}

bool SaveManRecord::SaveCounters(Engine::Preferences& prefs, bool flush) {
    std::string text;
    try {
        text = CountersText();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnholt: saved counters could not be built (%s)\n", e.what());
        return false;
    }
    return Store(prefs, countersKey, text, flush);
}

bool SaveManRecord::SaveCountersVersion(Engine::Preferences& prefs, bool flush) {
    // A field equal to the current version means there is nothing to write, and this counts as
    // success; flush has no effect then. With 3 in the field, a record holding "SCV" 1 is stored.
    // The field itself stays at 3, so each later call stores the record again.
    if (countersVersion == currentVersion) return true;
    Json j = Json::object();
    j[countersVersionField] = currentVersion;
    return Store(prefs, countersVersionKey, j.dump(), flush);
}

bool SaveManRecord::SaveSettings(Engine::Preferences& prefs, bool flush) {
    std::string text;
    try {
        text = SettingsText();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnholt: saved settings could not be built (%s)\n", e.what());
        return false;
    }
    return Store(prefs, settingsKey, text, flush);
}

bool SaveManRecord::SaveSettingsVersion(Engine::Preferences& prefs, bool flush) {
    // A loaded version 2 differs from the current 1, so the version record is rewritten to match
    // the layout that SettingsText produces.
    if (settingsVersion == currentVersion) return true;
    Json j = Json::object();
    j[settingsVersionField] = currentVersion;
    return Store(prefs, settingsVersionKey, j.dump(), flush);
}

void SaveManRecord::FlushSaves(Engine::Preferences& prefs) {
    prefs.Save();
}

// On empty preferences the first two calls leave both versions at 1, and the other two store the
// values in memory as new records. Nothing is flushed here, so records written while loading wait
// for FlushSaves or a save with flush.
void SaveManRecord::LoadAll(Engine::Preferences& prefs) {
    LoadCountersVersion(prefs);
    LoadSettingsVersion(prefs);
    LoadCounters(prefs);
    LoadSettings(prefs);
}

void SaveManRecord::SaveAll(Engine::Preferences& prefs) {
    // The version follows only if its record was stored. Otherwise a record still in another
    // layout would be labelled version 1 and be read as such at the next start. Both pairs go in
    // without a flush, so the one at the end covers them together.
    if (SaveCounters(prefs, false)) SaveCountersVersion(prefs, false);
    if (SaveSettings(prefs, false)) SaveSettingsVersion(prefs, false);
    FlushSaves(prefs);
}

}  // namespace Varnholt
