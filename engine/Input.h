#pragma once
// The devices as the game sees them, whatever backend feeds them: the touchscreen's primary
// touch (a desktop mouse acts as it), the keyboard and one gamepad. A static record like
// Time: the backend writes it in Pump, the game reads it during the frame.
//
// Positions are screen pixels of the reference frame (Camera.h): the letterboxed game area
// scaled to kReferenceWidth x kReferenceHeight, origin bottom left, y up. A touch outside the
// game area keeps its position (negative or beyond the size).
//
// Feeding (backend side): BeginFrame() once at the start of every Pump, then the events in
// the order they arrived. A touch that starts and ends within one frame is still seen as
// Began in that frame and Ended in the next, so a quick tap is never lost.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { None, Began, Moved, Stationary, Ended, Canceled };

struct TouchState {
    TouchPhase phase = TouchPhase::None;
    bool pressed = false;  // down now (Began, Moved or Stationary)
    Vec2 position{};       // where the finger is, or where it lifted
    Vec2 startPosition{};  // where it went down
    int finger = -1;       // the device's finger id; -1 when none
};

// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Space, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    PageUp, PageDown,
    Count
};

enum class GamepadButton : std::uint8_t {
    South, East, West, North,
    LeftShoulder, RightShoulder, Start, Select, LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

struct GamepadState {
    bool connected = false;
    Vec2 leftStick{};  // each axis in -1..1, y up
    Vec2 rightStick{};
    float leftTrigger = 0;  // 0..1
    float rightTrigger = 0;
};

// One key or button: held now, went down this frame, went up this frame.
struct InputEdge {
    bool held = false, down = false, up = false;
};

struct Input {
    // The finger id the mouse's left button uses as a touch.
    static constexpr int kMouseFinger = 1000;

    static inline TouchState primaryTouch{};
    static inline Vec2 pointerPosition{};  // last mouse or touch position, pressed or not
    static inline GamepadState gamepad{};

    // Keys and buttons: held now, went down this frame, went up this frame.
    static bool GetKey(Key k) { return Held(keys_, k); }
    static bool GetKeyDown(Key k) { return Down(keys_, k); }
    static bool GetKeyUp(Key k) { return Up(keys_, k); }
    static bool GetButton(GamepadButton b) { return Held(buttons_, b); }
    static bool GetButtonDown(GamepadButton b) { return Down(buttons_, b); }
    static bool GetButtonUp(GamepadButton b) { return Up(buttons_, b); }

    // Key names as the action asset writes them ("a", "1", "escape", "enter", "space",
    // "backspace", "tab", "leftArrow", "leftShift", "leftCtrl", "leftAlt", "numpad0",
    // "pageUp", ...).
    static std::string_view KeyName(Key k);
    static Key KeyFromName(std::string_view name);  // Key::None when unknown

    // Backend side.
    static void BeginFrame();
    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, Vec2 position);
    static void TouchCancel(int finger);
    static void PointerMove(Vec2 position) { pointerPosition = position; }
    static void KeyDown(Key k) { Press(keys_, k, true); }
    static void KeyUp(Key k) { Press(keys_, k, false); }
    static void ButtonDown(GamepadButton b) { Press(buttons_, b, true); }
    static void ButtonUp(GamepadButton b) { Press(buttons_, b, false); }
    // Disconnecting releases every button and centres the sticks.
    static void SetGamepadConnected(bool connected);
    // The window lost the focus: the devices' releases will not reach it, so the primary
    // touch is cancelled and every held key and button goes up now.
    static void ReleaseAll();

    static void Reset();

private:
    using Edge = InputEdge;
    template <class E, std::size_t N>
    static bool Held(const std::array<Edge, N>& a, E e) {
        const auto i = static_cast<std::size_t>(e);
        return i < N && a[i].held;
    }
    template <class E, std::size_t N>
    static bool Down(const std::array<Edge, N>& a, E e) {
        const auto i = static_cast<std::size_t>(e);
        return i < N && a[i].down;
    }
    template <class E, std::size_t N>
    static bool Up(const std::array<Edge, N>& a, E e) {
        const auto i = static_cast<std::size_t>(e);
        return i < N && a[i].up;
    }
    template <class E, std::size_t N>
    static void Press(std::array<Edge, N>& a, E e, bool down) {
        const auto i = static_cast<std::size_t>(e);
        if (i >= N) return;
        Edge& s = a[i];
        if (down && !s.held) s.down = true;  // key repeat is not a new press
        if (!down && s.held) s.up = true;
        s.held = down;
    }

    static inline std::array<Edge, static_cast<std::size_t>(Key::Count)> keys_{};
    static inline std::array<Edge, static_cast<std::size_t>(GamepadButton::Count)> buttons_{};
    static inline bool endPending_ = false;  // the primary touch lifted in the frame it began
    static inline bool cancelPending_ = false;
};

}  // namespace Engine
