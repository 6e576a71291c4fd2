/*
 * Turns touch, key and gamepad events into state that a frame can read. Event calls change the
 * state as they arrive, and BeginFrame ages it by clearing the down and up marks and moving the
 * touch phase on. It has to run before a frame's new events are fed in, or a fresh press would
 * become Stationary unseen. One finger at a time owns the primary touch.
 */
#include "engine/Input.h"

namespace Engine {

namespace {
// A name's position is its key's value, so the order must match the Key enum; the assertion below
// compares only the counts.
constexpr std::string_view kKeyNames[] = {
    "",          "a",         "b",         "c",          "d",       "e",         "f",         "g",
    "h",         "i",         "j",         "k",          "l",       "m",         "n",         "o",
    "p",         "q",         "r",         "s",          "t",       "u",         "v",         "w",
    "x",         "y",         "z",         "0",          "1",       "2",         "3",         "4",
    "5",         "6",         "7",         "8",          "9",       "escape",    "enter",     "space",
    "backspace", "tab",       "leftArrow", "rightArrow", "upArrow", "downArrow", "leftShift", "rightShift",
    "leftCtrl",  "rightCtrl", "leftAlt",   "rightAlt",  "numpad0",   "numpad1",   "numpad2",   "numpad3",
    "numpad4",   "numpad5",   "numpad6",   "numpad7",   "numpad8",   "numpad9",   "pageUp",    "pageDown",
};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "one name per key");
}  // namespace

std::string_view Input::KeyName(Key k) {
    const auto i = static_cast<std::size_t>(k);
    return i < std::size(kKeyNames) ? kKeyNames[i] : std::string_view{};
}

Key Input::KeyFromName(std::string_view name) {
    if (name.empty()) return Key::None;
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::None;
}

void Input::BeginFrame() {
    for (auto& e : keys_) e.down = e.up = false;
    for (auto& e : buttons_) e.down = e.up = false;
    TouchState& t = primaryTouch;
    // Pending ends come first, because such a touch is still marked pressed and would otherwise
    // turn Stationary. A quick tap thus shows Began in one frame, Ended in the next and None in
    // the third.
    if (cancelPending_ || endPending_) {
        t.phase = cancelPending_ ? TouchPhase::Canceled : TouchPhase::Ended;
        t.pressed = false;
        cancelPending_ = endPending_ = false;
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        t.phase = TouchPhase::None;
        t.finger = -1;
    } else if (t.pressed) {
        t.phase = TouchPhase::Stationary;
    }
}

void Input::TouchDown(int finger, Vec2 position) {
    // The pointer follows a press even when the touch itself is turned away below.
    pointerPosition = position;
    TouchState& t = primaryTouch;
    // Another finger while the primary is down is not the primary touch. A lift still
    // waiting to be seen keeps the slot, so the new touch must wait for the next press.
    if (t.pressed || endPending_ || cancelPending_) return;
    t = {TouchPhase::Began, true, position, position, finger};
}

void Input::TouchMove(int finger, Vec2 position) {
    TouchState& t = primaryTouch;
    // Mouse moves carry the pointer along with no button held; other fingers do so only while they
    // own the touch slot.
    if (finger == t.finger || finger == kMouseFinger) pointerPosition = position;
    if (!t.pressed || finger != t.finger) return;
    t.position = position;
    // Began stays for its whole frame, so a move right after the press does not hide it.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void Input::TouchUp(int finger, Vec2 position) {
    TouchState& t = primaryTouch;
    // Once an end is pending, a further lift or cancel is ignored and the first one decides the
    // phase.
    if (!t.pressed || finger != t.finger || endPending_ || cancelPending_) return;
    pointerPosition = position;
    t.position = position;
    if (t.phase == TouchPhase::Began) {
        endPending_ = true;  // seen as Began now, Ended next frame
        return;
    }
    t.phase = TouchPhase::Ended;
    t.pressed = false;
}

void Input::TouchCancel(int finger) {
    TouchState& t = primaryTouch;
    if (!t.pressed || finger != t.finger || endPending_ || cancelPending_) return;
    // Delayed like a quick lift, so the press is seen before its cancellation. The position stays
    // where the touch last was.
    if (t.phase == TouchPhase::Began) {
        cancelPending_ = true;
        return;
    }
    t.phase = TouchPhase::Canceled;
    t.pressed = false;
}

void Input::SetGamepadConnected(bool connected) {
    if (!connected) {
        // Held buttons are released through Press, one by one, before the rest of the gamepad
        // state is cleared.
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].held) Press(buttons_, static_cast<GamepadButton>(i), false);
        gamepad = {};
    }
    gamepad.connected = connected;
}

void Input::ReleaseAll() {
    // A touch still in Began only gets its cancel marked as pending here; the next BeginFrame
    // shows it as Canceled.
    if (primaryTouch.pressed) TouchCancel(primaryTouch.finger);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].held) Press(keys_, static_cast<Key>(i), false);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].held) Press(buttons_, static_cast<GamepadButton>(i), false);
}

// Unlike ReleaseAll, this drops everything without a Canceled phase or releases. The pending flags
// must go too, or the next BeginFrame would report the end of a touch that no longer exists.
void Input::Reset() {
    primaryTouch = {};
    pointerPosition = {};
    gamepad = {};
    keys_ = {};
    buttons_ = {};
    endPending_ = cancelPending_ = false;
}

}  // namespace Engine
