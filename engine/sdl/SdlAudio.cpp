#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kResyncSeconds = 0.25;  // the device follows its own clock within this
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& warning) {
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warning = std::string("no sound device (") + SDL_GetError() + "); the game plays silent";
        return nullptr;
    }
    a->subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = a.get();
    a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &a->spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (a->device_ == 0) {
        warning = std::string("no sound device (") + SDL_GetError() + "); the game plays silent";
        return nullptr;  // the destructor closes the subsystem
    }
    SDL_PauseAudioDevice(a->device_, 0);
    return a;
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Hold(bool hold) {
    if (device_) SDL_PauseAudioDevice(device_, hold ? 1 : 0);
}

std::size_t SdlAudio::PlayingCount() const {
    SDL_LockAudioDevice(device_);
    const std::size_t n = count_;
    SDL_UnlockAudioDevice(device_);
    return n;
}

std::size_t SdlAudio::StreamingCount() const {
    SDL_LockAudioDevice(device_);
    std::size_t n = 0;
    for (std::size_t i = 0; i < count_; ++i) n += voices_[i].stream >= 0 ? 1 : 0;
    SDL_UnlockAudioDevice(device_);
    return n;
}

void SdlAudio::Warn(const std::string& path, const std::string& why, const char* instead) {
    if (std::find(warned_.begin(), warned_.end(), path) != warned_.end()) return;
    warned_.push_back(path);
    std::fprintf(stderr, "varnholt: cannot play the sound %s (%s); %s\n", path.c_str(), why.c_str(), instead);
}

// Effects are short; anything longer than this is no effect, and is cut rather than kept.
constexpr double kMaxKeptSeconds = 30;

const DecodedSound* SdlAudio::Load(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<DecodedSound> pcm;
    if (auto d = DecodeSoundFile(path, kMaxKeptSeconds, error))
        pcm = std::make_unique<DecodedSound>(std::move(*d));
    else
        Warn(path, error, "a placeholder tone plays instead");
    const DecodedSound* p = pcm.get();
    files_.emplace(path, std::move(pcm));
    return p;
}

int SdlAudio::StartStream(const std::string& path, double from, bool loop, bool& unreadable) {
    unreadable = false;
    for (std::size_t i = 0; i < kMaxStreams; ++i) {
        bool used = false;
        for (std::size_t k = 0; k < count_; ++k) used = used || voices_[k].stream == static_cast<int>(i);
        if (used) continue;
        if (!streams_[i]) streams_[i] = std::make_unique<StreamBuffer>(kStreamFrames);
        std::string error;
        auto stream = AudioStream::OpenFile(path, error);
        if (!stream) {
            Warn(path, error, "a placeholder tone plays instead");
            unreadable = true;
            return -1;
        }
        streamPaths_[i] = path;
        const auto at = static_cast<std::int64_t>(from * stream->Info().sampleRate);
        streams_[i]->Start(std::move(stream), at, loop);
        return static_cast<int>(i);
    }
    return -1;
}

void SdlAudio::Update() {
    if (!device_) return;
    // Effects are decoded here, on the main thread, the first time they are heard.
    struct Incoming {
        std::uint64_t id;
        const AudioClip* clip;
        const DecodedSound* pcm;
        float time, gain, pan;
        bool loop;
    };
    std::array<Incoming, kMaxVoices> in{};
    std::size_t n = 0;
    Audio::ForEachVoice([&](const VoiceView& v) {
        if (n >= kMaxVoices || !v.clip || v.clip->length <= 0) return;
        const bool kept = !v.clip->path.empty() && !v.clip->streamed;
        in[n++] = {v.id,
                   v.clip,
                   kept ? Load(v.clip->path) : nullptr,
                   v.time,
                   std::clamp(v.gain, 0.0f, 4.0f),
                   std::clamp(v.pan, -1.0f, 1.0f),
                   v.loop};
    });
    SDL_LockAudioDevice(device_);
    for (std::size_t i = 0; i < count_; ++i) voices_[i].fresh = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Incoming& c = in[k];
        const AudioClip& clip = *c.clip;
        Voice* v = nullptr;
        for (std::size_t i = 0; i < count_; ++i)
            if (voices_[i].id == c.id) v = &voices_[i];
        const bool wantsStream = clip.streamed && !clip.path.empty();
        bool restart = false;
        if (!v) {
            if (count_ >= kMaxVoices ||
                std::find(finished_.begin(), finished_.end(), c.id) != finished_.end())
                continue;
            v = &voices_[count_++];
            *v = Voice{};
            v->id = c.id;
            v->time = c.time;
            v->gain = c.gain;  // a new voice starts at its level; its clip's own attack rules
            restart = wantsStream;
        } else if (std::fabs(v->time - c.time) > kResyncSeconds &&
                   !(c.loop && std::fabs(std::fabs(v->time - c.time) - clip.length) < kResyncSeconds)) {
            v->time = c.time;
            restart = v->stream >= 0;
        }
        if (restart) {
            bool unreadable = false;
            const int slot = v->stream >= 0 ? v->stream : StartStream(clip.path, c.time, c.loop, unreadable);
            if (slot >= 0 && slot == v->stream) {
                StreamBuffer& sb = *streams_[static_cast<std::size_t>(slot)];
                sb.SetLoop(c.loop);
                sb.Restart(static_cast<std::int64_t>(c.time * sb.SampleRate()));
            }
            if (slot < 0 && !unreadable) {  // every stream buffer busy: skip this voice
                --count_;
                continue;
            }
            v->stream = slot;
            v->streamPos = 0;
            v->ran = false;
        }
        if (v->stream >= 0) streams_[static_cast<std::size_t>(v->stream)]->SetLoop(c.loop);
        v->pcm = c.pcm;
        v->tone = clip.tone;
        v->length = clip.length;
        v->target = c.gain;
        v->pan = c.pan;
        v->loop = c.loop;
        v->fresh = true;
    }
    // A voice the engine no longer plays fades out; the mixer drops it once silent.
    for (std::size_t i = 0; i < count_; ++i)
        if (!voices_[i].fresh) voices_[i].target = 0;
    // Stream buffers no voice plays any more give their files back.
    for (std::size_t s = 0; s < kMaxStreams; ++s) {
        bool used = false;
        for (std::size_t i = 0; i < count_; ++i) used = used || voices_[i].stream == static_cast<int>(s);
        if (!used && streams_[s]) streams_[s]->Clear();
    }
    SDL_UnlockAudioDevice(device_);
    // Decoding runs beside the mixer: the buffer hands frames over without a lock.
    for (std::size_t s = 0; s < kMaxStreams; ++s) {
        if (!streams_[s]) continue;
        streams_[s]->Fill();
        if (!streams_[s]->Error().empty()) Warn(streamPaths_[s], streams_[s]->Error(), "it stops there");
    }
}

float SdlAudio::Sample(Voice& v, double t) {
    if (v.pcm) {
        const double at = t * v.pcm->sampleRate;
        const auto f = static_cast<std::size_t>(at);
        const std::size_t size = v.pcm->samples.size();
        if (f >= size) return 0.0f;
        const float a = v.pcm->samples[f] / 32768.0f;
        const float b = f + 1 < size ? v.pcm->samples[f + 1] / 32768.0f : a;
        return a + (b - a) * static_cast<float>(at - static_cast<double>(f));
    }
    const Tone& tone = v.tone;
    const double len = v.length;
    const float env = tone.level * static_cast<float>(1.0 - t / len);
    if (tone.wave == Tone::Wave::Noise || tone.startHz <= 0) {
        v.noise ^= v.noise << 13;
        v.noise ^= v.noise >> 17;
        v.noise ^= v.noise << 5;
        return env * (static_cast<float>(v.noise & 0xffff) / 32767.5f - 1.0f);
    }
    // Phase of a linear frequency slide: the integral of f over time.
    const double phase = tone.startHz * t + (tone.endHz - tone.startHz) * t * t / (2 * len);
    const double s = std::sin(kTwoPi * phase);
    if (tone.wave == Tone::Wave::Square) return env * (s >= 0 ? 0.6f : -0.6f);
    return env * static_cast<float>(s);
}

void SdlAudio::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    const double dt = 1.0 / spec_.freq;
    const float ramp = 1.0f / (0.008f * static_cast<float>(spec_.freq));  // ~8 ms to full change
    for (std::size_t i = 0; i < count_; ++i) {
        Voice& v = voices_[i];
        // Balance pan: the far side falls off, the near side keeps full level.
        const float left = std::min(1.0f, 1.0f - v.pan), right = std::min(1.0f, 1.0f + v.pan);
        if (v.stream >= 0) {
            StreamBuffer& sb = *streams_[static_cast<std::size_t>(v.stream)];
            const double step = static_cast<double>(sb.SampleRate()) / spec_.freq;
            for (int f = 0; f < frames; ++f) {
                const auto k = static_cast<std::uint64_t>(v.streamPos);
                float l0, r0, l1, r1;
                if (!sb.Frame(k, l0, r0)) {
                    v.ran = sb.Ended(k);
                    break;  // played out, or not decoded yet: the rest of this block is silent
                }
                if (!sb.Frame(k + 1, l1, r1)) {
                    if (!sb.Ended(k + 1)) break;
                    l1 = l0, r1 = r0;
                }
                const auto x = static_cast<float>(v.streamPos - static_cast<double>(k));
                const float step8 = std::clamp(v.target - v.gain, -ramp, ramp);
                v.gain += step8;
                out[f * 2] += (l0 + (l1 - l0) * x) * v.gain * left;
                out[f * 2 + 1] += (r0 + (r1 - r0) * x) * v.gain * right;
                v.streamPos += step;
                sb.Release(static_cast<std::uint64_t>(v.streamPos));
            }
            const auto k = static_cast<std::uint64_t>(v.streamPos);
            if (sb.SampleRate() > 0) v.time = static_cast<double>(sb.FilePosition(k)) / sb.SampleRate();
            continue;
        }
        for (int f = 0; f < frames; ++f) {
            if (v.time >= v.length) {
                if (!v.loop || v.length <= 0) {
                    v.target = v.gain = 0;
                    break;
                }
                v.time = std::fmod(v.time, static_cast<double>(v.length));
            }
            const float step = std::clamp(v.target - v.gain, -ramp, ramp);
            v.gain += step;
            const float s = Sample(v, v.time) * v.gain;
            out[f * 2] += s * left;
            out[f * 2 + 1] += s * right;
            v.time += dt;
        }
    }
    // Drop the silent voices that the engine no longer plays or that ran out.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Voice& v = voices_[i];
        const bool ran = v.stream >= 0 ? v.ran : !v.loop && v.time >= v.length;
        if (ran) {
            finished_[finishedNext_] = v.id;
            finishedNext_ = (finishedNext_ + 1) % finished_.size();
        }
        if (!ran && !(v.target <= 0 && v.gain <= 1e-4f)) voices_[keep++] = v;
    }
    count_ = keep;
    Limit(out, frames);
}

void SdlAudio::Limit(float* out, int frames) {
    constexpr int B = kLimitBlock;
    // Back to full gain over about 100 ms, a block at a time.
    const float release = 1.0f - std::exp(-static_cast<float>(B) / (0.1f * static_cast<float>(spec_.freq)));
    for (int f = 0; f < frames;) {
        const int at = delayAt_ % B;  // frame within the going and the coming block
        const int n = std::min(B - at, frames - f);
        float* slot = &delay_[static_cast<std::size_t>(delayAt_) * 2];
        float* x = out + static_cast<std::size_t>(f) * 2;
        float peak = comingPeak_;
        // The gain ramps linearly across the going block; both ends stay at or below what
        // its own peak allows, so no sample of it passes the ceiling.
        const float step = (gainTo_ - gainFrom_) / B;
        const float g0 = gainFrom_ + step * static_cast<float>(at + 1);
        for (int k = 0; k < n * 2; ++k) {
            const float in = x[k];
            peak = std::max(peak, std::fabs(in));
            x[k] = slot[k] * (g0 + step * static_cast<float>(k / 2));
            slot[k] = in;
        }
        comingPeak_ = peak;
        f += n;
        delayAt_ = (delayAt_ + n) % (2 * B);
        if (at + n < B) continue;
        // The coming block is in. The next block out is the one before it: its ramp starts
        // where the last ended and ends where both it and the block just in may have it,
        // released towards full gain.
        const float inReq = comingPeak_ > kCeiling ? kCeiling / comingPeak_ : 1.0f;
        float to = gainTo_ + (1.0f - gainTo_) * release;
        if (to > 0.99999f) to = 1.0f;
        gainFrom_ = gainTo_;
        gainTo_ = std::min(to, std::min(nextReq_, inReq));
        nextReq_ = inReq;
        comingPeak_ = 0;
    }
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* a = static_cast<SdlAudio*>(self);
    a->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace Engine
