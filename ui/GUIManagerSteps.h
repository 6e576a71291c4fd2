#pragma once
// Small steps the GUIManager's files share: a sound of the menus and showing a node that may
// be missing (a test scene builds only part of the interface).
#include "audio/AudioManager.h"
#include "core/GameConstants.h"
#include "engine/Node.h"

namespace Varnholt::GUISteps {

inline void PlaySound(GameConstants::SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}

inline void SetShown(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

}  // namespace Varnholt::GUISteps
