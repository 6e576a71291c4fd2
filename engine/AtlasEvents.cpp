/*
 * Keeps two process-wide lists of handlers, one for each notice, and calls the handlers of the
 * matching list when a notice is sent. Both lists draw their tokens from one counter, so a token
 * names one subscription across the two and Unsubscribe can try them in turn. Nothing here locks,
 * so calls must not overlap between threads.
 */
#include "engine/AtlasEvents.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {
template <class H>
struct Entry {
    int token;
    H handler;
};
std::vector<Entry<AtlasEvents::RequestHandler>> requested;
std::vector<Entry<AtlasEvents::RegisteredHandler>> registered;
int nextToken = 1;

template <class List>
bool Remove(List& list, int token) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->token == token) {
            list.erase(it);
            return true;
        }
    return false;
}
}  // namespace

int AtlasEvents::SubscribeRequested(RequestHandler handler) {
    requested.push_back({nextToken, std::move(handler)});
    return nextToken++;
}

int AtlasEvents::SubscribeRegistered(RegisteredHandler handler) {
    registered.push_back({nextToken, std::move(handler)});
    return nextToken++;
}

void AtlasEvents::Unsubscribe(int token) {
    if (token == 0) return;
    if (!Remove(requested, token)) Remove(registered, token);
}

// Copies, so a handler may subscribe or unsubscribe while the notice runs.
void AtlasEvents::Request(std::string_view tag, const AtlasCallback& supply) {
    // A handler removed during the notice may still be called from the copy; one added waits for
    // the next notice.
    auto handlers = requested;
    for (auto& e : handlers) e.handler(tag, supply);
}

void AtlasEvents::Registered(const SpriteAtlas& atlas) {
    auto handlers = registered;
    for (auto& e : handlers) e.handler(atlas);
}

std::size_t AtlasEvents::RequestedSubscribers() {
    return requested.size();
}
std::size_t AtlasEvents::RegisteredSubscribers() {
    return registered.size();
}

void AtlasEvents::Reset() {
    requested.clear();
    registered.clear();
    // Numbers are reused from here, so tokens from before a reset must be forgotten.
    nextToken = 1;
}

}  // namespace Engine
