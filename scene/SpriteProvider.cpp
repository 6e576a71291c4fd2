/*
 * Tries the library, then the placeholders made so far, and adds a new one only when both miss, so
 * a repeated name ignores the later look.
 */
#include "scene/SpriteProvider.h"

#include <string>

namespace Varnholt {

const Engine::Sprite& SpriteProvider::Get(std::string_view name, Engine::Color fill, std::string_view label,
                                          Engine::Vec2 size) {
    if (const Engine::Sprite* s = Art(name)) return *s;
    if (const Engine::Sprite* s = atlas_.Find(name)) return *s;
    Engine::Sprite s;
    s.name = std::string(name);
    s.size = size;
    s.fill = fill;
    s.label = std::string(label);
    return atlas_.Add(std::move(s));
}

}  // namespace Varnholt
