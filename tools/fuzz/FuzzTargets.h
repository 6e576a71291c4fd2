#pragma once
// What the fuzzers feed arbitrary bytes into, shared with the unit test that replays every
// saved case (tests/fuzz_cases/<target>/), so a crash once found stays a test.
// Each returns normally for any input; a broken invariant aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/StringCipher.h"
#include "engine/Preferences.h"

namespace Varnholt::Fuzz {

inline const char* const recordKeys[] = {"DataCV", "DataSV", "DataC", "DataS"};

// Whatever a load kept must save and load back unchanged. Checked on the records' plain JSON:
// the cipher has its own fuzzer's path (StoredRecord) and would only slow this one down.
inline void CheckRoundTrip() {
    const std::string counters = SaveMan.CountersText(), settings = SaveMan.SettingsText();
    SaveManRecord expected = SaveMan;
    // The savers write version 1 records and mark the settings saved; language is never read.
    expected.countersVersion = expected.settingsVersion = 1;
    expected.settingsSaved = true;
    expected.language = 0;
    SaveMan.Reset();
    SaveMan.countersVersion = SaveMan.settingsVersion = 1;
    try {
        SaveMan.ReadCountersText(counters);
        SaveMan.ReadSettingsText(settings);
    } catch (const std::exception&) {
        std::abort();  // what the game wrote, it must read
    }
    if (!(SaveMan == expected)) std::abort();
}

// The first byte picks the record (bits 0-1); the rest is the stored text as it stands, so
// Base64 and the cipher see it. The other records are good ones.
inline void StoredRecord(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    static const std::string countersVersion = StringCipher::Encrypt(R"({"SCV":1})");
    static const std::string settingsVersion = StringCipher::Encrypt(R"({"saveSettingsVer":1})");
    Engine::MemoryPreferences prefs;
    SaveMan.Reset();
    prefs.SetString("DataCV", countersVersion);
    prefs.SetString("DataSV", settingsVersion);
    prefs.SetString(recordKeys[data[0] & 3], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    SaveMan.LoadAll(prefs);
    for (const char* key : recordKeys)
        if (!prefs.HasKey(key)) std::abort();
    CheckRoundTrip();
}

// The first byte picks the record (bits 0-1) and, for the settings, version 2 (bit 2); the
// rest is the plain JSON, handed straight to that record's reader below the cipher. A
// record it cannot read must leave everything as it was.
inline void RecordJson(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::string json(reinterpret_cast<const char*>(data + 1), size - 1);
    SaveMan.Reset();
    SaveMan.countersVersion = 1;
    SaveMan.settingsVersion = (data[0] & 4) ? 2 : 1;
    const SaveManRecord before = SaveMan;
    try {
        switch (data[0] & 3) {
            case 0:
                SaveMan.ReadCountersVersionText(json);
                break;
            case 1:
                SaveMan.ReadSettingsVersionText(json);
                break;
            case 2:
                SaveMan.ReadCountersText(json);
                break;
            default:
                SaveMan.ReadSettingsText(json);
                break;
        }
    } catch (const std::exception&) {
        if (!(SaveMan == before)) std::abort();
        return;
    }
    CheckRoundTrip();
}

// The text asset from arbitrary bytes, looked up after each load.
inline void TextAsset(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    for (const char* language : {"English", "German"}) {
        Localization::LoadLanguageFromText(xml, language);
        if (Localization::GetText("menu_button_back").data() == nullptr) std::abort();
    }
    Localization::Reset();
}

}  // namespace Varnholt::Fuzz
