/*
 * Fills an atlas once, in the constructor, with plain coloured sprites and keeps their addresses
 * in the base class's arrays and fields, which its getters then hand out. The whitelist lengths
 * decide how many pictures a theme gets. Bare pointers into the atlas are kept, so its sprites
 * must stay at fixed addresses while more are added.
 */
#include "scene/PlaceholderCardArt.h"

#include <string>

namespace Varnholt {

namespace {
struct ThemeLook {
    const char* name;
    const char* tag;  // label prefix
    Engine::Color base;
};
// A row's place is its theme number less one and must match PictureWhitelists::lengths, since one
// index reads both.
constexpr ThemeLook kThemes[PictureWhitelists::themeCount] = {
    {"weapons", "W", {0.75f, 0.20f, 0.20f, 1}}, {"armor", "A", {0.55f, 0.55f, 0.62f, 1}},
    {"food", "Fd", {0.85f, 0.55f, 0.15f, 1}},   {"fruit", "Fr", {0.85f, 0.80f, 0.10f, 1}},
    {"magic", "M", {0.55f, 0.25f, 0.80f, 1}},   {"nature", "N", {0.20f, 0.65f, 0.25f, 1}},
    {"things", "T", {0.20f, 0.60f, 0.75f, 1}},  {"tools", "To", {0.45f, 0.32f, 0.20f, 1}},
};

// Five shades per theme, so neighbouring indexes differ in colour as well as in label.
Engine::Color Shade(Engine::Color c, int index) {
    // The factors run 0.70, 0.82, 0.94, 1.06, 1.18 and repeat, so index 7 looks like index 2. The
    // brightest can pass 1: food's red, 0.85 times 1.18, is 1.003 and is held at 1.
    const float k = 0.7f + 0.12f * static_cast<float>(index % 5);
    auto f = [k](float v) { return v * k > 1 ? 1.0f : v * k; };
    return {f(c.r), f(c.g), f(c.b), 1};
}

Engine::Sprite MakeSprite(std::string name, Engine::Vec2 size, Engine::Color fill, std::string label) {
    Engine::Sprite s;
    s.name = std::move(name);
    s.size = size;
    s.region = {0, 0, size.x, size.y};
    s.fill = fill;
    s.label = std::move(label);
    return s;
}
}  // namespace

PlaceholderCardArt::PlaceholderCardArt() {
    for (int t = 0; t < PictureWhitelists::themeCount; ++t) {
        const ThemeLook& look = kThemes[t];
        const int count = PictureWhitelists::lengths[static_cast<std::size_t>(t)];
        auto& pictures = themes_[static_cast<std::size_t>(t)];
        pictures.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            pictures.push_back(
                &atlas_.Add(MakeSprite(std::string(look.name) + "_" + std::to_string(i), pictureSize,
                                       Shade(look.base, i), look.tag + std::to_string(i))));
    }
    attack_ = &atlas_.Add(MakeSprite("marker_attack", markerSize, {0.90f, 0.10f, 0.10f, 1}, "ATK"));
    defend_ = &atlas_.Add(MakeSprite("marker_defend", markerSize, {0.10f, 0.35f, 0.90f, 1}, "DEF"));
    front_ = &atlas_.Add(MakeSprite("card_front", {34, 34}, {0.96f, 0.93f, 0.85f, 1}, ""));
    back_ = &atlas_.Add(MakeSprite("card_back", cardSize, {0.18f, 0.12f, 0.22f, 1}, "?"));
    faceBackground_ = &atlas_.Add(MakeSprite("card_face_bg", cardSize, {0.70f, 0.62f, 0.45f, 1}, ""));
}

std::span<const Engine::Sprite* const> SpriteCardArt::ThemePictures(int theme) const {
    // Callers count themes from 1, so theme 1 is slot 0. Zero, a negative number or one past
    // themeCount gives an empty span instead of a read outside the array.
    if (theme < 1 || theme > PictureWhitelists::themeCount) return {};
    return themes_[static_cast<std::size_t>(theme - 1)];
}

}  // namespace Varnholt
