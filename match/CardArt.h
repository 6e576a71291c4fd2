#pragma once
// Where the card pictures come from: the eight themes' picture arrays, the battle-mode kind
// markers and the card faces, as sprites of the engine's atlases. A picture's index in its
// theme's array is its identity for the whitelists, so the order of an array matters.
#include <span>

#include "engine/Sprite.h"

namespace Varnholt {

class CardArt {
public:
    virtual ~CardArt() = default;

    // Pictures of theme 1..8 (weapons, armor, food, fruit, magic, nature, things, tools);
    // empty for any other theme.
    virtual std::span<const Engine::Sprite* const> ThemePictures(int theme) const = 0;
    virtual const Engine::Sprite* AttackMarker() const = 0;
    virtual const Engine::Sprite* DefendMarker() const = 0;
    // The faces of every card: the frame over the picture, the back, the face background.
    virtual const Engine::Sprite* CardFront() const = 0;
    virtual const Engine::Sprite* CardBack() const = 0;
    virtual const Engine::Sprite* FaceBackground() const = 0;
};

}  // namespace Varnholt
