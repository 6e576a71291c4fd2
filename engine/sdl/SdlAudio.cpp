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

const SdlAudio::Pcm* SdlAudio::Load(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second.get();
    std::unique_ptr<Pcm> pcm;
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        std::fprintf(stderr, "varnholt: cannot read the sound %s (%s); it stays silent\n", path.c_str(),
                     SDL_GetError());
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec_.freq) < 0) {
            std::fprintf(stderr, "varnholt: cannot convert the sound %s (%s); it stays silent\n",
                         path.c_str(), SDL_GetError());
        } else {
            std::vector<Uint8> work(static_cast<std::size_t>(len) * std::max(1, cvt.len_mult));
            std::memcpy(work.data(), buf, len);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(len);
            if (SDL_ConvertAudio(&cvt) == 0) {
                pcm = std::make_unique<Pcm>();
                pcm->frames = static_cast<std::size_t>(cvt.len_cvt) / (2 * sizeof(float));
                pcm->samples.resize(pcm->frames * 2);
                std::memcpy(pcm->samples.data(), work.data(), pcm->frames * 2 * sizeof(float));
            }
        }
        SDL_FreeWAV(buf);
    }
    const Pcm* p = pcm.get();
    files_.emplace(path, std::move(pcm));
    return p;
}

void SdlAudio::Update() {
    if (!device_) return;
    // Files are decoded here, on the main thread, the first time a clip is heard.
    struct Incoming {
        std::uint64_t id;
        const Pcm* pcm;
        Tone tone;
        float length, time, gain, pan;
        bool loop;
    };
    std::array<Incoming, kMaxVoices> in{};
    std::size_t n = 0;
    Audio::ForEachVoice([&](const VoiceView& v) {
        if (n >= kMaxVoices || !v.clip || v.clip->length <= 0) return;
        const Pcm* pcm = v.clip->path.empty() ? nullptr : Load(v.clip->path);
        if (!v.clip->path.empty() && !pcm) return;  // unreadable file: silent
        in[n++] = {v.id,
                   pcm,
                   v.clip->tone,
                   v.clip->length,
                   v.time,
                   std::clamp(v.gain, 0.0f, 4.0f),
                   std::clamp(v.pan, -1.0f, 1.0f),
                   v.loop};
    });
    SDL_LockAudioDevice(device_);
    for (std::size_t i = 0; i < count_; ++i) voices_[i].fresh = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Incoming& c = in[k];
        Voice* v = nullptr;
        for (std::size_t i = 0; i < count_; ++i)
            if (voices_[i].id == c.id) v = &voices_[i];
        if (!v) {
            if (count_ >= kMaxVoices ||
                std::find(finished_.begin(), finished_.end(), c.id) != finished_.end())
                continue;
            v = &voices_[count_++];
            *v = Voice{};
            v->id = c.id;
            v->time = c.time;
            v->gain = c.gain;  // a new voice starts at its level; its clip's own attack rules
        } else if (std::fabs(v->time - c.time) > kResyncSeconds &&
                   !(c.loop && std::fabs(std::fabs(v->time - c.time) - c.length) < kResyncSeconds)) {
            v->time = c.time;
        }
        v->pcm = c.pcm;
        v->tone = c.tone;
        v->length = c.length;
        v->target = c.gain;
        v->pan = c.pan;
        v->loop = c.loop;
        v->fresh = true;
    }
    // A voice the engine no longer plays fades out; the mixer drops it once silent.
    for (std::size_t i = 0; i < count_; ++i)
        if (!voices_[i].fresh) voices_[i].target = 0;
    SDL_UnlockAudioDevice(device_);
}

float SdlAudio::Sample(Voice& v, double t) {
    if (v.pcm) {
        const auto f = static_cast<std::size_t>(t * spec_.freq);
        return f < v.pcm->frames ? 0.5f * (v.pcm->samples[f * 2] + v.pcm->samples[f * 2 + 1]) : 0.0f;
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
        const bool ran = !v.loop && v.time >= v.length;
        if (ran) {
            finished_[finishedNext_] = v.id;
            finishedNext_ = (finishedNext_ + 1) % finished_.size();
        }
        if (!ran && !(v.target <= 0 && v.gain <= 1e-4f)) voices_[keep++] = v;
    }
    count_ = keep;
    for (int k = 0; k < frames * 2; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* a = static_cast<SdlAudio*>(self);
    a->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace Engine
