// The sound provider over a small asset folder of its own: a listed, readable file gives the
// clip its path and the length the file holds; a missing or damaged file, or a broken
// index, says so once on stderr and leaves the placeholder tone. Read when first played
// (as the game does), a clip has the same facts by its first play, and a song the same end.
#include "scene/SoundProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioManager.h"
#include "core/SaveMan.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "scene/AudioBuilder.h"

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

TEST_F(SoundProviderTest, ReadOnFirstPlayAClipHasTheSameFactsByItsFirstPlay) {
    Index(
        "ui.click\tsound/click.ogg\tkeep\n"
        "music.meadow\tmusic/meadow.ogg\tstream\n"
        "ui.error\tsound/missing.ogg\tkeep\n"
        "card.turnIn0\tsound/broken.ogg\tkeep\n");
    SoundProvider lazy(folder, SoundProvider::FileReading::onFirstPlay);
    const struct {
        const char* name;
        bool oneShot;
        const char* message;  // what the first play says, if anything
    } cases[] = {
        {"ui.click", false, nullptr},      {"music.meadow", false, nullptr},
        {"ui.error", true, "missing.ogg"}, {"card.turnIn0", false, "broken.ogg"},
        {"ui.slider", true, nullptr},  // not in the index
    };
    testing::internal::CaptureStderr();
    SoundProvider atOnce(folder);
    for (const auto& c : cases) atOnce.Clip(c.name);
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    std::vector<const Engine::AudioClip*> clips;
    for (const auto& c : cases) clips.push_back(&lazy.Clip(c.name));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no file is read before a play";

    Engine::AudioSource source;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        for (int round = 0; round < 2; ++round) {  // the second play reads nothing again
            if (c.oneShot) {
                source.PlayOneShot(*clips[i]);
            } else {
                source.clip = clips[i];
                source.Play();
            }
        }
        const std::string err = testing::internal::GetCapturedStderr();
        const Engine::AudioClip& want = atOnce.Clip(c.name);
        const Engine::AudioClip& got = *clips[i];
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(got.length, want.length);
        EXPECT_EQ(got.streamed, want.streamed);
        EXPECT_EQ(got.tone.startHz, want.tone.startHz);
        EXPECT_EQ(got.unread, nullptr);
        if (c.message) {
            EXPECT_EQ(Occurrences(err, c.message), 1) << err;
            EXPECT_EQ(Occurrences(err, "placeholder"), 1) << err;
        } else {
            EXPECT_EQ(err, "");
        }
    }
    EXPECT_NEAR(lazy.Clip("ui.click").length, 2.0f, 1e-4f) << "the file's own length";
}

TEST_F(SoundProviderTest, ASongReadOnFirstPlayEndsWhenItsFileEnds) {
    // The battleground playlist of one song, no gaps: the song's end is timed as it starts.
    const auto songEnd = [](SoundProvider::FileReading reading) {
        SaveMan.Reset();
        Engine::AudioMixer mixer;
        SoundProvider sounds(reading);
        Engine::Scene scene;
        AudioManager& am = BuildAudioManager(scene.Root(), mixer, BuildMixerGroups(mixer), sounds);
        scene.Start();
        am.PrepareMusic(10);
        am.StartMusic();
        for (int frame = 0; frame < 300 && !am.musicASource->IsPlaying(); ++frame) {
            Engine::Time::deltaTime = 1.0f / 30.0f;
            scene.RunFrame(1.0f / 30.0f, 1.0f / 30.0f);
        }
        EXPECT_TRUE(am.musicASource->IsPlaying());
        const Engine::AudioClip* song = am.musicASource->MainClip();
        return std::pair(am.songEndTime, song ? song->length : 0.0f);
    };
    const auto [lazyEnd, lazyLength] = songEnd(SoundProvider::FileReading::onFirstPlay);
    const auto [atOnceEnd, atOnceLength] = songEnd(SoundProvider::FileReading::atOnce);
    EXPECT_EQ(lazyEnd, atOnceEnd);
    EXPECT_EQ(lazyLength, atOnceLength);
    EXPECT_GT(lazyEnd, 0);
    EXPECT_LT(lazyEnd, lazyLength) << "ends a buffer before the file does";
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// In the game the files are read ahead a few a frame, never on the first frame (the first
// picture waits for none), until every clip has its file's facts and none is left to read
// at a first play.
TEST_F(SoundProviderTest, FilesAreReadAheadAFewAFrameFromTheSecondFrame) {
    std::string index;
    for (int i = 0; i < 20; ++i) index += "card.matched" + std::to_string(i) + "\tsound/click.ogg\tkeep\n";
    Index(index);
    SoundProvider sounds(folder, SoundProvider::FileReading::onFirstPlay);
    const std::vector<const Engine::AudioClip*> clips = sounds.Clips("card.matched", 20);
    Engine::Scene scene;
    scene.Root().AddChild("SoundFiles").AddComponent<SoundFilesAhead>(&sounds);
    scene.Start();
    auto unread = [&] {
        int n = 0;
        for (const Engine::AudioClip* c : clips) n += c->unread != nullptr;
        return n;
    };
    scene.RunFrame(1 / 30.0f, 1 / 30.0f);
    EXPECT_EQ(unread(), 20) << "the first frame reads nothing";
    int frames = 1;
    for (int before = unread(); before > 0 && frames < 100; ++frames) {
        scene.RunFrame(1 / 30.0f, 1 / 30.0f);
        EXPECT_LT(unread(), before) << "each frame reads some";
        EXPECT_GE(unread(), before - 8) << "a few a frame, not all at once";
        before = unread();
    }
    EXPECT_EQ(unread(), 0);
    for (const Engine::AudioClip* c : clips) EXPECT_NEAR(c->length, 2.0f, 1e-4f) << c->name;
}

}  // namespace
}  // namespace Varnholt
