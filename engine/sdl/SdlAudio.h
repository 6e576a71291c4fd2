#pragma once
// The sound device behind the SDL backend. Once per frame Update() copies what the engine
// says should be heard (Audio::ForEachVoice) into a voice table that the device's thread
// mixes: clips from WAV files or, for placeholder clips, their synthesised tones, each at
// its gain (source volume x group gains) and pan, looping or not. The device keeps its own
// play position for a voice it knows (by voice id) and only jumps to the engine's when they
// drift apart, so sound does not stutter at the frame rate; gain changes ramp over a few
// milliseconds so volume changes and stops never click.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"

namespace Engine {

class SdlAudio final : public AudioDevice {
public:
    // Null when no sound device opens; warning then says why.
    static std::unique_ptr<SdlAudio> Open(std::string& warning);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int SampleRate() const override { return spec_.freq; }
    int BufferSize() const override { return spec_.samples; }

    // Takes the engine's voices for the coming frame (main thread).
    void Update();
    // Stops the device while the game sleeps in the background, and starts it again.
    void Hold(bool hold);

    // Mixes frames of interleaved stereo into out; the device thread calls it, tests may.
    void Mix(float* out, int frames);
    std::size_t PlayingCount() const;

    static constexpr std::size_t kMaxVoices = 32;

private:
    SdlAudio() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    // Decoded sound: interleaved stereo floats at the device rate.
    struct Pcm {
        std::vector<float> samples;
        std::size_t frames = 0;
    };
    const Pcm* Load(const std::string& path);

    struct Voice {
        std::uint64_t id = 0;
        const Pcm* pcm = nullptr;  // null: the tone
        Tone tone{};
        float length = 0;
        double time = 0;  // seconds into the clip
        float gain = 0;   // current, ramps towards target
        float target = 0;
        float pan = 0;
        bool loop = false;
        bool fresh = false;  // seen in the latest Update
        std::uint32_t noise = 0x9e3779b9u;
    };
    float Sample(Voice& v, double t);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool subsystem_ = false;
    std::array<Voice, kMaxVoices> voices_{};  // guarded by the device lock
    std::size_t count_ = 0;
    // Voices that ran to their end on the device, so a late report of one does not replay
    // its tail.
    std::array<std::uint64_t, 16> finished_{};
    std::size_t finishedNext_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Pcm>> files_;  // null: could not be read
};

}  // namespace Engine
