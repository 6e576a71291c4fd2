// The sound provider over a small asset folder of its own: a listed, readable file gives the
// clip its path and the length the file holds; a missing or damaged file, or a broken
// index, says so once on stderr and leaves the placeholder tone.
#include "scene/SoundProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Varnholt {
namespace {

namespace fs = std::filesystem;

const fs::path kTone = fs::path(VARNHOLT_SOURCE_DIR) / "tests/engine/data/tone-440-660.ogg";  // 2.0 s

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class SoundProviderTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per case: ctest runs the cases side by side.
        folder = fs::path(VARNHOLT_TEST_TMP) / "sound-provider" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder / "sound");
        fs::create_directories(folder / "music");
        fs::copy_file(kTone, folder / "sound/click.ogg");
        fs::copy_file(kTone, folder / "music/meadow.ogg");
        std::ofstream(folder / "sound/broken.ogg") << "OggS, and then nothing a decoder could use";
    }
    void Index(const std::string& text) { std::ofstream(folder / "sound/index.tsv") << text; }
    fs::path folder;
};

TEST_F(SoundProviderTest, ClipsTakeTheirFilesAndLengthsFromTheIndex) {
    Index(
        "# comment\n"
        "ui.click\tsound/click.ogg\tkeep\n"
        "music.meadow\tmusic/meadow.ogg\tstream\r\n"  // a line ending from another system
        "ui.error\tsound/missing.ogg\tkeep\n"
        "card.turnIn0\tsound/broken.ogg\tkeep\n"
        "no tabs on this line\n"
        "ui.wheel\tsound/click.ogg\tloud\n");
    testing::internal::CaptureStderr();
    SoundProvider sounds(folder);
    const struct {
        const char* name;
        bool fromFile;
        bool streamed;
    } cases[] = {
        {"ui.click", true, false},      {"music.meadow", true, true}, {"ui.error", false, false},
        {"card.turnIn0", false, false}, {"ui.wheel", false, false},   {"ui.slider", false, false},
    };
    for (int round = 0; round < 2; ++round)  // a second request is the same clip, and no new message
        for (const auto& c : cases) {
            const Engine::AudioClip& clip = sounds.Clip(c.name);
            EXPECT_EQ(clip.name, c.name);
            EXPECT_EQ(!clip.path.empty(), c.fromFile) << c.name;
            EXPECT_EQ(clip.streamed, c.streamed) << c.name;
            if (c.fromFile)
                EXPECT_NEAR(clip.length, 2.0f, 1e-4f) << c.name << ": the file's own length";
            else
                EXPECT_GT(clip.length, 0) << c.name << ": a placeholder still has a length";
        }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sounds.Count(), 6u);
    EXPECT_EQ(Occurrences(err, "missing.ogg"), 1) << err;
    EXPECT_EQ(Occurrences(err, "broken.ogg"), 1) << err;
    EXPECT_EQ(Occurrences(err, "placeholder"), 2) << err;
    EXPECT_EQ(Occurrences(err, "line 6"), 1) << "the line without tabs: " << err;
    EXPECT_EQ(Occurrences(err, "line 7"), 1) << "the unknown play mode: " << err;
    EXPECT_EQ(Occurrences(err, "varnholt:"), 4) << err;
}

TEST_F(SoundProviderTest, WithoutAnIndexEverySoundIsAPlaceholderAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    SoundProvider sounds(folder);
    const auto clips = sounds.Clips("card.matched", 6);
    const Engine::AudioClip& song = sounds.Clip("music.meadow");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(err, "varnholt:"), 1) << err;
    EXPECT_NE(err.find("index.tsv"), std::string::npos) << err;
    for (const auto* c : clips) {
        EXPECT_TRUE(c->path.empty());
        EXPECT_GT(c->length, 0);
    }
    EXPECT_GE(song.length, 120.0f) << "a placeholder song still lasts minutes";
}

}  // namespace
}  // namespace Varnholt
