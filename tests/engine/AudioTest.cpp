/*
 * Checks how mixer group levels turn into gains and how an audio source starts, pauses, loops and
 * drops its voices, without real sound output. Sources play through a device installed statically
 * in Audio, so a test that installs one also takes it out again. Time stands still until
 * Audio::Advance or a scene frame moves it, which makes exact positions predictable. Results are
 * read from the source itself, from ForEachVoice, or from the call log of the headless device.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

using Engine::Audio;
using Engine::AudioCall;
using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;

// Levels are in decibels, with gain = 10^(dB/20): -6.0206 dB halves the signal, so two nested
// groups at that level give 0.5 * 0.5 = 0.25.
TEST(AudioMixerTest, NestedGroupGainsMultiplyAndLowValuesAreSilence) {
    AudioMixer mixer;
    auto& sfx = mixer.AddGroup("SFX", mixer.Master(), "sfxVol");
    auto& inGame = mixer.AddGroup("SFXInGame", sfx, "sfxInGameVol");
    ASSERT_TRUE(mixer.SetFloat("sfxVol", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("sfxInGameVol", -6.0206f));
    EXPECT_NEAR(inGame.EffectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(sfx.EffectiveGain(), 0.5f, 1e-4f);

    // Levels are clamped to -80..20 dB when stored: -200 reads back as -80 and 40 as 20, a gain of
    // 10^(20/20) = 10.
    const struct {
        float set;
        float stored;
        float gain;
    } cases[] = {{-80, -80, 0}, {-200, -80, 0}, {0, 0, 1}, {40, 20, 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("sfxVol", c.set));
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat("sfxVol", db));
        EXPECT_FLOAT_EQ(db, c.stored) << c.set;
        EXPECT_NEAR(sfx.EffectiveGain(), c.gain, 1e-4f) << c.set;
    }
    // Silence above mutes everything below, whatever the lower group says.
    mixer.SetFloat("sfxVol", -80);
    mixer.SetFloat("sfxInGameVol", 0);
    // Compared exactly, because the formula alone would give 0.0001 at -80 dB; the bottom of the
    // range has to be true zero.
    EXPECT_EQ(inGame.EffectiveGain(), 0.0f);
}

TEST(AudioMixerTest, UnknownOrBadParametersChangeNothing) {
    AudioMixer mixer;
    mixer.AddGroup("Music", mixer.Master(), "musicVol");
    // A marker value: a failed GetFloat must leave the caller's variable as it was.
    float db = 5;
    EXPECT_FALSE(mixer.SetFloat("nope", -10));
    EXPECT_FALSE(mixer.SetFloat("", -10));
    EXPECT_FALSE(mixer.SetFloat("musicVol", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer.GetFloat("nope", db));
    EXPECT_EQ(db, 5);
    // Still at the 0 dB a new group starts with, so the refused NaN was not stored.
    ASSERT_TRUE(mixer.GetFloat("musicVol", db));
    EXPECT_EQ(db, 0);
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override { Audio::SetDevice(&device); }
    void TearDown() override { Audio::SetDevice(nullptr); }

    // Members are built in this order, and node and src refer into scene, so scene has to stay
    // above them.
    Engine::HeadlessAudio device;
    Engine::Scene scene;
    Engine::Node& node = scene.Root().AddChild("Src");
    AudioSource& src = node.AddComponent<AudioSource>();
    AudioClip a{"a", 1.0f, {}, {}};
    AudioClip b{"b", 0.5f, {}, {}};
};

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceButNotOneShots) {
    src.clip = &a;
    src.Play();
    Audio::Advance(0.4f);
    src.PlayOneShot(b);
    src.Play();  // restarts a from 0, leaves b running
    EXPECT_FLOAT_EQ(src.Time(), 0.0f);
    EXPECT_EQ(src.OneShotCount(), 1u);
    Audio::Advance(0.6f);  // b (0.5 s) has ended, a is at 0.6
    EXPECT_EQ(src.OneShotCount(), 0u);
    EXPECT_TRUE(src.IsPlaying());
    // Brings the main voice to 1.1 s, past the end of its 1 s clip, so it stops by itself.
    Audio::Advance(0.5f);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(device.Calls(AudioCall::Play), (std::vector<std::string>{"Src:a", "Src:a"}));
    EXPECT_EQ(device.Calls(AudioCall::PlayOneShot), (std::vector<std::string>{"Src:b"}));
}

TEST_F(AudioSourceTest, LoopWrapsAndPauseFreezesEveryVoice) {
    src.clip = &a;
    src.loop = true;
    src.Play();
    src.PlayOneShot(b);
    Audio::Advance(0.25f);
    src.Pause();
    EXPECT_FALSE(src.IsPlaying());
    // Ten seconds are ten whole turns of the 1 s loop, so the time would read 0.25 even without a
    // freeze; the half-second one-shot still being counted proves the pause.
    Audio::Advance(10);
    src.UnPause();
    EXPECT_FLOAT_EQ(src.Time(), 0.25f);
    EXPECT_EQ(src.OneShotCount(), 1u);
    // The loop goes from 0.25 to 1.25 and wraps to 0.25, while the one-shot runs past its 0.5 s
    // and ends.
    Audio::Advance(1.0f);
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_NEAR(src.Time(), 0.25f, 1e-5f);
    EXPECT_EQ(src.OneShotCount(), 0u);
}

TEST_F(AudioSourceTest, StopAndSwitchingOffSilenceEveryVoice) {
    src.clip = &a;
    src.Play();
    src.PlayOneShot(b);
    src.Stop();
    EXPECT_FALSE(src.IsSounding());

    scene.Start();
    src.Play();
    src.PlayOneShot(b);
    // Switching the node off has to end the main voice and the one-shot without a call to Stop.
    node.SetActive(false);
    EXPECT_FALSE(src.IsSounding());
    EXPECT_FALSE(src.IsActiveAndEnabled());
}

TEST_F(AudioSourceTest, NullClipPlaysNothingAndOneShotsAreCapped) {
    src.Play();
    EXPECT_FALSE(src.IsPlaying());
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i) src.PlayOneShot(a);
    EXPECT_EQ(src.OneShotCount(), AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, OneShotBeyondTheCapDropsTheOldest) {
    std::vector<AudioClip> clips;
    // Makes one clip more than the cap. The list is finished before anything plays, since a
    // growing vector could move its clips while voices point at them.
    for (std::size_t i = 0; i <= AudioSource::kMaxOneShots; ++i)
        clips.push_back({std::to_string(i), 1.0f, {}, {}});
    for (const AudioClip& c : clips) {
        src.PlayOneShot(c);
        Audio::Advance(0.01f);  // each one younger than the one before
    }
    std::vector<std::string> heard;
    Audio::ForEachVoice([&](const Engine::VoiceView& v) { heard.push_back(v.clip->name); });
    std::vector<std::string> expected;
    // Clip 0 is the one dropped; the others are reported from oldest to newest.
    for (std::size_t i = 1; i < clips.size(); ++i) expected.push_back(clips[i].name);
    EXPECT_EQ(heard, expected);
}

TEST_F(AudioSourceTest, StopClearsAPauseSoTheNextOneShotSounds) {
    src.clip = &a;
    src.Play();
    src.Pause();
    src.Stop();
    EXPECT_FALSE(src.IsPaused());
    src.PlayOneShot(b);
    EXPECT_TRUE(src.IsSounding());
    Audio::Advance(0.2f);
    // Exactly one voice may remain: the stopped main clip must not come back with the one-shot.
    int voices = 0;
    Audio::ForEachVoice([&](const Engine::VoiceView& v) {
        ++voices;
        EXPECT_NEAR(v.time, 0.2f, 1e-5f);
    });
    EXPECT_EQ(voices, 1);
}

TEST_F(AudioSourceTest, VoicesCarryGroupGainPanAndANewIdOnRestart) {
    AudioMixer mixer;
    auto& sfx = mixer.AddGroup("SFX", mixer.Master(), "sfxVol");
    mixer.SetFloat("sfxVol", -6.0206f);
    src.outputAudioMixerGroup = &sfx;
    src.volume = 0.5f;
    src.panStereo = -0.9f;
    src.clip = &a;
    src.Play();
    src.PlayOneShot(b, 0.5f);

    std::vector<Engine::VoiceView> voices;
    Audio::ForEachVoice([&](const Engine::VoiceView& v) { voices.push_back(v); });
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, &a);
    // Source volume 0.5 times group gain 0.5 gives 0.25; the one-shot's own scale of 0.5 halves
    // that to 0.125.
    EXPECT_NEAR(voices[0].gain, 0.25f, 1e-4f);
    EXPECT_NEAR(voices[1].gain, 0.125f, 1e-4f);
    EXPECT_FLOAT_EQ(voices[1].pan, -0.9f);
    EXPECT_TRUE(voices[1].oneShot);
    // A changed id is how a listener can tell a restart from the same voice playing on.
    const auto firstId = voices[0].id;
    src.Play();
    Audio::ForEachVoice([&](const Engine::VoiceView& v) {
        if (!v.oneShot) {
            EXPECT_NE(v.id, firstId);
        }
    });
}

TEST_F(AudioSourceTest, ClonesStartSilentAndAdvanceWithTheSceneFrames) {
    src.clip = &a;
    src.Play();
    auto copy = node.Clone();
    auto* clone = copy->GetComponent<AudioSource>();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsPlaying());
    EXPECT_EQ(clone->clip, &a);
    scene.Start();
    // Audio moves by the second argument, 0.1 s, and not by the 1/30 s given first.
    scene.RunFrame(1 / 30.0f, 0.1f);
    EXPECT_FLOAT_EQ(src.Time(), 0.1f);
    copy.reset();
    scene.RunFrame(1 / 30.0f, 0.1f);  // a destroyed clone leaves the registry
    EXPECT_FLOAT_EQ(src.Time(), 0.2f);
}

TEST(AudioTest, OutputSettingsComeFromTheDevice) {
    // With no device installed, a default rate is reported.
    EXPECT_EQ(Audio::OutputSampleRate(), 48000);
    Engine::HeadlessAudio dev(true, 44100, 512);
    Audio::SetDevice(&dev);
    EXPECT_EQ(Audio::OutputSampleRate(), 44100);
    EXPECT_EQ(Audio::BufferSize(), 512);
    Audio::SetDevice(nullptr);
}

TEST(AudioTest, HeadlessBackendInstallsItsDeviceWithTheLogOff) {
    Engine::Scene scene;
    auto& src = scene.Root().AddChild("S").AddComponent<AudioSource>();
    AudioClip clip{"c", 1, {}, {}};
    src.clip = &clip;
    {
        // The inner block ends the backend's life before the source's, to show that its destructor
        // takes the device out of Audio.
        Engine::HeadlessBackend backend;
        EXPECT_EQ(Audio::Device(), &backend.Sound());
        src.Play();
        EXPECT_TRUE(backend.Sound().calls.empty());
        backend.Sound().recording = true;
        src.Stop();
        EXPECT_EQ(backend.Sound().calls.size(), 1u);
    }
    EXPECT_EQ(Audio::Device(), nullptr);
}

}  // namespace
