#pragma once
// The window's input devices: mouse, touch, keyboard and one gamepad, turned into the
// engine's input (engine/Input.h) in the reference frame's coordinates.
#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace Engine {

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The window whose points the pointer reports.
    void Target(SDL_Window* window, SDL_Renderer* renderer);
    // Looking for gamepads takes a few milliseconds, so it waits until the first frame is
    // on screen; pads plugged in then arrive as events.
    void OpenGamepads();
    // Feeds a device event to the engine; false when the event is not a device's.
    bool Handle(const SDL_Event& e);
    // A point in window points as a point of the reference frame.
    Vec2 ToReference(float windowX, float windowY) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_GameController* pad_ = nullptr;
    bool padInited_ = false, padPending_ = true;
};

}  // namespace Engine
