// The finish screen: the result line, both sides' statistics and the booking of the result.
#include "ui/GUIManager.h"

namespace Varnholt {

// The finish screen is not built yet: these do nothing until it is.

void GUIManager::ShowFinishGameMenu() {}
void GUIManager::FinishGameMenuPrepare() {}
void GUIManager::FinishGameMenuFinishedFader() {}

}  // namespace Varnholt
