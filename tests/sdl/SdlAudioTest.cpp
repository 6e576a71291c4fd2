// The sound mixer of the desktop backend, driven directly on SDL's dummy audio driver: gains
// and pan, pause, loops and clip ends, the limiter on piled-up voices, and sound from files.
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "tests/sdl/SdlBackendFixture.h"

namespace Engine {
namespace {

// The mixer, driven directly while the device is held so the test owns the voice table.
class SdlAudioTest : public SdlBackendTest {
protected:
    void SetUp() override {
        Open(160, 90, true);
        ASSERT_TRUE(backend->HasSound()) << backend->Warning();
        audio = dynamic_cast<SdlAudio*>(Audio::Device());
        ASSERT_NE(audio, nullptr);
        audio->Hold(true);
        group = &mixer.AddGroup("SFX", mixer.Master(), "sfxVol");
        source = &scene.Root().AddChild("src").AddComponent<AudioSource>();
        source->outputAudioMixerGroup = group;
        source->clip = &clip;
    }
    // Peak level of each channel over the next n frames.
    std::pair<float, float> Peaks(int frames) {
        std::vector<float> buf(static_cast<std::size_t>(frames) * 2);
        audio->Mix(buf.data(), frames);
        float l = 0, r = 0;
        for (int i = 0; i < frames; ++i) {
            l = std::max(l, std::fabs(buf[i * 2]));
            r = std::max(r, std::fabs(buf[i * 2 + 1]));
        }
        return {l, r};
    }

    SdlAudio* audio = nullptr;
    AudioMixer mixer;
    AudioMixerGroup* group = nullptr;
    AudioSource* source = nullptr;
    AudioClip clip{"beep", 0.5f, "", {Tone::Wave::Square, 440, 440, 1.0f}};
};

TEST_F(SdlAudioTest, GainsAndPanShapeTheMix) {
    clip.length = 100;  // long enough that the tone's decay does not show
    const struct {
        float db, pan;
        float left, right;  // expected peaks, square wave at level 0.6
    } cases[] = {
        {0, 0, 0.6f, 0.6f}, {-6.0206f, 0, 0.3f, 0.3f}, {0, -1, 0.6f, 0}, {0, 0.5f, 0.3f, 0.6f},
        {-80, 0, 0, 0},
    };
    for (const auto& c : cases) {
        mixer.SetFloat("sfxVol", c.db);
        source->panStereo = c.pan;
        source->Play();
        audio->Update();
        Peaks(2048);  // past the gain ramp
        const auto [l, r] = Peaks(512);
        EXPECT_NEAR(l, c.left, 0.02f) << c.db << " dB pan " << c.pan;
        EXPECT_NEAR(r, c.right, 0.02f) << c.db << " dB pan " << c.pan;
        source->Stop();
        audio->Update();
        Peaks(2048);
    }
}

TEST_F(SdlAudioTest, PauseLoopAndEndOfClip) {
    const int rate = audio->SampleRate();
    source->Play();
    audio->Update();
    EXPECT_GT(Peaks(rate / 10).first, 0.1f);
    source->Pause();
    audio->Update();
    Peaks(rate / 50);  // fades out within milliseconds
    EXPECT_EQ(Peaks(256).first, 0);
    EXPECT_EQ(audio->PlayingCount(), 0u);
    source->UnPause();
    audio->Update();
    EXPECT_GT(Peaks(rate / 10).first, 0.05f);
    Peaks(rate);  // past the clip's end: it stops by itself
    EXPECT_EQ(Peaks(256).first, 0);
    // A looping voice plays on past its length.
    source->loop = true;
    source->Play();
    audio->Update();
    Peaks(rate);
    EXPECT_GT(Peaks(rate / 10).first, 0.05f);
}

// Voices piling up past full scale are held under it by the limiter, while a voice alone
// keeps its level to the sample, also once the pile-up has passed.
TEST_F(SdlAudioTest, PiledUpVoicesStayUnderFullScaleAndQuietOnesKeepTheirLevel) {
    clip.length = 10000;  // the tone's decay stays under 0.02 %
    AudioSource* more[] = {&scene.Root().AddChild("src2").AddComponent<AudioSource>(),
                           &scene.Root().AddChild("src3").AddComponent<AudioSource>()};
    for (AudioSource* s : more) {
        s->outputAudioMixerGroup = group;
        s->clip = &clip;
    }
    const int rate = audio->SampleRate();
    source->Play();
    audio->Update();
    Peaks(rate / 10);
    EXPECT_NEAR(Peaks(rate / 10).first, 0.6f, 0.001f) << "one square voice at level 0.6, untouched";
    // Three in phase: 1.8 summed. Nothing reaches full scale, and it stays loud.
    for (AudioSource* s : more) s->Play();
    audio->Update();
    float loudest = 0;
    for (int i = 0; i < 20; ++i) {
        const auto [l, r] = Peaks(rate / 20);
        EXPECT_LT(std::max(l, r), 0.999f) << "block " << i;
        loudest = std::max(loudest, std::max(l, r));
    }
    EXPECT_GT(loudest, 0.9f);
    // Back to the one: within half a second it is at its own level again.
    for (AudioSource* s : more) s->Stop();
    audio->Update();
    Peaks(rate / 2);
    EXPECT_NEAR(Peaks(rate / 10).first, 0.6f, 0.001f);
}

// Sound from files: half a second of the two-second test tone (440 Hz left, 660 Hz right,
// at half level, recorded at 44.1 kHz), mixed at the device's own rate.
class SdlAudioFileTest : public SdlAudioTest {
protected:
    void SetUp() override {
        SdlAudioTest::SetUp();
        file = {"tone",
                2.0f,
                std::string(VARNHOLT_SOURCE_DIR) + "/tests/engine/data/tone-440-660.ogg",
                {Tone::Wave::Square, 220, 220, 1.0f}};
        source->clip = &file;
    }
    // The next n frames, in two channels.
    std::pair<std::vector<float>, std::vector<float>> Channels(int frames) {
        std::vector<float> buf(static_cast<std::size_t>(frames) * 2), l, r;
        audio->Mix(buf.data(), frames);
        for (int i = 0; i < frames; ++i) l.push_back(buf[i * 2]), r.push_back(buf[i * 2 + 1]);
        return {l, r};
    }
    double Frequency(const std::vector<float>& x) const {
        int rises = 0;
        for (std::size_t i = 1; i < x.size(); ++i) rises += x[i - 1] < 0 && x[i] >= 0;
        return rises * static_cast<double>(audio->SampleRate()) / static_cast<double>(x.size());
    }
    static float Peak(const std::vector<float>& x) {
        float p = 0;
        for (float v : x) p = std::max(p, std::fabs(v));
        return p;
    }
    AudioClip file;
};

TEST_F(SdlAudioFileTest, StreamedMusicKeepsItsChannelsAndPitch) {
    file.streamed = true;
    source->Play();
    audio->Update();
    EXPECT_EQ(audio->StreamingCount(), 1u);
    Channels(audio->SampleRate() / 100);  // past the first block
    const auto [l, r] = Channels(audio->SampleRate() / 4);
    EXPECT_NEAR(Frequency(l), 440, 10) << "resampled to " << audio->SampleRate() << " Hz";
    EXPECT_NEAR(Frequency(r), 660, 10);
    EXPECT_NEAR(Peak(l), 0.5f, 0.05f);
    // Played past its end without a loop, the stream ends and leaves the device.
    for (int i = 0; i < 12; ++i) {
        Audio::Advance(0.2f);
        audio->Update();
        Channels(audio->SampleRate() / 5);
    }
    EXPECT_EQ(audio->StreamingCount(), 0u);
    EXPECT_EQ(Peak(Channels(256).first), 0);
}

TEST_F(SdlAudioFileTest, KeptEffectPlaysMixedDownAndAnUnreadableFileFallsBackToItsTone) {
    source->Play();
    audio->Update();
    EXPECT_EQ(audio->StreamingCount(), 0u);
    const auto [l, r] = Channels(audio->SampleRate() / 4);
    EXPECT_EQ(l, r) << "an effect is placed by its pan, not by the file's channels";
    EXPECT_GT(Peak(l), 0.3f);
    source->Stop();
    audio->Update();
    Channels(2048);

    file.path = std::string(VARNHOLT_TEST_TMP) + "/no-such-sound.ogg";
    for (bool streamed : {false, true}) {
        file.streamed = streamed;
        testing::internal::CaptureStderr();
        source->Play();
        audio->Update();
        const auto tone = Channels(audio->SampleRate() / 4);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NEAR(Frequency(tone.first), 220, 10) << "the placeholder square tone, streamed " << streamed;
        if (!streamed)
            EXPECT_NE(err.find("no-such-sound.ogg"), std::string::npos) << err;
        else
            EXPECT_EQ(err, "") << "a file is reported once";
        source->Stop();
        audio->Update();
        Channels(2048);
    }
}

}  // namespace
}  // namespace Engine
