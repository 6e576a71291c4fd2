#pragma once
// The way back to the main thread: any thread queues an action, and the live dispatcher
// component runs every queued action at its per-frame step, in the order queued. Also the
// entry to the background pool (engine/ThreadPool.h) for work that must not hold a frame.
//
// The queue and its flag are static, one per application; a frame with nothing queued
// reads one atomic flag and takes no lock. Actions run with the lock held, and the lock is
// re-entrant: an action may queue another, which runs in the same drain (one that always
// queues itself again would never let the drain end). A thread that queues during a drain
// waits for it to end; its action runs in the next frame. An action that throws is
// reported on stderr and the drain goes on with the rest.
#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/Node.h"

namespace Varnholt {

class ThreadDispatcher final : public Engine::Component {
public:
    using Action = std::function<void()>;
    using StateAction = std::function<void(const std::any&)>;

    // The first dispatcher alive becomes the instance; a later one does not replace it.
    ThreadDispatcher();
    // Clears the instance whichever dispatcher it was.
    ~ThreadDispatcher() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ThreadDispatcher>(); }

    // Any thread.
    static void RunOnMainThread(Action action);
    static void RunAsync(Action action);
    static void RunAsync(StateAction action, std::any state);

    // The per-frame drain (also callable directly by tests).
    void Update() override { Drain(); }
    static void Drain();

    static ThreadDispatcher* Instance() { return instance_; }
    static bool HasQueuedActions() { return hasQueuedActions_.load(); }
    // Empties the queue, clears the flag and the instance, and stops the background pool.
    static void Reset();

private:
    static inline std::recursive_mutex lock_;
    static inline std::deque<Action> mainThreadQueue_;
    static inline std::atomic<bool> hasQueuedActions_{false};
    static inline ThreadDispatcher* instance_ = nullptr;
};

}  // namespace Varnholt
