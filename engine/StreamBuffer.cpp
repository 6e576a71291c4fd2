/*
 * Decodes an audio stream into a stereo ring that one thread fills and another drains without
 * locks. The written and released counts run on without wrapping to the ring's size: their
 * difference is the fill level, and a count modulo the capacity is a slot. Start, Restart and
 * Clear reset both counts, so they must not overlap the reader.
 */
#include "engine/StreamBuffer.h"

#include <algorithm>

namespace Engine {

// A capacity below one block is raised to 1024 frames; a frame takes two floats.
StreamBuffer::StreamBuffer(int capacityFrames)
    : ring_(static_cast<std::size_t>(std::max(capacityFrames, kBlockFrames)) * 2),
      capacity_(static_cast<std::uint64_t>(std::max(capacityFrames, kBlockFrames))),
      block_(static_cast<std::size_t>(kBlockFrames) * 2) {}

void StreamBuffer::Start(std::unique_ptr<AudioStream> stream, std::int64_t from, bool loop) {
    stream_ = std::move(stream);
    loop_ = loop;
    Restart(from);
}

void StreamBuffer::Restart(std::int64_t from) {
    error_.clear();
    written_.store(0, std::memory_order_relaxed);
    released_.store(0, std::memory_order_relaxed);
    ended_.store(stream_ == nullptr, std::memory_order_release);
    rate_ = stream_ ? stream_->Info().sampleRate : 0;
    frames_ = stream_ ? stream_->Info().frames : 0;
    start_ = std::clamp<std::int64_t>(from, 0, frames_);
    if (stream_ && !stream_->Seek(start_)) {
        error_ = stream_->Error();
        stream_.reset();
        ended_.store(true, std::memory_order_release);
    }
}

void StreamBuffer::Clear() {
    stream_.reset();
    ended_.store(false, std::memory_order_release);
    written_.store(0, std::memory_order_relaxed);
    released_.store(0, std::memory_order_relaxed);
}

int StreamBuffer::Fill() {
    if (!stream_ || ended_.load(std::memory_order_relaxed)) return 0;
    int decoded = 0;
    bool rewound = false;  // seeked back with nothing decoded since: a stream of no frames must not spin
    for (;;) {
        const std::uint64_t w = written_.load(std::memory_order_relaxed);
        // The acquire pairs with Release, so a slot is overwritten only after the mixer has given
        // it back. With capacity 4096, 5000 written and 3000 released, 2096 frames are free and
        // one block of 1024 is asked for.
        const std::uint64_t room = capacity_ - (w - released_.load(std::memory_order_acquire));
        if (room == 0) break;
        const int want = static_cast<int>(std::min<std::uint64_t>(room, kBlockFrames));
        const int n = stream_->Read(block_.data(), want);
        for (int i = 0; i < n; ++i) {
            const std::size_t at =
                static_cast<std::size_t>((w + static_cast<std::uint64_t>(i)) % capacity_) * 2;
            ring_[at] = block_[static_cast<std::size_t>(i) * 2];
            ring_[at + 1] = block_[static_cast<std::size_t>(i) * 2 + 1];
        }
        if (n > 0) {
            // Published after the samples are in the ring; a reader that sees the new count also
            // sees them.
            written_.store(w + static_cast<std::uint64_t>(n), std::memory_order_release);
            rewound = false;
        }
        decoded += n;
        if (n == want) continue;
        // The end of the file, or a block that would not decode.
        if (stream_->Failed() || !loop_) {
            error_ = stream_->Error();
            // Set after the last written count, so Ended never pairs the flag with an older count.
            ended_.store(true, std::memory_order_release);
            break;
        }
        if (rewound) break;
        if (!stream_->Seek(0)) {
            error_ = stream_->Error();
            ended_.store(true, std::memory_order_release);
            break;
        }
        rewound = true;
    }
    return decoded;
}

bool StreamBuffer::Frame(std::uint64_t k, float& left, float& right) const {
    // Outside released to written the outputs are left untouched.
    if (k >= written_.load(std::memory_order_acquire) || k < released_.load(std::memory_order_relaxed))
        return false;
    const std::size_t at = static_cast<std::size_t>(k % capacity_) * 2;
    left = ring_[at];
    right = ring_[at + 1];
    return true;
}

std::int64_t StreamBuffer::FilePosition(std::uint64_t k) const {
    // Start 900 in a file of 1000 frames: frame 150 maps to 50 when looping, otherwise it stays at
    // 1000.
    const std::int64_t p = start_ + static_cast<std::int64_t>(k);
    if (loop_ && frames_ > 0) return p % frames_;
    return std::min(p, frames_);
}

}  // namespace Engine
