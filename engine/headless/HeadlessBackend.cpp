#include "engine/headless/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Scene.h"

namespace Engine {

void HeadlessBackend::Pump(Scene& scene) {
    // The clock moves before the frame so the loop measures exactly delta_.
    if (!first_) now_ += delta_;
    first_ = false;
    if (focus_) {
        Application::focused = *focus_;
        scene.BroadcastFocus(*focus_);
        focus_.reset();
    }
    if (quit_) {
        Application::Quit();
        quit_ = false;
    }
}

}  // namespace Engine
