/*
 * Queues closures on an executor and uses WaitIdle as the point after which their results may be
 * checked.
 */
#include "core/MyExecutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MyExecutorTest, RunsQueuedActionsInOrderOffTheCallingThread) {
    // With several pool threads, order still has no lock: the pushes rely on the executor running
    // one action at a time.
    Engine::ThreadPool pool(3);
    Keldrin::MyExecutor executor(pool);
    std::vector<int> order;
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 100; ++i) {
        executor.Execute([&, i] {
            onCaller = onCaller || std::this_thread::get_id() == caller;
            // Action 50 throws before its push, so 99 entries remain and 49 is followed by 51.
            if (i == 50) {
                throw std::runtime_error("search failed");
            }
            order.push_back(i);
        });
    }
    executor.WaitIdle();
    EXPECT_FALSE(onCaller);
    ASSERT_EQ(order.size(), 99u);
    for (size_t k = 1; k < order.size(); ++k) {
        EXPECT_LT(order[k - 1], order[k]);
    }
}

TEST(MyExecutorTest, RequesterPollsACompletionFlag) {
    Keldrin::MyExecutor executor;
    std::atomic<bool> done{false};
    int path = 0;
    executor.Execute([&] {
        path = 42;
        // Stored after path is written; the release pairs with the acquire load below, making 42
        // visible to whoever sees true.
        done.store(true, std::memory_order_release);
    });
    executor.WaitIdle();
    ASSERT_TRUE(done.load(std::memory_order_acquire));
    EXPECT_EQ(path, 42);
}

} // namespace
