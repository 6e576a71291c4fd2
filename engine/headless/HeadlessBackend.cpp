/*
 * Drives the engine without a window: Pump advances an artificial clock and hands over the input
 * injected since the previous pump. It goes through focus, releases, queued events, sticks and
 * quit in that order, and empties each request as it is used, so each acts on one pump only. The
 * constructor installs the audio device and message box handler that serve while the object lives.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"

namespace Engine {

HeadlessBackend::HeadlessBackend() : audio_(false) {
    Audio::SetDevice(&audio_);
    MessageBox::Install([this](std::string_view title, std::string_view text) {
        boxes_.push_back({std::string(title), std::string(text)});
        // With a hold of 2 seconds and a delta of 1/30, the next pump finds the clock about 2.033
        // seconds on.
        now_ += dialogHold;
    });
}

HeadlessBackend::~HeadlessBackend() {
    // A device installed by someone else since then is left in place.
    if (Audio::Device() == &audio_) Audio::SetDevice(nullptr);
    MessageBox::Install(nullptr);
}

void HeadlessBackend::Pump(Scene& scene) {
    // The clock moves before the frame so the loop measures exactly delta_.
    if (!first_) now_ += delta_;
    first_ = false;
    bool lostFocus = false;
    if (focus_) {
        // Set before the broadcast, so handlers that read it find the new state.
        Application::focused = *focus_;
        scene.BroadcastFocus(*focus_);
        lostFocus = !*focus_;
        focus_.reset();
    }
    Input::BeginFrame();
    // As on the desktop: the releases of what was held will not arrive.
    if (lostFocus) Input::ReleaseAll();
    for (const Event& e : events_) {
        switch (e.kind) {
            case Ev::TouchDown:
                Input::TouchDown(e.code, e.position);
                break;
            case Ev::TouchMove:
                Input::TouchMove(e.code, e.position);
                break;
            case Ev::TouchUp:
                Input::TouchUp(e.code, e.position);
                break;
            case Ev::TouchCancel:
                Input::TouchCancel(e.code);
                break;
            case Ev::Pointer:
                Input::PointerMove(e.position);
                break;
            case Ev::KeyDown:
                Input::KeyDown(static_cast<Key>(e.code));
                break;
            case Ev::KeyUp:
                Input::KeyUp(static_cast<Key>(e.code));
                break;
            case Ev::ButtonDown:
                Input::ButtonDown(static_cast<GamepadButton>(e.code));
                break;
            case Ev::ButtonUp:
                Input::ButtonUp(static_cast<GamepadButton>(e.code));
                break;
            case Ev::Gamepad:
                Input::SetGamepadConnected(e.code != 0);
                break;
        }
    }
    events_.clear();
    if (sticks_) {
        // InjectSticks fills in a connected flag of true; keeping the flag the events above left
        // means sticks alone do not connect a gamepad.
        const bool connected = Input::gamepad.connected;
        Input::gamepad = *sticks_;
        Input::gamepad.connected = connected;
        sticks_.reset();
    }
    if (quit_) {
        Application::Quit();
        quit_ = false;
    }
}

}  // namespace Engine
