#pragma once
// Timed waits for routines that pause between steps: a callback runs once its delay has
// passed on the measured frame clock. Waits are checked once per frame, before Update.
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A wait of a fixed duration; shared wait objects come from a cache keyed by seconds.
struct WaitForSeconds {
    float seconds = 0;
};

class Scheduler {
public:
    using Handle = std::uint64_t;

    Handle After(float seconds, std::function<void()> fn);
    Handle After(const WaitForSeconds& wait, std::function<void()> fn) { return After(wait.seconds, std::move(fn)); }
    void Cancel(Handle h);
    // Advances every wait by dt; callbacks due run in the order they were scheduled. A
    // callback may schedule again; the new wait starts counting on the next step.
    void Step(float dt);
    void Clear() { waits_.clear(); }
    std::size_t Pending() const { return waits_.size(); }

private:
    struct Wait {
        Handle handle;
        float remaining;
        std::function<void()> fn;
    };
    std::vector<Wait> waits_;
    std::vector<Wait> due_;  // scratch of Step
    Handle next_ = 1;
};

}  // namespace Engine
