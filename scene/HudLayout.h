#pragma once
// The HUD layer of the menus form: the play-field panel, the top HUD, the HUD panels and the
// name markers. It lies under the dim image and the screens, and never inside a screen, since
// switching a screen on again would reset the panels' animators.
//
// The layer is in canvas units (pixels of the 1920 x 1080 reference frame, origin in the
// middle, y up); a panel's rectangle offsets are its local position there (ui/Menu.h).
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;
class SpriteProvider;

// Builds the layer's nodes under hud and wires them into gui.
void BuildHudLayer(Engine::Node& hud, GUIManager& gui, SpriteProvider& art);

}  // namespace Varnholt
