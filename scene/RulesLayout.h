#pragma once
// The widgets of the three rules pages: the rule rows with their Prev/Next buttons, the
// character preview and the pictures they show, built into the pages' screen nodes right of
// the rule names (the titles, rule names and page buttons come with the menu layer). Each
// page draws in its own canvas of reference pixels.
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;
class SpriteProvider;

void BuildRulesWidgets(Engine::Node& single1, Engine::Node& single2, Engine::Node& multi, GUIManager& gui,
                       SpriteProvider& art);

}  // namespace Varnholt
