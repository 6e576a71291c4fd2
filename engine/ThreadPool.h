#pragma once
// A few worker threads over one locked queue, for work that must not hold up a frame. The
// shared pool starts its threads on the first Post, so a run that never posts starts none.
// A work item that throws is reported on stderr and the worker goes on: an exception
// escaping a thread would end the game. Work items run off the main thread and must not
// touch the scene; they hand such work back through the main-thread queue.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class ThreadPool {
public:
    explicit ThreadPool(unsigned threads);
    ~ThreadPool() { Shutdown(); }
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Queues one item; the workers start on the first call. Ignored while shutting down.
    void Post(std::function<void()> item);
    // Drops the items not yet started, lets the running ones finish and joins the workers.
    // The pool can be posted to again afterwards (the workers start again).
    void Shutdown();
    bool Running() const;

    // The pool behind the dispatcher's background runs; ShutdownShared before the scene goes.
    static ThreadPool& Shared();
    static void ShutdownShared();

private:
    void Work();

    const unsigned threads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace Engine
