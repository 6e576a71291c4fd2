#include "scene/RulesLayout.h"

#include "ui/GUIManager.h"

namespace Varnholt {

// The rule rows come with the rules pages themselves; until then the pages hold only their
// titles and page buttons.
void BuildRulesWidgets(Engine::Node& /*single1*/, Engine::Node& /*single2*/, Engine::Node& /*multi*/,
                       GUIManager& /*gui*/) {}

}  // namespace Varnholt
