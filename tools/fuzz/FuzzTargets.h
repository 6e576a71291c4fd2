#pragma once
// What the fuzzers feed arbitrary bytes into, shared with the unit test that replays every
// saved case (tests/fuzz_cases/<target>/), so a crash once found stays a test.
// Each returns normally for any input; a broken invariant aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/StringCipher.h"
#include "engine/AtlasIndex.h"
#include "engine/Preferences.h"

namespace Varnholt::Fuzz {

inline const char* const recordKeys[] = {"DataCV", "DataSV", "DataC", "DataS"};

// Whatever a load kept must save and load back unchanged.
inline void CheckRoundTrip() {
    Engine::MemoryPreferences prefs;
    if (!SaveMan.SaveCounters(prefs, false) || !SaveMan.SaveSettings(prefs, false)) std::abort();
    SaveManRecord expected = SaveMan;
    // The savers write version 1 records and mark the settings saved; language is never read.
    expected.countersVersion = expected.settingsVersion = 1;
    expected.settingsSaved = true;
    expected.language = 0;
    SaveMan.Reset();
    SaveMan.countersVersion = SaveMan.settingsVersion = 1;
    SaveMan.LoadCounters(prefs);
    SaveMan.LoadSettings(prefs);
    if (!(SaveMan == expected)) std::abort();
}

// The first byte picks the record (bits 0-1); the rest is the stored text as it stands, so
// Base64 and the cipher see it. The other records are good ones.
inline void StoredRecord(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Engine::MemoryPreferences prefs;
    SaveMan.Reset();
    prefs.SetString("DataCV", StringCipher::Encrypt(R"({"SCV":1})"));
    prefs.SetString("DataSV", StringCipher::Encrypt(R"({"saveSettingsVer":1})"));
    prefs.SetString(recordKeys[data[0] & 3], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    SaveMan.LoadAll(prefs);
    for (const char* key : recordKeys)
        if (!prefs.HasKey(key)) std::abort();
    CheckRoundTrip();
}

// The first byte picks the record (bits 0-1) and, for the settings, version 2 (bit 2); the
// rest is the plain JSON, encrypted first so the record parsers see it.
inline void RecordJson(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::string json(reinterpret_cast<const char*>(data + 1), size - 1);
    Engine::MemoryPreferences prefs;
    SaveMan.Reset();
    const char* key = recordKeys[data[0] & 3];
    prefs.SetString(key, StringCipher::Encrypt(json));
    SaveMan.countersVersion = 1;
    SaveMan.settingsVersion = (data[0] & 4) ? 2 : 1;
    switch (data[0] & 3) {
        case 0:
            SaveMan.LoadCountersVersion(prefs);
            break;
        case 1:
            SaveMan.LoadSettingsVersion(prefs);
            break;
        case 2:
            SaveMan.LoadCounters(prefs);
            break;
        default:
            SaveMan.LoadSettings(prefs);
            break;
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

// An atlas index from arbitrary bytes: every sprite kept lies inside its atlas and has a
// world size.
inline void AtlasIndexText(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    const Engine::AtlasIndex index = Engine::AtlasIndex::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tsv", errors);
    for (const auto& e : index.entries) {
        if (e.atlas >= index.atlases.size()) std::abort();
        const auto& a = index.atlases[e.atlas];
        const Engine::Rect& r = e.region;
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > static_cast<float>(a.width) ||
            r.y + r.h > static_cast<float>(a.height) || !(e.size.x > 0) || !(e.size.y > 0))
            std::abort();
        if (a.file.find('/') != std::string::npos) std::abort();
    }
}

}  // namespace Varnholt::Fuzz
