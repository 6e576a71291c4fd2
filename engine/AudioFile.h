#pragma once
// The game's sound files: Ogg Vorbis, read through libvorbisfile. A file is outside input,
// so every way in reports a damaged or foreign file as an error text and never trusts a
// length the file claims beyond what it decodes.
//
// Long sounds (music) play streamed: an AudioStream decodes a block at a time from the file,
// never the whole track (three minutes of stereo floats would be about 69 MB). Short sounds
// (effects) are decoded once, whole, by DecodeSound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What the headers of a sound file tell: enough to time a clip by its length.
struct AudioInfo {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;  // samples per channel
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class AudioStream {
public:
    // Null, with the reason in error, when the bytes are not a playable Vorbis stream.
    static std::unique_ptr<AudioStream> OpenFile(const std::string& path, std::string& error);
    // The bytes must outlive the stream.
    static std::unique_ptr<AudioStream> OpenMemory(const std::uint8_t* data, std::size_t size,
                                                   std::string& error);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const AudioInfo& Info() const { return info_; }

    // Up to `frames` frames of interleaved stereo from the read position (mono plays on both
    // sides; of more channels the first two are kept). Fewer than asked only at the end of
    // the stream or at a damaged block, after which Failed() tells the two apart. Allocates
    // nothing.
    int Read(float* stereo, int frames);
    // Moves the read position to a frame in [0, frames]; false (and Failed()) when it cannot.
    bool Seek(std::int64_t frame);
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    struct Impl;

private:
    AudioStream();
    std::unique_ptr<Impl> impl_;
    AudioInfo info_;
    bool failed_ = false;
    std::string error_;
};

// The header facts of a file, without decoding it.
std::optional<AudioInfo> ReadAudioInfo(const std::string& path, std::string& error);

// A short sound decoded whole, mixed down to mono (effects are placed by the source's pan),
// as 16-bit samples at the file's own rate: half the memory of floats, and all of the
// precision the files hold.
struct DecodedSound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};
// Decodes at most maxSeconds; nullopt, with the reason, for a damaged or empty stream.
std::optional<DecodedSound> DecodeSound(AudioStream& stream, double maxSeconds, std::string& error);
std::optional<DecodedSound> DecodeSoundFile(const std::string& path, double maxSeconds, std::string& error);

}  // namespace Engine
