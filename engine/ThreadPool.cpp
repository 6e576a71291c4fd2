/*
 * Runs posted callables on worker threads that share one queue under one mutex. Post appends an
 * item and wakes a worker, Work takes items from the front and runs them with the mutex released,
 * and Shutdown stops the workers through a flag they check on waking.
 */
#include "engine/ThreadPool.h"

#include <cstdio>
#include <exception>

namespace Engine {

ThreadPool::ThreadPool(unsigned threads) : threads_(threads == 0 ? 1 : threads) {}

void ThreadPool::Post(std::function<void()> item) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(item));
    // Empty before the first Post and again after Shutdown, so either way a fresh set starts here.
    if (workers_.empty()) {
        workers_.reserve(threads_);
        for (unsigned i = 0; i < threads_; ++i) workers_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
}

void ThreadPool::Shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // Taken out under the lock but joined outside it, since a worker needs the mutex to see
        // the flag and return.
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (auto& w : workers) w.join();
    std::lock_guard lock(mutex_);
    // Lowered only after the joins; earlier, a worker could miss the stop and wait on.
    stopping_ = false;
}

bool ThreadPool::Running() const {
    std::lock_guard lock(mutex_);
    return !workers_.empty();
}

void ThreadPool::Work() {
    for (;;) {
        std::function<void()> item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            item();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "varnholt: a background task failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "varnholt: a background task failed\n");
        }
    }
}

ThreadPool& ThreadPool::Shared() {
    // Two workers: nothing the game hands off is heavy, and the machine runs the frame too.
    static ThreadPool pool(2);
    return pool;
}

void ThreadPool::ShutdownShared() {
    Shared().Shutdown();
}

}  // namespace Engine
