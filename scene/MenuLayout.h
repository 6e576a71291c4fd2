#pragma once
// The menu layer of the menus form, bottom to top above the world sprites: the HUD layer,
// the dim image, the twelve screens (each a node with a canvas group, inactive at creation),
// the two intros and the full-screen fade image last. The screens are built from one table of rows (screen,
// parent, object name, kind, rectangle in reference pixels, the GUIManager field it wires),
// so a test can check that every named object resolves.
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/GameConstants.h"
#include "engine/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Varnholt {

class GUIManager;
class ScreenFader;
class SpriteProvider;

// One object of a screen. Positions are reference pixels (1920 x 1080, y up) from the
// parent's centre; the parent is an earlier row of the same screen, or the screen itself.
struct MenuRow {
    enum class Kind {
        panel,   // a plain backing rectangle
        title,   // a large text
        label,   // a text
        value,   // a small text (statistics, versions)
        button,  // tag "Button", a hit box, a picture and a text on it
        group,   // an object that is shown or hidden as a whole
        box,     // a small picture (ticks, icons)
    };
    GameConstants::MenuScreen screen;
    std::string_view parent;
    std::string_view name;
    Kind kind;
    float x = 0, y = 0, w = 0, h = 0;
    Engine::Text* GUIManager::*text = nullptr;    // the row's text widget
    Engine::Image* GUIManager::*image = nullptr;  // the row's picture
    Engine::Node* GUIManager::*node = nullptr;    // the row's object
    std::string_view fixedText = {};              // a text no language changes
    bool startsHidden = false;
};

struct MenuLayout {
    MenuLayout() = delete;

    // Reference pixels (the canvas units rows are given in) per world unit in the default view.
    static constexpr float kPixelsPerUnit = 96;

    // Builds the layer under canvas and wires it into gui and fader. Throws
    // std::logic_error naming what is missing when a screen, a fade image or a canvas group
    // is left unwired, since a transition toward it could not complete. The pictures come from
    // sprites (placeholders only when it is null); it must outlive the layer.
    static void Build(Engine::Node& canvas, GUIManager& gui, ScreenFader& fader,
                      SpriteProvider* sprites = nullptr);

    // Every row of every screen, in building order.
    static std::span<const MenuRow> Rows();

    // The screen node's name of a screen that has one ("" for the others).
    static std::string_view ScreenName(GameConstants::MenuScreen screen);

    static constexpr std::string_view hudName = "HUD";
    static constexpr std::string_view dimName = "Dim";
    static constexpr std::string_view fadeName = "Fade";
};

}  // namespace Varnholt
