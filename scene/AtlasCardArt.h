#pragma once
// The card art the game deals: every picture, face and marker from the art library by name
// (weapons_0 ... tools_89, card_back, card_front, card_face_bg, marker_attack,
// marker_defend), each one the library lacks taken from the placeholders instead, so a
// missing or damaged atlas still deals every index.
#include <string>

#include "engine/AtlasIndex.h"
#include "scene/PlaceholderCardArt.h"

namespace Varnholt {

class AtlasCardArt : public SpriteCardArt {
public:
    explicit AtlasCardArt(const Engine::SpriteLibrary& library);

    // The names of a theme's pictures, as the art library knows them.
    static std::string PictureName(int theme, int index);

private:
    PlaceholderCardArt placeholders_;
};

}  // namespace Varnholt
