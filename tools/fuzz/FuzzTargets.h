#pragma once
// What the fuzzers feed arbitrary bytes into, shared with the unit test that replays every
// saved case (tests/fuzz_cases/<target>/), so a crash once found stays a test.
// Each returns normally for any input; a broken invariant aborts.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/StreamBuffer.h"
#include "scene/SoundProvider.h"
#include "services/LocalGamesClient.h"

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

// A message about a damaged file reaches a terminal: none may hold a control byte.
inline void CheckPrintable(const std::vector<std::string>& messages) {
    for (const std::string& m : messages)
        for (const char c : m)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
}

// The sound index from arbitrary bytes: every row kept names a clip and a file, each one
// field of its line, and a damaged index says so in a bounded number of clean messages.
inline void SoundIndex(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    const auto rows = SoundProvider::ParseIndex(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.tsv", errors);
    for (const auto& r : rows)
        if (r.name.empty() || r.file.empty() || r.name.find_first_of("\t\n") != std::string::npos ||
            r.file.find_first_of("\t\n") != std::string::npos)
            std::abort();
    if (errors.size() > Engine::MessageCap::kKept + 1) std::abort();
    CheckPrintable(errors);
}

// A folder of this process's own for the file fuzzer, emptied before each input.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path dir = [] {
        const auto d = std::filesystem::temp_directory_path() / ("varnholt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
    return dir;
}

inline std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// prefs.json (first byte even) or games-profile.json (odd) on disk, from the rest of the
// bytes: the file either loads and stays as it was, or is moved aside whole and the values
// start empty; what a save then writes loads back the same. The profile's steps stay
// within each achievement's total, whatever the file says.
inline void PrefsFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const bool profile = data[0] & 1;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::filesystem::path dir = ScratchFolder();
    const std::filesystem::path file = dir / (profile ? LocalGamesClient::kProfileFileName : "prefs.json");
    const std::filesystem::path aside = file.string() + ".damaged-1";
    std::ofstream(file, std::ios::binary) << bytes;
    static const char* const keys[] = {"DataCV", "DataSV", "DataC", "DataS", "player", "a", "b"};
    auto check = [&](const Engine::Preferences& loaded) {
        const bool kept = std::filesystem::exists(file);
        if (kept == std::filesystem::exists(aside)) std::abort();
        if (FileText(kept ? file : aside) != bytes) std::abort();
        if (!kept)
            for (const char* k : keys)
                if (loaded.HasKey(k)) std::abort();
    };
    if (!profile) {
        Engine::FilePreferences prefs(file);
        check(prefs);
        if (!prefs.Save()) std::abort();
        const Engine::FilePreferences again(file);
        if (std::filesystem::exists(file.string() + ".damaged-2")) std::abort();  // what it wrote, it reads
        for (const char* k : keys)
            if (again.Get(k) != prefs.Get(k)) std::abort();
        return;
    }
    LocalGamesClient client(file, "tester", {{"a", "A", 0}, {"b", "B", 5}});
    client.script.signedInAtStart = true;
    client.Activate(false);
    const Engine::FilePreferences view(std::filesystem::exists(file) ? file : dir / "none");
    check(view);
    for (const auto& [id, total] : {std::pair{"a", 0}, std::pair{"b", 5}}) {
        const int steps = client.StepsOf(id);
        if (steps < 0 || steps > total || (client.IsUnlocked(id) && steps != total)) std::abort();
    }
}

}  // namespace Varnholt::Fuzz
