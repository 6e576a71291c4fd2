#pragma once
// Builds the audio part of the scene: the mixer's groups (music, effects and the in-game
// effects inside them), the AudioManager node with one child node per source, and the clip
// fields filled from the sound provider.
#include "audio/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "scene/SoundProvider.h"

namespace Varnholt {

struct AudioGroups {
    Engine::AudioMixerGroup* music = nullptr;
    Engine::AudioMixerGroup* sfx = nullptr;
    Engine::AudioMixerGroup* sfxInGame = nullptr;
};

// Adds "Music" ("musicVol"), "SFX" ("sfxVol") and "SFXInGame" ("sfxInGameVol", inside "SFX").
AudioGroups BuildMixerGroups(Engine::AudioMixer& mixer);

// The AudioManager under parent, wired to mixer and sounds; the groups must come from mixer.
AudioManager& BuildAudioManager(Engine::Node& parent, Engine::AudioMixer& mixer, const AudioGroups& groups,
                                SoundProvider& sounds);

// Clip counts of the lists (the miss ladder is one rung longer than the matched ladder, so a
// miss after any streak has its own clip).
struct AudioClipCounts {
    static constexpr int cardTurn = 4;
    static constexpr int matchedLadder = 6;
    static constexpr int missLadder = matchedLadder + 1;
    static constexpr int fighterVariants = 3;
    static constexpr int footsteps = 4;
};

}  // namespace Varnholt
