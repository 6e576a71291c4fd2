#pragma once
// The backend for tests and --headless: opens nothing and reads no clock of its own. Its
// clock advances by an injectable frame delta at every pump; tests inject focus changes and
// a quit, and read how many frames were presented.
#include <optional>

#include "engine/Backend.h"
#include "engine/Time.h"

namespace Engine {

class HeadlessBackend final : public Backend {
public:
    double Now() override { return now_; }
    void Pump(Scene& scene) override;
    void Present(Scene&) override { ++presented_; }
    void WaitUntil(double) override {}

    // The measured delta of the coming frames (the fixed step unless a test changes it).
    void SetFrameDelta(double seconds) { delta_ = seconds; }
    void InjectFocus(bool focused) { focus_ = focused; }
    void InjectQuit() { quit_ = true; }
    long Presented() const { return presented_; }

private:
    double now_ = 0;
    double delta_ = Time::kDefaultFixedStep;
    bool first_ = true;
    std::optional<bool> focus_;
    bool quit_ = false;
    long presented_ = 0;
};

}  // namespace Engine
