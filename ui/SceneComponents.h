#pragma once
// Small components the scene places on its objects as entry points for animation events
// and controls; they hold no game logic.
//   Touchable                  a UI text element, no behaviour of its own
//   CursorDisabler             switches its own object from animation events
//   AtlasLoader                answers the engine's late-bound atlas requests (with nothing:
//                              every atlas of the game is bound at build time)
//   AtlasRegistrationListener  hears of registered atlases and does nothing with them
//   Logger                     an empty component
#include <string_view>

#include "engine/AtlasEvents.h"
#include "engine/Node.h"
#include "engine/Widgets.h"

namespace Varnholt {

class Touchable : public Engine::Cloneable<Touchable, Engine::Text> {};

class CursorDisabler : public Engine::Cloneable<CursorDisabler> {
public:
    void CursorGOEnable() { GetNode().SetActive(true); }
    void CursorGODisable() { GetNode().SetActive(false); }
    void OnAnimationEvent(std::string_view name) override;
};

// Subscribed exactly while enabled. A copy starts unsubscribed; the destructor gives the
// subscription back, since a node destroyed with its scene is not disabled first.
class AtlasSubscription {
public:
    AtlasSubscription() = default;
    AtlasSubscription(const AtlasSubscription&) {}
    AtlasSubscription& operator=(const AtlasSubscription&) = delete;
    ~AtlasSubscription() { Drop(); }
    void Hold(int token) {
        Drop();
        token_ = token;
    }
    void Drop() {
        Engine::AtlasEvents::Unsubscribe(token_);
        token_ = 0;
    }

private:
    int token_ = 0;
};

class AtlasLoader : public Engine::Cloneable<AtlasLoader> {
public:
    void OnEnable() override;
    void OnDisable() override { subscription_.Drop(); }
    void OnAtlasRequested(std::string_view tag, const Engine::AtlasEvents::AtlasCallback& supply);

private:
    AtlasSubscription subscription_;
};

class AtlasRegistrationListener : public Engine::Cloneable<AtlasRegistrationListener> {
public:
    void OnEnable() override;
    void OnDisable() override { subscription_.Drop(); }
    void OnAtlasRegistered(const Engine::SpriteAtlas& atlas);

private:
    AtlasSubscription subscription_;
};

class Logger : public Engine::Cloneable<Logger> {};

}  // namespace Varnholt
