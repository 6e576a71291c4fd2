#include "scene/HudLayout.h"

#include "ui/GUIManager.h"

namespace Varnholt {

// The HUD's widgets come with the HUD itself; until then the layer is an empty node.
void BuildHudLayer(Engine::Node& /*hud*/, GUIManager& /*gui*/) {}

}  // namespace Varnholt
