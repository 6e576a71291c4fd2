#pragma once
// The HUD layer of the menus form: the play-field panel, the top HUD, the HUD panels and the
// name markers. It lies under the dim image and the screens, and never inside a screen, since
// switching a screen on again would reset the panels' animators.
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;

// Builds the layer's nodes under hud and wires them into gui.
void BuildHudLayer(Engine::Node& hud, GUIManager& gui);

}  // namespace Varnholt
