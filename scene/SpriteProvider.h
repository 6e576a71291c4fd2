#pragma once
// Hands out the battleground, critter, fighter and banner sprites by name. Until the real
// art lands each is a placeholder: a fill colour and a short label the backend draws, at a
// plausible size. Sprites live as long as the provider.
#include <string_view>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace Varnholt {

class SpriteProvider {
public:
    SpriteProvider() : atlas_("placeholders") {}
    // The sprite of that name; the first request makes it with this look.
    const Engine::Sprite& Get(std::string_view name, Engine::Color fill, std::string_view label,
                              Engine::Vec2 size);
    const Engine::SpriteAtlas& Atlas() const { return atlas_; }

private:
    Engine::SpriteAtlas atlas_;
};

}  // namespace Varnholt
