/*
 * Runs the game frame by frame: events go in, the clocks are set from the backend's time, the
 * scene updates and is drawn.
 */
#include "engine/Backend.h"

#include "engine/Application.h"
#include "engine/InputActions.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace Engine {

void Loop::Frame() {
    backend_.Pump(scene_);
    const double start = backend_.Now();
    if (startTime_ < 0) startTime_ = start;
    double gap = lastFrameStart_ < 0 ? Time::fixedStep : start - lastFrameStart_;
    // A message box held the last frame: its open time is not frame time.
    if (MessageBox::TakeShown() && lastFrameStart_ >= 0) {
        // Shifts the origin by the surplus, so realtimeSinceStartup also grows by just one step:
        // with a step of 0.02 s, a 5 s gap moves it 4.98 s.
        startTime_ += gap - Time::fixedStep;
        gap = Time::fixedStep;
    }
    Time::deltaTime = static_cast<float>(gap);
    Time::realtimeSinceStartup = start - startTime_;
    lastFrameStart_ = start;
    scene_.Start();  // no-op once started
    InputActionAsset::UpdateAll();
    scene_.RunFrame(Time::fixedStep, Time::deltaTime);
    ++Time::frameCount;
    backend_.Present(scene_);
    if (Application::targetFrameRate > 0) backend_.WaitUntil(start + 1.0 / Application::targetFrameRate);
}

long Loop::Run(long maxFrames) {
    long frames = 0;
    while (!Application::QuitPending()) {
        Frame();
        ++frames;
        // Tested after the frame, so a maxFrames of 0 still runs one.
        if (maxFrames >= 0 && frames >= maxFrames) Application::Quit();
    }
    return frames;
}

}  // namespace Engine
