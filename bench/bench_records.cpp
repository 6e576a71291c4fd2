// Cost of the saved records at start-up, after each booked match and at exit (each record is
// one key derivation and one AES pass), of the cipher alone, and of loading one language of
// the text asset.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/StringCipher.h"
#include "engine/Preferences.h"

namespace {
using Varnholt::SaveMan;

void BM_LoadFourRecords(benchmark::State& state) {
    Engine::MemoryPreferences prefs;
    SaveMan.Reset();
    SaveMan.LoadAll(prefs);
    SaveMan.SaveAll(prefs);
    for (auto _ : state) {
        SaveMan.Reset();
        SaveMan.LoadAll(prefs);
    }
}
BENCHMARK(BM_LoadFourRecords)->Unit(benchmark::kMicrosecond);

void BM_SaveFourRecords(benchmark::State& state) {
    Engine::MemoryPreferences prefs;
    SaveMan.Reset();
    for (auto _ : state) {
        SaveMan.countersVersion = SaveMan.settingsVersion = 0;  // so both versions are written too
        SaveMan.SaveAll(prefs);
    }
}
BENCHMARK(BM_SaveFourRecords)->Unit(benchmark::kMicrosecond);

// The save each booked match makes, in the frame of its finish screen's dark midpoint: the
// four records into prefs.json, written, synced and renamed.
void BM_SaveFourRecordsToFile(benchmark::State& state) {
    char folder[] = "/tmp/bench-records-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        Engine::FilePreferences prefs(std::filesystem::path(folder) / "prefs.json");
        SaveMan.Reset();
        SaveMan.LoadAll(prefs);
        for (auto _ : state) SaveMan.SaveAll(prefs);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFourRecordsToFile)->Unit(benchmark::kMicrosecond);

void BM_EncryptDecryptSettingsText(benchmark::State& state) {
    const std::string text(700, 'x');  // about the size of the settings JSON
    for (auto _ : state)
        benchmark::DoNotOptimize(Varnholt::StringCipher::Decrypt(Varnholt::StringCipher::Encrypt(text)));
}
BENCHMARK(BM_EncryptDecryptSettingsText)->Unit(benchmark::kMicrosecond);

void BM_LoadEnglish(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Varnholt::Localization::LoadLanguage("English"));
}
BENCHMARK(BM_LoadEnglish)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
