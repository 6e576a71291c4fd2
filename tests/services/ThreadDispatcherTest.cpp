/*
 * Exercises the main-thread action queue and the worker pool with real threads. The queue is
 * reached through static calls and shared by the tests, so the thread running a test plays the
 * main thread and has to drain it. Posted lambdas hold references to test locals, so they must
 * have run before the test returns. Background work comes back by posting to the same queue, where
 * the polling helper picks it up; the pool test polls an atomic instead.
 */
#include "services/ThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/ThreadPool.h"

namespace {
using Varnholt::ThreadDispatcher;
using namespace std::chrono_literals;

// Drains until cond holds or a few seconds have passed; false on the timeout.
template <class F>
bool DrainUntil(F cond) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is tested before each drain, so one that already holds returns true and leaves
    // queued actions where they are.
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ThreadDispatcher::Drain();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(ThreadDispatcherTest, PostsFromEightThreadsArriveOnceInOrderOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 5000;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched only by the drain
    int offMain = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t, &seen, &offMain, mainId] {
            for (int i = 0; i < kPosts; ++i)
                ThreadDispatcher::RunOnMainThread([t, i, &seen, &offMain, mainId] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
        });
    // The main thread keeps draining while the posters run, as the frame loop would.
    const auto total = [&] {
        std::size_t n = 0;
        for (auto& s : seen) n += s.size();
        return n;
    };
    // Waits for 8 * 5000 = 40000 entries. Comparing with >= lets the wait end even if an action
    // ran twice; the exact size check below then catches it.
    ASSERT_TRUE(DrainUntil([&] { return total() >= std::size_t{kThreads * kPosts}; }));
    for (auto& p : posters) p.join();
    // With the posters joined no further post can come, so whatever is still queued shows up in
    // the sizes.
    ThreadDispatcher::Drain();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        const auto& s = seen[static_cast<std::size_t>(t)];
        ASSERT_EQ(s.size(), std::size_t{kPosts}) << "thread " << t;
        // Size 5000 with value i at index i rules out loss, repeats and reordering within one
        // poster. How the posters interleave is left open.
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], i) << "thread " << t;
    }
    EXPECT_FALSE(ThreadDispatcher::HasQueuedActions());
}

TEST(ThreadDispatcherTest, AThrowingActionIsReportedAndTheRestRunInTheSameDrain) {
    std::vector<std::string> ran;
    ThreadDispatcher::RunOnMainThread([&] { ran.push_back("first"); });
    ThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("broken action"); });
    // An int does not derive from std::exception, so a handler for that type alone would let this
    // one escape the drain.
    ThreadDispatcher::RunOnMainThread([] { throw 7; });
    ThreadDispatcher::RunOnMainThread([&] { ran.push_back("last"); });
    testing::internal::CaptureStderr();
    ThreadDispatcher::Drain();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
    EXPECT_NE(err.find("broken action"), std::string::npos) << err;
    EXPECT_FALSE(ThreadDispatcher::HasQueuedActions());
    // Nothing is left to run again at the next drain.
    ThreadDispatcher::Drain();
    EXPECT_EQ(ran.size(), 2u);
}

TEST(ThreadDispatcherTest, AnActionQueuedByAnActionRunsInTheSameDrain) {
    std::vector<int> ran;
    ThreadDispatcher::RunOnMainThread([&] {
        ran.push_back(1);
        // Queued while the first action runs, when the one pushing 2 is already waiting, hence the
        // order 1, 2, 3.
        ThreadDispatcher::RunOnMainThread([&] { ran.push_back(3); });
    });
    ThreadDispatcher::RunOnMainThread([&] { ran.push_back(2); });
    ThreadDispatcher::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ThreadDispatcher::HasQueuedActions());
}

// A frame with nothing queued reads the flag and takes no lock: a drain from another thread
// while an action holds the lock comes back at once instead of waiting for it.
TEST(ThreadDispatcherTest, ADrainWithNothingQueuedReturnsAtOnceDuringAnotherDrain) {
    std::promise<void> returned;
    std::future<void> done = returned.get_future();
    std::thread other;
    bool backInTime = false;
    ThreadDispatcher::RunOnMainThread([&] {
        other = std::thread([&] {
            ThreadDispatcher::Drain();
            returned.set_value();
        });
        // The bounded wait keeps a failure from becoming a deadlock: if the inner drain blocks,
        // this action gives up after 5 s and the outer drain can finish.
        backInTime = done.wait_for(5s) == std::future_status::ready;
    });
    ThreadDispatcher::Drain();
    // Joined only after the outer drain, since a blocked inner drain could not end before it.
    other.join();
    EXPECT_TRUE(backInTime);
}

TEST(ThreadDispatcherTest, TheFirstLiveDispatcherIsTheInstanceAndEitherGoingClearsIt) {
    auto first = std::make_unique<ThreadDispatcher>();
    auto second = std::make_unique<ThreadDispatcher>();
    EXPECT_EQ(ThreadDispatcher::Instance(), first.get());
    second.reset();
    EXPECT_EQ(ThreadDispatcher::Instance(), nullptr);
    // The first dispatcher is still alive here, yet the third becomes the instance because the
    // second's end emptied the place.
    auto third = std::make_unique<ThreadDispatcher>();
    EXPECT_EQ(ThreadDispatcher::Instance(), third.get());
}

TEST(ThreadDispatcherTest, BackgroundWorkRunsOffTheMainThreadAndHandsBackToIt) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id workerId, backId;
    int withState = 0;
    ThreadDispatcher::RunAsync([&] {
        // Written before the hand-back is posted and read by the test only after that hand-back
        // has run.
        workerId = std::this_thread::get_id();
        ThreadDispatcher::RunOnMainThread([&] { backId = std::this_thread::get_id(); });
    });
    ThreadDispatcher::RunAsync(
        [&](const std::any& state) {
            // Copied out of the state because the posted action runs later, when the reference may
            // no longer be valid.
            const int n = std::any_cast<int>(state);
            ThreadDispatcher::RunOnMainThread([&withState, n] { withState = n; });
        },
        std::any(42));
    ASSERT_TRUE(DrainUntil([&] { return backId != std::thread::id{} && withState != 0; }));
    EXPECT_NE(workerId, mainId);
    EXPECT_EQ(backId, mainId);
    EXPECT_EQ(withState, 42);
}

TEST(ThreadPoolTest, AThrowingItemLeavesTheWorkersRunningAndShutdownJoins) {
    Engine::ThreadPool pool(1);
    EXPECT_FALSE(pool.Running());  // no thread until the first item
    std::atomic<int> after{0};
    // Capture starts before the first post, as the worker may report the exception at once.
    testing::internal::CaptureStderr();
    pool.Post([] { throw std::runtime_error("broken item"); });
    pool.Post([&] { after = 1; });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (after == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    pool.Shutdown();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(after, 1);
    EXPECT_NE(err.find("broken item"), std::string::npos) << err;
    EXPECT_FALSE(pool.Running());
}

}  // namespace
