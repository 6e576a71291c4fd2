#pragma once
// The pointer's part of the menu layer: the cursor with its tip, the six settings sliders of
// the settings and pause screens with their handles, backgrounds and labels, and the button
// and slider pictures the hover swaps. Built after the screens, under them by name.
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;
class SpriteProvider;

// The cursor goes under parent (outside the menu layer: it is never drawn), the sliders
// under the screens of menuLayer.
void BuildPointer(Engine::Node& parent, Engine::Node& menuLayer, GUIManager& gui, SpriteProvider& sprites);

}  // namespace Varnholt
