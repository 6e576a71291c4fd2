#pragma once
// The engine's two sprite-atlas notices: a request for an atlas bound late by its tag (the
// requester passes a callback that would receive the atlas), and the registration of an
// atlas. Handlers run in subscription order; a subscription lasts until its token is given
// back. The game's own atlases are all bound at build time, so nothing answers a request.
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/Sprite.h"

namespace Engine {

class AtlasEvents {
public:
    AtlasEvents() = delete;
    using AtlasCallback = std::function<void(const SpriteAtlas&)>;
    using RequestHandler = std::function<void(std::string_view tag, const AtlasCallback& supply)>;
    using RegisteredHandler = std::function<void(const SpriteAtlas&)>;

    // Tokens are never 0, so 0 can mean "not subscribed".
    static int SubscribeRequested(RequestHandler handler);
    static int SubscribeRegistered(RegisteredHandler handler);
    // Unknown tokens (and 0) are ignored.
    static void Unsubscribe(int token);

    static void Request(std::string_view tag, const AtlasCallback& supply);
    static void Registered(const SpriteAtlas& atlas);

    static std::size_t RequestedSubscribers();
    static std::size_t RegisteredSubscribers();

    static void Reset();
};

}  // namespace Engine
