#pragma once
// The headless audio device: no sound, fixed output settings, and a log of every source
// call so tests can assert what was played, on which source, in which order. Install it
// with Engine::Audio::SetDevice (HeadlessBackend installs its own, not recording); play
// time itself advances with the scene's frames.
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace Engine {

class HeadlessAudio final : public AudioDevice {
public:
    struct Call {
        std::string source;  // the source's node name
        AudioCall call;
        std::string clip;  // empty for stop, pause and unpause
    };

    explicit HeadlessAudio(bool record = true, int sampleRate = 48000, int bufferSize = 1024)
        : recording(record), sampleRate_(sampleRate), bufferSize_(bufferSize) {}

    int SampleRate() const override { return sampleRate_; }
    int BufferSize() const override { return bufferSize_; }
    void OnCall(const AudioSource& source, AudioCall call, const AudioClip* clip) override {
        if (!recording) return;
        calls.push_back(
            {source.HasNode() ? source.GetNode().Name() : std::string(), call,
             clip && call != AudioCall::Stop && call != AudioCall::Pause ? clip->name : std::string()});
    }

    // The calls of one kind, as "source:clip" texts, in order.
    std::vector<std::string> Calls(AudioCall kind) const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.call == kind) out.push_back(c.source + ":" + c.clip);
        return out;
    }

    bool recording;
    std::vector<Call> calls;

private:
    int sampleRate_;
    int bufferSize_;
};

}  // namespace Engine
