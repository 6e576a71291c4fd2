#pragma once
// What the fuzzers feed arbitrary bytes into, shared with the unit test that replays every
// saved case (tests/fuzz_cases/<target>/), so a crash once found stays a test.
// Each returns normally for any input; a broken invariant aborts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/StringCipher.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "engine/AudioFile.h"
#include "engine/AtlasIndex.h"
#include "engine/Preferences.h"
#include "engine/StreamBuffer.h"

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

// The action asset from arbitrary bytes, and the same bytes as each of its small texts. A
// set that reads is switched on whole and updated over a press, a hold and a release of
// every kind of device, then switched off.
inline void InputAsset(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    Interaction interaction;
    if (!ParseInteraction(text, interaction, error) && error.empty()) std::abort();
    std::vector<Processor> processors;
    if (ParseProcessors(text, processors, error)) {
        for (const Processor& p : processors) {
            const Vec2 v = p.Apply({0.3f, 0.4f});
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::hypot(v.x, v.y) > 1.0001f) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    (void)Control::FromPath(text).Read();

    auto asset = InputActionAsset::Parse(text, error);
    if (!asset) {
        if (error.empty()) std::abort();
        return;
    }
    long calls = 0;
    for (std::size_t m = 0; m < asset->MapCount(); ++m) {
        InputActionMap& map = asset->Map(m);
        for (std::size_t a = 0; a < map.ActionCount(); ++a)
            for (ActionPhase phase : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled})
                map.Action(a).Subscribe(phase, [&calls](const ActionContext& c) {
                    if (!std::isfinite(c.ReadFloat())) std::abort();
                    ++calls;
                });
        map.Enable();
    }
    Input::Reset();
    for (int frame = 0; frame < 4; ++frame) {
        Input::BeginFrame();
        const bool down = frame < 2;
        for (int k = 1; k < static_cast<int>(Key::Count); ++k)
            down ? Input::KeyDown(static_cast<Key>(k)) : Input::KeyUp(static_cast<Key>(k));
        for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
            down ? Input::ButtonDown(static_cast<GamepadButton>(b))
                 : Input::ButtonUp(static_cast<GamepadButton>(b));
        if (frame == 0) Input::TouchDown(Input::kMouseFinger, {10, 20});
        if (frame == 1) Input::TouchMove(Input::kMouseFinger, {30, 40});
        if (frame == 2) Input::TouchUp(Input::kMouseFinger, {30, 40});
        Input::gamepad.leftStick = Input::gamepad.rightStick = down ? Vec2{0.6f, -0.7f} : Vec2{};
        Input::gamepad.leftTrigger = Input::gamepad.rightTrigger = down ? 0.8f : 0;
        asset->Update();
    }
    asset->Disable();
    asset->Update();
    Input::Reset();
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
