#pragma once
// The widgets of the three rules pages (the rule rows, their Prev/Next buttons, the
// character preview), built into the pages' screen nodes.
#include "engine/Node.h"

namespace Varnholt {

class GUIManager;

void BuildRulesWidgets(Engine::Node& single1, Engine::Node& single2, Engine::Node& multi, GUIManager& gui);

}  // namespace Varnholt
