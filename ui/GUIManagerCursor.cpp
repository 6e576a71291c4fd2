// The pointer cursor: where it stands, what lies under its tip, and what a click does there.
#include "ui/GUIManager.h"

namespace Varnholt {

// The cursor and its click routing are not built yet: these do nothing until they are.

void GUIManager::TeleportCursor(Engine::Vec2) {}
void GUIManager::MoveCursor(Engine::Vec2) {}
void GUIManager::RefreshCursorPosition() {}
void GUIManager::EnableP1Cursor() {}
void GUIManager::DisableP1Cursor() {}
void GUIManager::SetP1CursorStartPosition() {}
void GUIManager::PlayerClick() {}
void GUIManager::PlayerClickEnded() {}
void GUIManager::ClearHoveredSelectedButtonsAndSliders() {}
void GUIManager::SelectPlayCard(int) {}

}  // namespace Varnholt
