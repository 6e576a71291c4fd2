#pragma once
// Hands a streamed sound from the main thread to the mixer's thread. The main thread opens
// the file and decodes it in small blocks into a ring of fixed size (Fill, once a frame);
// the mixer reads frames from the ring and gives them back (Frame, Release). Neither waits
// for the other and nothing allocates after construction, so the sound callback stays
// allocation-free. A looping sound seeks back to its start as the decoder reaches the end,
// so the ring holds the loop seamlessly.
//
// Frames are counted from the Start: frame k is the k-th frame played since then, whatever
// the file position; FilePosition maps it back.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioFile.h"

namespace Engine {

class StreamBuffer {
public:
    explicit StreamBuffer(int capacityFrames);

    // --- Main thread, while the mixer does not read this buffer (under the device lock) ---
    // Plays stream from file frame `from` (clamped into the stream), empties the ring.
    // Null stays silent (Ended at once).
    void Start(std::unique_ptr<AudioStream> stream, std::int64_t from, bool loop);
    // The same stream again from file frame `from` (a jump in play position).
    void Restart(std::int64_t from);
    void SetLoop(bool loop) { loop_ = loop; }
    // Closes the stream; the buffer is free for another.
    void Clear();

    // --- Main thread, any time ---------------------------------------------------------
    // Decodes blocks until the ring is full or the stream ended; returns the frames decoded.
    int Fill();
    // The decoder failed mid-stream; the message says why (once, for the log).
    const std::string& Error() const { return error_; }

    // --- Mixer thread --------------------------------------------------------------------
    // Frame k (stereo) when it has been decoded and not yet released.
    bool Frame(std::uint64_t k, float& left, float& right) const;
    // Frames below k are played; the ring may reuse them.
    void Release(std::uint64_t k) { released_.store(k, std::memory_order_release); }
    // Every frame from k on is past the end of the stream (never true while looping).
    bool Ended(std::uint64_t k) const {
        return ended_.load(std::memory_order_acquire) && k >= written_.load(std::memory_order_acquire);
    }

    int SampleRate() const { return rate_; }
    std::int64_t Frames() const { return frames_; }
    // The file frame that frame k plays.
    std::int64_t FilePosition(std::uint64_t k) const;

    static constexpr int kBlockFrames = 1024;

private:
    std::unique_ptr<AudioStream> stream_;
    std::vector<float> ring_;  // stereo frames
    std::uint64_t capacity_;
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> released_{0};
    std::atomic<bool> ended_{false};
    std::int64_t start_ = 0;  // file frame of frame 0
    std::int64_t frames_ = 0;
    int rate_ = 0;
    bool loop_ = false;
    std::string error_;
    std::vector<float> block_;
};

}  // namespace Engine
