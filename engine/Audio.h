#pragma once
// Audio as the game sees it: clips with a length, a mixer of named groups with exposed
// parameters in decibels, and sources that play clips into a group. Play state lives here,
// on the main thread, and advances by the measured frame time once per frame; a backend
// only turns that state into sound.
//
// Backend hook: an AudioDevice, installed with Audio::SetDevice, tells the engine its
// output sample rate and buffer size and hears every source call (OnCall) as it is made.
// Once per frame (from Present, say) it reads what should be heard with
// Audio::ForEachVoice: every playing voice with its clip, position, gain (source volume x
// one-shot scale x the gains of its group and the group's parents) and pan. A voice id
// changes whenever a voice (re)starts, so a device can tell a restart from a voice that
// plays on. Without a device, defaults apply (48000 Hz, 1024 samples) and nothing is heard.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace Engine {

// A placeholder sound the backend can synthesise until real sound files exist: a tone
// sliding from startHz to endHz (noise when startHz is 0) with a linear decay.
struct Tone {
    enum class Wave { Sine, Square, Noise };
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float level = 0.5f;  // 0..1 peak
};

struct AudioClip;

// Reads a clip's sound file the first time the clip plays, so that start-up opens none of
// the game's hundred files. Whoever owns the clip fills in its length, path and streamed
// flag from the file and clears its `unread`.
class AudioClipReader {
public:
    virtual ~AudioClipReader() = default;
    virtual void ReadFile(const AudioClip& clip) = 0;
};

// Immutable sound data. A clip with a path names a sound file; without one the tone stands in.
// A streamed clip (music) is decoded from its file as it plays; any other file is decoded
// once, whole, and kept.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    std::string path;
    Tone tone{};
    bool streamed = false;
    // Set while the file is unread: length, path and streamed are the placeholder's until
    // ReadClipFile, which every play calls first.
    AudioClipReader* unread = nullptr;
};

// The clip's file read, if it was still waiting; what a play, or anything that times a clip
// before it plays, calls first.
inline void ReadClipFile(const AudioClip* clip) {
    if (clip && clip->unread) clip->unread->ReadFile(*clip);
}

class AudioMixer;

// A named group; its gain is its exposed parameter's gain times its parent's.
class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // Linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string param_;  // empty: no exposed parameter (gain 1)
    AudioMixerGroup* parent_ = nullptr;
    float db_ = 0;
};

// The mixer: a master group and named subgroups. Exposed parameters are in decibels;
// -80 dB or less is silence, values are clamped to [-80, 20].
class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() { return *groups_.front(); }
    // A subgroup of parent, with an optional exposed parameter controlling its gain.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup& parent, std::string exposedParam = {});
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // False (and nothing changes) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view param, float db);
    bool GetFloat(std::string_view param, float& db) const;

    static constexpr float kSilenceDb = -80.0f;
    static float DbToLinear(float db);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

class AudioSource;

enum class AudioCall { Play, PlayOneShot, Stop, Pause, UnPause };
std::string_view AudioCallName(AudioCall call);

// One voice as a backend mixes it.
struct VoiceView {
    const AudioSource* source = nullptr;
    std::uint64_t id = 0;  // new on every start
    const AudioClip* clip = nullptr;
    float time = 0;  // seconds into the clip
    float gain = 1;
    float pan = 0;  // -1 left .. +1 right
    bool loop = false;
    bool oneShot = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int SampleRate() const = 0;
    virtual int BufferSize() const = 0;
    // A source call as it is made; clip is the clip it concerns (null for stop and pause).
    virtual void OnCall(const AudioSource& /*source*/, AudioCall /*call*/, const AudioClip* /*clip*/) {}
};

// A component that plays clips: Play restarts the main voice with `clip`; PlayOneShot
// overlays a clip that a later Play does not cut; Stop, Pause and UnPause act on every
// voice. A source switched off stops. One-shots beyond kMaxOneShots drop the oldest.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;                                  // 0..1
    float panStereo = 0;                               // -1..1
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: straight to the output

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // The main voice plays (paused counts as not playing, as in the host engines).
    bool IsPlaying() const { return mainPlaying_ && !paused_; }
    bool IsPaused() const { return paused_; }
    // Any voice, main or one-shot, is sounding.
    bool IsSounding() const { return !paused_ && (mainPlaying_ || !oneShots_.empty()); }
    float Time() const { return mainTime_; }
    const AudioClip* MainClip() const { return mainClip_; }
    std::size_t OneShotCount() const { return oneShots_.size(); }
    bool IsActiveAndEnabled() const { return enabled && HasNode() && GetNode().ActiveInHierarchy(); }

    void OnDisable() override { Stop(); }

    static constexpr std::size_t kMaxOneShots = 8;

private:
    friend struct Audio;
    struct OneShot {
        const AudioClip* clip;
        float time;
        float scale;
        std::uint64_t id;
    };
    void Advance(float seconds);
    void Notify(AudioCall call, const AudioClip* c) const;

    const AudioClip* mainClip_ = nullptr;
    bool mainPlaying_ = false;
    bool paused_ = false;
    float mainTime_ = 0;
    std::uint64_t mainId_ = 0;
    std::vector<OneShot> oneShots_;
};

// The audio system: output settings, the device, and the per-frame advance of every source.
struct Audio {
    Audio() = delete;

    static void SetDevice(AudioDevice* device) { device_ = device; }
    static AudioDevice* Device() { return device_; }
    static int OutputSampleRate() { return device_ ? device_->SampleRate() : 48000; }
    static int BufferSize() { return device_ ? device_->BufferSize() : 1024; }

    // Moves every unpaused voice on; voices that reach their clip's end stop (loops wrap).
    // Scene::RunFrame calls it once per frame with the measured frame time.
    static void Advance(float seconds);

    template <class F>
    static void ForEachVoice(F&& f);

    // Every source alive, in creation order.
    static const std::vector<AudioSource*>& Sources() { return sources_; }

    static void Reset() { device_ = nullptr; }

private:
    friend class AudioSource;
    static std::uint64_t NextVoiceId() { return ++voiceCounter_; }
    static inline AudioDevice* device_ = nullptr;
    static inline std::vector<AudioSource*> sources_;
    static inline std::uint64_t voiceCounter_ = 0;
};

template <class F>
void Audio::ForEachVoice(F&& f) {
    for (AudioSource* s : sources_) {
        if (s->paused_) continue;
        const float groupGain = s->outputAudioMixerGroup ? s->outputAudioMixerGroup->EffectiveGain() : 1.0f;
        const float base = s->volume * groupGain;
        if (s->mainPlaying_)
            f(VoiceView{s, s->mainId_, s->mainClip_, s->mainTime_, base, s->panStereo, s->loop, false});
        for (const auto& o : s->oneShots_)
            f(VoiceView{s, o.id, o.clip, o.time, base * o.scale, s->panStereo, false, true});
    }
}

}  // namespace Engine
