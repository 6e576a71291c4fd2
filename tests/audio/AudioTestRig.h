#pragma once
// The audio part of the real scene on the headless device, for the audio tests.
#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessAudio.h"
#include "scene/AudioBuilder.h"

namespace Varnholt::Testing {

struct AudioRig {
    AudioRig() {
        Engine::Audio::SetDevice(&device);
        GameState.frameTime = 1.0f / 30.0f;
        am = &BuildAudioManager(scene.Root(), mixer, BuildMixerGroups(mixer), sounds);
        scene.Start();
    }
    ~AudioRig() { Engine::Audio::SetDevice(nullptr); }

    // One frame of the scene at 30 frames per second.
    void Frame() {
        Engine::Time::deltaTime = 1.0f / 30.0f;
        scene.RunFrame(1.0f / 30.0f, 1.0f / 30.0f);
        ++frame;
    }
    float Db(const char* param) const {
        float db = 999;
        mixer.GetFloat(param, db);
        return db;
    }
    // The plays on one source, as clip names.
    std::vector<std::string> Plays(const std::string& source) const {
        std::vector<std::string> out;
        for (auto& c : device.calls)
            if (c.call == Engine::AudioCall::Play && c.source == source) out.push_back(c.clip);
        return out;
    }

    Engine::HeadlessAudio device;
    Engine::AudioMixer mixer;
    SoundProvider sounds;
    Engine::Scene scene;
    AudioManager* am = nullptr;
    long frame = 0;
};

}  // namespace Varnholt::Testing
