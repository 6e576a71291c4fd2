#pragma once
// Card art until the game's own pictures land: generated sprites that describe themselves by
// a fill colour and a label, one colour family per theme and the picture's index as its
// label, each theme's array exactly as long as its whitelists so every allowed index can be
// dealt.
#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "match/CardArt.h"
#include "match/PictureWhitelist.h"

namespace Varnholt {

// Card art held as sprites of some atlas: the eight themes' arrays, the markers, the faces.
class SpriteCardArt : public CardArt {
public:
    std::span<const Engine::Sprite* const> ThemePictures(int theme) const override;
    const Engine::Sprite* AttackMarker() const override { return attack_; }
    const Engine::Sprite* DefendMarker() const override { return defend_; }
    const Engine::Sprite* CardFront() const override { return front_; }
    const Engine::Sprite* CardBack() const override { return back_; }
    const Engine::Sprite* FaceBackground() const override { return faceBackground_; }

protected:
    std::array<std::vector<const Engine::Sprite*>, PictureWhitelists::themeCount> themes_;
    const Engine::Sprite* attack_ = nullptr;
    const Engine::Sprite* defend_ = nullptr;
    const Engine::Sprite* front_ = nullptr;
    const Engine::Sprite* back_ = nullptr;
    const Engine::Sprite* faceBackground_ = nullptr;
};

class PlaceholderCardArt : public SpriteCardArt {
public:
    // Sizes in world units at scale 1.
    static constexpr Engine::Vec2 cardSize{38, 38};
    static constexpr Engine::Vec2 pictureSize{28, 28};
    static constexpr Engine::Vec2 markerSize{14, 14};

    PlaceholderCardArt();

    const Engine::SpriteAtlas& Atlas() const { return atlas_; }

private:
    Engine::SpriteAtlas atlas_{"cards"};
};

}  // namespace Varnholt
