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
    if (!anyDue) return;
    // The due waits move to a list kept for its capacity, so a running game allocates nothing.
    std::vector<Wait> due = std::move(due_);
    due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waits_.size(); ++i) {
        if (waits_[i].remaining <= 0.0f)
            due.push_back(std::move(waits_[i]));
        else if (kept++ != i)
            waits_[kept - 1] = std::move(waits_[i]);
    }
    waits_.resize(kept);
    // Callbacks may schedule or cancel; what they add waits for the next step.
    for (auto& w : due) w.fn();
    due.clear();
    due_ = std::move(due);
}

}  // namespace Engine
