/*
 * Translates SDL's mouse, touch, keyboard and gamepad events into calls on Input, with pointer
 * positions converted to the reference frame's coordinates. SdlBackend::Pump passes in the events
 * that are neither window events nor the close request. Target must run before the first pointer
 * event, because the conversion asks the window and the renderer for their sizes. Gamepads start
 * later: Present calls OpenGamepads after drawing, and until that has succeeded no pad is opened.
 * One pad at a time is held, and the button and axis cases do not check which pad sent the event.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/sdl/SdlBackend.h"

namespace Engine {

namespace {

// Scancodes name a key's place on the keyboard, so the result does not follow the user's layout.
// The three ranges are mapped by offset, which needs Key to list A to Z, Digit1 to Digit9 and
// Numpad1 to Numpad9 without gaps and in that order: SDL_SCANCODE_C is two past A and gives Key::A
// + 2. Keys without a counterpart give Key::None.
Key KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (s - SDL_SCANCODE_KP_1));
    switch (s) {
        // SDL numbers each zero after its nine, so the zeros fall outside the ranges above and
        // need their own cases.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_KP_0:
            return Key::Numpad0;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;  // a phone's back key
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

// On false, out is left unwritten, so a caller may read it only after true.
bool ButtonFromSdl(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, and the clamp
// brings it back to -1.
float Axis(Sint16 v) {
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

// The pad is closed while its subsystem is still up. The quit matches a successful init only,
// since SDL counts inits per subsystem.
SdlInput::~SdlInput() {
    if (pad_) SDL_GameControllerClose(pad_);
    if (padInited_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Both pointers are borrowed; the backend destroys the window and renderer after this object.
void SdlInput::Target(SDL_Window* window, SDL_Renderer* renderer) {
    window_ = window;
    renderer_ = renderer;
}

// Present calls this every frame, but only the first call does anything. The flag is cleared
// before the init, so a failure is not retried. SDL announces pads already plugged in with
// SDL_CONTROLLERDEVICEADDED events, and Handle opens one from there.
void SdlInput::OpenGamepads() {
    if (!padPending_) return;
    padPending_ = false;
    padInited_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Points over the bars are not clamped: they come out below zero or beyond the reference size.
// When a size cannot be had, the result is a default Vec2.
Vec2 SdlInput::ToReference(float wx, float wy) const {
    // Window points to output pixels (they differ on high-DPI screens), then to the game area.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return {};
    const PixelRect a = Letterbox(ow, oh);
    // Letterbox gives an empty rectangle for an empty output, and its integer division can round a
    // side of a tiny one to zero; either would be a divisor below.
    if (a.w <= 0 || a.h <= 0) return {};
    // With a window 800 points wide and an output of 1600 pixels, wx = 400 becomes px = 800.
    const float px = wx * static_cast<float>(ow) / static_cast<float>(ww);
    const float py = wy * static_cast<float>(oh) / static_cast<float>(wh);
    // With a.x = 200 and a.w = 1200, px = 800 lies halfway across and gives half of
    // kReferenceWidth. The y axis is turned over: the area's top edge gives kReferenceHeight, its
    // bottom edge 0.
    return {(px - static_cast<float>(a.x)) / static_cast<float>(a.w) * kReferenceWidth,
            (1.0f - (py - static_cast<float>(a.y)) / static_cast<float>(a.h)) * kReferenceHeight};
}

// True means the event's type has a case here, even if the event was then ignored, such as an
// unmapped key.
bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, or one touch would arrive
            // both as a finger and as the mouse.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::TouchDown(Input::kMouseFinger,
                                 ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::TouchUp(Input::kMouseFinger,
                               ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not the button is held.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::TouchMove(Input::kMouseFinger,
                                 ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives finger positions as fractions of the window, so they are scaled to points
            // first, the unit ToReference takes: 0.5 in a window 800 points wide is 400.
            const Vec2 p =
                ToReference(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            // Finger ids are device-wide 64-bit numbers; keep them clear of the mouse's.
            const int finger = static_cast<int>(e.tfinger.fingerId & 0x3fffffff) % Input::kMouseFinger;
            if (e.type == SDL_FINGERDOWN)
                Input::TouchDown(finger, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::TouchMove(finger, p);
            else
                Input::TouchUp(finger, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key k = KeyFromScancode(e.key.keysym.scancode);
            if (k == Key::None) break;
            if (e.type == SDL_KEYDOWN)
                Input::KeyDown(k);
            else
                Input::KeyUp(k);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, as SDL_GameControllerOpen wants; in the removal event
            // below it is an instance id. A further pad is left unopened while one is held.
            if (!pad_ && padInited_) {
                pad_ = SDL_GameControllerOpen(e.cdevice.which);
                if (pad_) Input::SetGamepadConnected(true);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The removal of a pad other than the held one changes nothing.
            if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                // The disconnect is reported before a replacement is sought, so Input sees a
                // disconnect and then a connect even when another pad takes over at once.
                Input::SetGamepadConnected(false);
                // Another pad still plugged in takes over.
                for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
                    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
                if (pad_) Input::SetGamepadConnected(true);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            if (!ButtonFromSdl(e.cbutton.button, b)) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                Input::ButtonDown(b);
            else
                Input::ButtonUp(b);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const float v = Axis(e.caxis.value);
            // The state is written directly and keeps its value until the axis moves again. No
            // dead zone is applied here.
            GamepadState& g = Input::gamepad;
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    g.leftStick.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    g.leftStick.y = -v;
                    break;  // SDL's y points down
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    g.rightStick.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    g.rightStick.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // Triggers rest at 0 and have no negative side, so the value is held to 0 to
                    // 1.
                    g.leftTrigger = std::max(0.0f, v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    g.rightTrigger = std::max(0.0f, v);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            return false;
    }
    return true;
}

}  // namespace Engine
