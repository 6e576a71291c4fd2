#pragma once
// The backend for tests and --headless: opens nothing and reads no clock of its own. Its
// clock advances by an injectable frame delta at every pump; tests inject focus changes, a
// quit and device input, and read how many frames were presented. While it lives its
// audio device is installed: fixed output settings, and a log of source calls that stays
// off (so a long headless run keeps flat memory) until a test switches it on.
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace Engine {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
    HeadlessAudio& Sound() { return audio_; }

    double Now() override { return now_; }
    void Pump(Scene& scene) override;
    void Present(Scene&) override { ++presented_; }
    void WaitUntil(double) override {}

    // The measured delta of the coming frames (the fixed step unless a test changes it).
    void SetFrameDelta(double seconds) { delta_ = seconds; }
    void InjectFocus(bool focused) { focus_ = focused; }
    void InjectQuit() { quit_ = true; }
    long Presented() const { return presented_; }

    // Message boxes shown while it lives, in order; each holds the clock for dialogHold
    // seconds, as a player reading it would.
    struct ShownBox {
        std::string title;
        std::string text;
    };
    const std::vector<ShownBox>& MessageBoxes() const { return boxes_; }
    double dialogHold = 0;

    // Device input, fed into Input (Input.h) at the next pump in the order injected.
    // Positions are reference pixels; the touch helpers use the mouse's finger.
    void InjectTouchDown(Vec2 position, int finger = Input::kMouseFinger) {
        Push({Ev::TouchDown, finger, position});
    }
    void InjectTouchMove(Vec2 position, int finger = Input::kMouseFinger) {
        Push({Ev::TouchMove, finger, position});
    }
    void InjectTouchUp(Vec2 position, int finger = Input::kMouseFinger) {
        Push({Ev::TouchUp, finger, position});
    }
    void InjectTouchCancel(int finger = Input::kMouseFinger) { Push({Ev::TouchCancel, finger, {}}); }
    void InjectPointer(Vec2 position) { Push({Ev::Pointer, 0, position}); }
    void InjectKey(Key k, bool down) { Push({down ? Ev::KeyDown : Ev::KeyUp, static_cast<int>(k), {}}); }
    void InjectButton(GamepadButton b, bool down) {
        Push({down ? Ev::ButtonDown : Ev::ButtonUp, static_cast<int>(b), {}});
    }
    void InjectGamepad(bool connected) { Push({Ev::Gamepad, connected ? 1 : 0, {}}); }
    // Sticks and triggers are states, not events: they take effect at the next pump.
    void InjectSticks(Vec2 left, Vec2 right, float leftTrigger = 0, float rightTrigger = 0) {
        sticks_ = {true, left, right, leftTrigger, rightTrigger};
    }

private:
    enum class Ev {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Pointer,
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Gamepad
    };
    struct Event {
        Ev kind;
        int code;  // finger, key, button or connected flag
        Vec2 position;
    };
    void Push(Event e) { events_.push_back(e); }
    std::vector<Event> events_;
    std::optional<GamepadState> sticks_;

    double now_ = 0;
    double delta_ = Time::kDefaultFixedStep;
    bool first_ = true;
    std::optional<bool> focus_;
    bool quit_ = false;
    long presented_ = 0;
    std::vector<ShownBox> boxes_;
    HeadlessAudio audio_;
};

}  // namespace Engine
