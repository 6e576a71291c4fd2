#pragma once
// Hands out the game's sound clips by name. Until recorded sound lands, every clip is a
// generated placeholder: a tone (or noise) of a plausible length for what it stands for,
// which the SDL backend synthesises. Clips live as long as the provider.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace Varnholt {

class SoundProvider {
public:
    // The clip of that name, made on first request.
    const Engine::AudioClip& Clip(std::string_view name);
    // name0 .. name{count-1}.
    std::vector<const Engine::AudioClip*> Clips(std::string_view name, int count);
    std::size_t Count() const { return clips_.size(); }

private:
    std::deque<Engine::AudioClip> clips_;
};

}  // namespace Varnholt
