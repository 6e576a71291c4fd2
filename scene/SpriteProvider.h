#pragma once
// Hands out the battleground, critter, fighter and banner sprites by name: the art library's
// sprite of that name when it has one, else a placeholder (a fill colour and a short label
// the backend draws, at a plausible size). Sprites live as long as the provider and the
// library.
#include <string_view>

#include "engine/AtlasIndex.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace Varnholt {

class SpriteProvider {
public:
    explicit SpriteProvider(const Engine::SpriteLibrary* library = nullptr)
        : library_(library), atlas_("placeholders") {}
    // The library's sprite of that name, else the placeholder that the first request makes
    // with this look.
    const Engine::Sprite& Get(std::string_view name, Engine::Color fill, std::string_view label,
                              Engine::Vec2 size);
    const Engine::SpriteAtlas& Atlas() const { return atlas_; }

    // The library's sprite of that name, or null.
    const Engine::Sprite* Art(std::string_view name) const {
        return library_ ? library_->Find(name) : nullptr;
    }

private:
    const Engine::SpriteLibrary* library_;
    Engine::SpriteAtlas atlas_;
};

}  // namespace Varnholt
