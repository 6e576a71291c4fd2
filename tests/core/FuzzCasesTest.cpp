// Every saved fuzzer input (the seeds and any case a fuzzer once broke on) goes through the
// same entry the fuzzer uses; each must come back without a crash or a broken invariant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/fuzz/FuzzTargets.h"

namespace Varnholt {
namespace {

TEST(FuzzCasesTest, SavedInputsRunClean) {
    struct Target {
        const char* folder;
        void (*run)(const std::uint8_t*, std::size_t);
    };
    const Target targets[] = {
        {"stored_record", Fuzz::StoredRecord},
        {"record_json", Fuzz::RecordJson},
        {"text_asset", Fuzz::TextAsset},
        {"input_asset", Fuzz::InputAsset},
        {"audio_file", Fuzz::AudioFile},
        {"atlas_index", Fuzz::AtlasIndexText},
        {"sound_index", Fuzz::SoundIndex},
        {"prefs_file", Fuzz::PrefsFile},
    };
    const std::filesystem::path root = std::filesystem::path(VARNHOLT_SOURCE_DIR) / "tests" / "fuzz_cases";
    for (const Target& t : targets) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(root / t.folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            t.run(bytes.data(), bytes.size());
            ++count;
        }
        EXPECT_GT(count, 0) << t.folder;
    }
}

}  // namespace
}  // namespace Varnholt
