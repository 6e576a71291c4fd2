#pragma once
// What the online games part tells the rest of the game about sign-in: a sign-in started,
// the player is signed in (with the name to show), signed out, or has a new picture. The
// façade implements it and passes each on to the main menu's sign-in corner. avatar may be
// null.
#include <string_view>

#include "engine/Sprite.h"

namespace Varnholt {

class IGPGSNotices {
public:
    virtual ~IGPGSNotices() = default;

    virtual void GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) = 0;
    virtual void GPGSLoggedOut() = 0;
    virtual void GPGSSetLogging() = 0;
    virtual void GPGSPhoto(const Engine::Sprite* avatar) = 0;
};

}  // namespace Varnholt
