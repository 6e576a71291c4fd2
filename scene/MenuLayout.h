#pragma once
// The menu layer of the menus form, bottom to top above the world sprites: the HUD layer,
// the dim image, the twelve screens (each a node with a canvas group, inactive at creation)
// and the full-screen fade image last. The screens are built from one table of rows (screen,
// parent, object name, kind, rectangle in reference pixels, the GUIManager field it wires),
// so a test can check that every named object resolves.
#include <stdexcept>
#include <string_view>

#include "core/GameConstants.h"
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;
class ScreenFader;

struct MenuLayout {
    MenuLayout() = delete;

    // Builds the layer under canvas and wires it into gui and fader. Throws
    // std::logic_error naming what is missing when a screen, a fade image or a canvas group
    // is left unwired, since a transition toward it could not complete.
    static void Build(Engine::Node& canvas, GUIManager& gui, ScreenFader& fader);

    // The screen node's name of a screen that has one ("" for the others).
    static std::string_view ScreenName(GameConstants::MenuScreen screen);

    static constexpr std::string_view hudName = "HUD";
    static constexpr std::string_view dimName = "Dim";
    static constexpr std::string_view fadeName = "Fade";
};

}  // namespace Varnholt
