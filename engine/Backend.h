#pragma once
// What a backend does for the loop: keep a clock, feed quit, focus and input into the
// engine, draw the frame and wait out the frame budget. The headless backend does all of it
// without a device; the SDL backend with a window and a sound device.
#include <filesystem>

namespace Engine {

class Scene;

class Backend {
public:
    virtual ~Backend() = default;
    // Seconds on the backend's monotonic clock.
    virtual double Now() = 0;
    // Feeds pending events (quit, focus, touches, keys) into the engine.
    virtual void Pump(Scene& scene) = 0;
    // Draws the scene as it stands after the frame.
    virtual void Present(Scene& scene) = 0;
    // Waits until frameStart + budget (seconds); the headless backend returns at once.
    virtual void WaitUntil(double deadline) = 0;
    // Where the pixels of sprites with atlas number `atlas` are; a backend that draws reads
    // the image when it first needs it. The headless backend draws nothing and ignores it.
    virtual void UseAtlas(int /*atlas*/, const std::filesystem::path& /*image*/) {}
};

// Runs frames: pump, clocks, scene start, input actions, scene frame, present, frame
// limiter. Ends after the frame in which Application::Quit was requested.
class Loop {
public:
    Loop(Backend& backend, Scene& scene) : backend_(backend), scene_(scene) {}
    void Frame();
    // Runs until quit; with maxFrames >= 0 asks to quit after that many frames.
    long Run(long maxFrames = -1);

private:
    Backend& backend_;
    Scene& scene_;
    double lastFrameStart_ = -1;
    double startTime_ = -1;
};

}  // namespace Engine
