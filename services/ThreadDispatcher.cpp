#include "services/ThreadDispatcher.h"

#include <cstdio>
#include <exception>

#include "engine/ThreadPool.h"

namespace Varnholt {

ThreadDispatcher::ThreadDispatcher() {
    if (instance_ == nullptr) instance_ = this;
}

ThreadDispatcher::~ThreadDispatcher() {
    instance_ = nullptr;
}

void ThreadDispatcher::RunOnMainThread(Action action) {
    std::lock_guard lock(lock_);
    mainThreadQueue_.push_back(std::move(action));
    hasQueuedActions_.store(true);
}

void ThreadDispatcher::RunAsync(Action action) {
    Engine::ThreadPool::Shared().Post(std::move(action));
}

void ThreadDispatcher::RunAsync(StateAction action, std::any state) {
    Engine::ThreadPool::Shared().Post(
        [action = std::move(action), state = std::move(state)] { action(state); });
}

void ThreadDispatcher::Drain() {
    if (!hasQueuedActions_.load()) return;
    std::lock_guard lock(lock_);
    hasQueuedActions_.store(false);
    while (!mainThreadQueue_.empty()) {
        // Taken off the queue before it runs, so one that throws is not run again and the
        // ones behind it are not stranded.
        Action action = std::move(mainThreadQueue_.front());
        mainThreadQueue_.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "varnholt: a main-thread action failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "varnholt: a main-thread action failed\n");
        }
    }
    // Re-entrant posts ran above; the queue is empty under the lock.
    hasQueuedActions_.store(false);
}

void ThreadDispatcher::Reset() {
    Engine::ThreadPool::ShutdownShared();
    std::lock_guard lock(lock_);
    mainThreadQueue_.clear();
    hasQueuedActions_.store(false);
    instance_ = nullptr;
}

}  // namespace Varnholt
