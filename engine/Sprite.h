#pragma once
// Sprites are handles into atlases; renderers draw a sprite with flips, a colour and an
// order. A sprite's pixels belong to the backend; placeholder art describes itself with a
// fill colour and a short label so any backend can draw it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace Engine {

struct Sprite {
    std::string name;
    int atlas = 0;      // index of the atlas that holds the pixels
    Rect region{};      // pixel rectangle in the atlas
    Vec2 size{1, 1};    // size in world units at scale 1
    Color fill{};       // placeholder art: the colour to fill with
    std::string label;  // placeholder art: a short text drawn on top
};

// Owns sprites; hands out stable pointers that live as long as the atlas.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}
    const Sprite& Add(Sprite s) {
        sprites_.push_back(std::make_unique<Sprite>(std::move(s)));
        return *sprites_.back();
    }
    const Sprite* Find(std::string_view name) const {
        for (auto& s : sprites_)
            if (s->name == name) return s.get();
        return nullptr;
    }
    std::size_t Count() const { return sprites_.size(); }
    const Sprite& At(std::size_t i) const { return *sprites_[i]; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    const Sprite* sprite = nullptr;  // null draws nothing
    bool flipX = false;
    bool flipY = false;
    Color color{};
    int sortingOrder = 0;  // higher draws on top
};

}  // namespace Engine
