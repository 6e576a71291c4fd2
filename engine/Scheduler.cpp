#include "engine/Scheduler.h"

#include <algorithm>

namespace Engine {

Scheduler::Handle Scheduler::After(float seconds, std::function<void()> fn) {
    waits_.push_back({next_, seconds, std::move(fn)});
    return next_++;
}

void Scheduler::Cancel(Handle h) {
    std::erase_if(waits_, [h](const Wait& w) { return w.handle == h; });
}

void Scheduler::Step(float dt) {
    bool anyDue = false;
    for (auto& w : waits_) {
        w.remaining -= dt;
        anyDue = anyDue || w.remaining <= 0.0f;
    }
    if (!anyDue) return;  // no allocation on the common path
    std::vector<Wait> due;
    std::vector<Wait> keep;
    for (auto& w : waits_) (w.remaining <= 0.0f ? due : keep).push_back(std::move(w));
    waits_ = std::move(keep);
    // Callbacks may schedule or cancel; what they add waits for the next step.
    for (auto& w : due) w.fn();
}

}  // namespace Engine
