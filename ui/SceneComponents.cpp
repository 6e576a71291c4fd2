/*
 * Routes animation event names to CursorDisabler and subscribes the two atlas components when they
 * are enabled. Each keeps the returned token in an AtlasSubscription, which gives it back on
 * disable or destruction.
 */
#include "ui/SceneComponents.h"

namespace Varnholt {

void CursorDisabler::OnAnimationEvent(std::string_view name) {
    // The match is exact, including case; other names are ignored.
    if (name == "CursorGOEnable")
        CursorGOEnable();
    else if (name == "CursorGODisable")
        CursorGODisable();
}

void AtlasLoader::OnEnable() {
    // The callback captures this, so the subscription must not outlive the component.
    subscription_.Hold(Engine::AtlasEvents::SubscribeRequested(
        [this](std::string_view tag, const Engine::AtlasEvents::AtlasCallback& supply) {
            OnAtlasRequested(tag, supply);
        }));
}

// No atlas is late-bound, so the request goes unanswered.
void AtlasLoader::OnAtlasRequested(std::string_view, const Engine::AtlasEvents::AtlasCallback&) {}

void AtlasRegistrationListener::OnEnable() {
    subscription_.Hold(Engine::AtlasEvents::SubscribeRegistered(
        [this](const Engine::SpriteAtlas& atlas) { OnAtlasRegistered(atlas); }));
}

void AtlasRegistrationListener::OnAtlasRegistered(const Engine::SpriteAtlas&) {}

}  // namespace Varnholt
