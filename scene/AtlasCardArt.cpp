/*
 * Fills the inherited card-art slots once, at construction, by looking up each expected name in
 * the sprite library and falling back to the placeholder for the same slot. Only sprite pointers
 * are kept, so the library's sprites must outlive this object.
 */
#include "scene/AtlasCardArt.h"

#include <string>

namespace Varnholt {

namespace {
// A missing entry would leave a null pointer, from which no std::string can be built.
constexpr const char* kThemeNames[PictureWhitelists::themeCount] = {"weapons", "armor",  "food",   "fruit",
                                                                    "magic",   "nature", "things", "tools"};
}

std::string AtlasCardArt::PictureName(int theme, int index) {
    // Themes count from 1 but pictures from 0, so theme 1 with index 0 gives weapons_0; theme 0
    // gives an empty name.
    if (theme < 1 || theme > PictureWhitelists::themeCount) return {};
    return std::string(kThemeNames[theme - 1]) + "_" + std::to_string(index);
}

AtlasCardArt::AtlasCardArt(const Engine::SpriteLibrary& library) {
    auto pick = [&library](const std::string& name, const Engine::Sprite* fallback) {
        const Engine::Sprite* s = library.Find(name);
        return s ? s : fallback;
    };
    for (int t = 1; t <= PictureWhitelists::themeCount; ++t) {
        // The placeholder set decides how many pictures a theme has; library pictures numbered
        // beyond it are not looked up.
        const std::span<const Engine::Sprite* const> fallback = placeholders_.ThemePictures(t);
        auto& pictures = themes_[static_cast<std::size_t>(t - 1)];
        pictures.reserve(fallback.size());
        for (std::size_t i = 0; i < fallback.size(); ++i)
            pictures.push_back(pick(PictureName(t, static_cast<int>(i)), fallback[i]));
    }
    attack_ = pick("marker_attack", placeholders_.AttackMarker());
    defend_ = pick("marker_defend", placeholders_.DefendMarker());
    front_ = pick("card_front", placeholders_.CardFront());
    back_ = pick("card_back", placeholders_.CardBack());
    faceBackground_ = pick("card_face_bg", placeholders_.FaceBackground());
}

}  // namespace Varnholt
