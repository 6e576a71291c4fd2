#pragma once
// The sound device behind the SDL backend. Once per frame Update() copies what the engine
// says should be heard (Audio::ForEachVoice) into a voice table that the device's thread
// mixes: effects decoded once from their files, music streamed from its file through a
// StreamBuffer that Update tops up, or, for placeholder clips and files that cannot be read,
// their synthesised tones; each at its gain (source volume x group gains) and pan, looping
// or not, resampled from the file's rate to the device's. The device keeps its own
// play position for a voice it knows (by voice id) and only jumps to the engine's when they
// drift apart, so sound does not stutter at the frame rate; gain changes ramp over a few
// milliseconds so volume changes and stops never click. The sum of the voices goes through a
// look-ahead limiter: below its ceiling it passes untouched, and where voices pile up past
// it the gain ramps down just ahead of the peak and back up over a tenth of a second, so
// the output never reaches full scale and never clips.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioFile.h"
#include "engine/StreamBuffer.h"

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
    // Of those, the voices playing from a stream buffer (music).
    std::size_t StreamingCount() const;

    static constexpr std::size_t kMaxVoices = 32;
    // Streamed voices at once: a song, and the one fading out as the next starts.
    static constexpr std::size_t kMaxStreams = 3;
    // About 0.7 s of a 44.1 kHz file: the main thread may stall that long without a gap.
    static constexpr int kStreamFrames = 32768;
    // The limiter's ceiling (-0.3 dBFS), its block and its delay of two blocks (1.3 ms).
    static constexpr float kCeiling = 0.966f;
    static constexpr int kLimitBlock = 32;

private:
    SdlAudio() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    // A kept effect, decoded the first time it is heard; null when its file cannot be read.
    const DecodedSound* Load(const std::string& path);
    // A free stream buffer playing path from `from` seconds, or -1 (the voice then plays its
    // tone when the file cannot be read, and nothing when every buffer is busy).
    int StartStream(const std::string& path, double from, bool loop, bool& unreadable);
    // Once per file: what went wrong and what plays instead.
    void Warn(const std::string& path, const std::string& why, const char* instead);

    struct Voice {
        std::uint64_t id = 0;
        const DecodedSound* pcm = nullptr;  // null (and no stream): the tone
        int stream = -1;                    // index into streams_
        double streamPos = 0;               // frames of the stream since its start
        bool ran = false;                   // the stream is played out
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
    // The limiter over a mixed block, in place; its output lags its input by two blocks.
    void Limit(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool subsystem_ = false;
    std::array<Voice, kMaxVoices> voices_{};  // guarded by the device lock
    std::size_t count_ = 0;
    // Voices that ran to their end on the device, so a late report of one does not replay
    // its tail.
    std::array<std::uint64_t, 16> finished_{};
    std::size_t finishedNext_ = 0;
    std::unordered_map<std::string, std::unique_ptr<DecodedSound>> files_;  // null: could not be read
    std::array<std::unique_ptr<StreamBuffer>, kMaxStreams> streams_;
    std::array<std::string, kMaxStreams> streamPaths_;  // what each buffer plays, for its messages
    std::vector<std::string> warned_;                   // files already reported, so each is reported once

    // Limiter state (device thread). The delay holds two blocks: a block goes out while the
    // next one in sets where the ramp across it must end.
    std::array<float, 2 * 2 * kLimitBlock> delay_{};
    int delayAt_ = 0;                  // frame of the delay read and written next
    float comingPeak_ = 0;             // peak of the block coming in so far
    float nextReq_ = 1;                // the most gain the next block out may have
    float gainFrom_ = 1, gainTo_ = 1;  // the ramp across the block going out
};

}  // namespace Engine
