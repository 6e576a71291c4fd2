#pragma once
// What the fuzzers feed arbitrary bytes into, shared with the unit test that replays every
// saved case (tests/fuzz_cases/<target>/), so a crash once found stays a test.
// Each returns normally for any input; a broken invariant aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/StringCipher.h"
#include "engine/AudioFile.h"
#include "engine/Preferences.h"
#include "engine/StreamBuffer.h"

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

// A sound file from arbitrary bytes: opened, decoded whole within a cap, sought, and
// streamed round a loop, as the game plays effects and music.
inline void AudioFile(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto s = Engine::AudioStream::OpenMemory(data, size, error);
    if (!s) {
        if (error.empty()) std::abort();
        return;
    }
    const Engine::AudioInfo info = s->Info();
    if (info.sampleRate <= 0 || info.channels <= 0 || info.frames <= 0) std::abort();
    constexpr double kCapSeconds = 2;
    if (auto kept = Engine::DecodeSound(*s, kCapSeconds, error))
        if (kept->samples.size() > static_cast<std::size_t>(kCapSeconds * info.sampleRate)) std::abort();
    s->Seek(info.frames / 2);
    s->Seek(0);
    Engine::StreamBuffer ring(Engine::StreamBuffer::kBlockFrames * 2);
    ring.Start(Engine::AudioStream::OpenMemory(data, size, error), info.frames - 1, true);
    std::uint64_t k = 0;
    for (int round = 0; round < 8; ++round) {
        ring.Fill();
        float l, r;
        while (ring.Frame(k, l, r)) ring.Release(++k);
        if (ring.Ended(k)) break;
    }
}

}  // namespace Varnholt::Fuzz
