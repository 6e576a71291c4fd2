#pragma once
// The card art the game deals: every picture, face and marker from the art library by name
// (weapons_0 ... tools_89, card_back, card_front, card_face_bg, marker_attack,
// marker_defend), each one the library lacks taken from the placeholders instead, so a
// missing or damaged atlas still deals every index.
#include <array>
#include <vector>

#include "engine/AtlasIndex.h"
#include "match/CardArt.h"
#include "scene/PlaceholderCardArt.h"

namespace Varnholt {

class AtlasCardArt : public CardArt {
public:
    explicit AtlasCardArt(const Engine::SpriteLibrary& library);

    std::span<const Engine::Sprite* const> ThemePictures(int theme) const override;
    const Engine::Sprite* AttackMarker() const override { return attack_; }
    const Engine::Sprite* DefendMarker() const override { return defend_; }
    const Engine::Sprite* CardFront() const override { return front_; }
    const Engine::Sprite* CardBack() const override { return back_; }
    const Engine::Sprite* FaceBackground() const override { return faceBackground_; }

    // The names of a theme's pictures, as the art library knows them.
    static std::string PictureName(int theme, int index);

private:
    PlaceholderCardArt placeholders_;
    std::array<std::vector<const Engine::Sprite*>, PictureWhitelists::themeCount> themes_;
    const Engine::Sprite* attack_ = nullptr;
    const Engine::Sprite* defend_ = nullptr;
    const Engine::Sprite* front_ = nullptr;
    const Engine::Sprite* back_ = nullptr;
    const Engine::Sprite* faceBackground_ = nullptr;
};

}  // namespace Varnholt
