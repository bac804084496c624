/*
 * Checks that a SerialExecutor runs its actions one at a time and in order on the threads of a
 * ThreadPool, and that the pool itself runs its posted jobs. Actions leave their results in locals
 * captured by reference, so a test reads them only after WaitIdle or after the pool's destructor
 * has joined its workers. Exceptions thrown by actions and jobs are expected in the log, not in
 * the caller.
 */
#include "engine/SerialExecutor.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(SerialExecutorTest, RunsActionsInQueueOrderOneAtATime) {
    Engine::ThreadPool pool(4);
    Engine::SerialExecutor executor(pool);
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 200; ++i) {
        // i is copied because the loop may have moved on by the time the action runs.
        executor.Execute([&, i] {
            // fetch_add returns the value before the addition, so anything but 0 means another
            // action is still inside.
            if (running.fetch_add(1) != 0) {
                overlapped = true;
            }
            // No lock guards the vector; running one action at a time is what makes this push
            // valid.
            order.push_back(i);
            running.fetch_sub(1);
        });
    }
    executor.WaitIdle();
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[i], i);
    }
    EXPECT_FALSE(overlapped);
}

TEST(SerialExecutorTest, NeverRunsOnTheCallersThread) {
    Engine::ThreadPool pool(2);
    Engine::SerialExecutor executor(pool);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    for (int i = 0; i < 10; ++i) {
        executor.Execute([&] { seen.push_back(std::this_thread::get_id()); });
    }
    executor.WaitIdle();
    ASSERT_EQ(seen.size(), 10u);
    for (auto id : seen) {
        EXPECT_NE(id, caller);
    }
}

TEST(SerialExecutorTest, FailingActionDoesNotStopTheNext) {
    Engine::LogCapture log;
    Engine::ThreadPool pool(2);
    Engine::SerialExecutor executor(pool);
    std::vector<int> ran;
    executor.Execute([&] { ran.push_back(1); });
    executor.Execute([] { throw std::runtime_error("path search broke"); });
    executor.Execute([&] { ran.push_back(3); });
    executor.WaitIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("path search broke"));
}

TEST(SerialExecutorTest, ActionsQueuedBeforeTheExecutorGoesAwayStillRun) {
    std::atomic<int> count{0};
    {
        Engine::ThreadPool pool(2);
        {
            // Declared inside the pool's scope so that it is destroyed first, possibly with
            // actions still waiting.
            Engine::SerialExecutor executor(pool);
            for (int i = 0; i < 50; ++i) {
                executor.Execute([&] { count.fetch_add(1); });
            }
        }
        // The pool's destructor runs what was queued before it joins.
    }
    EXPECT_EQ(count.load(), 50);
}

TEST(SerialExecutorTest, ExecuteFromSeveralThreadsKeepsEachThreadsOrder) {
    Engine::ThreadPool pool(3);
    Engine::SerialExecutor executor(pool);
    std::mutex mutex;
    std::vector<int> seen[2];
    std::vector<std::thread> callers;
    std::atomic<bool> overlapped{false};
    std::atomic<int> running{0};
    for (int t = 0; t < 2; ++t) {
        callers.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                std::lock_guard lock(mutex);
                // The lock is held only while queueing. Actions of the two threads may interleave,
                // so the order is checked per t.
                executor.Execute([&, t, i] {
                    if (running.fetch_add(1) != 0) {
                        overlapped = true;
                    }
                    seen[t].push_back(i);
                    running.fetch_sub(1);
                });
            }
        });
    }
    for (auto& c : callers) {
        c.join();
    }
    executor.WaitIdle();
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(seen[t].size(), 100u);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(seen[t][i], i);
        }
    }
    EXPECT_FALSE(overlapped);
}

TEST(SerialExecutorTest, ThreadPoolRunsEveryJobOnItsWorkers) {
    std::atomic<int> count{0};
    std::atomic<int> onWorker{0};
    {
        Engine::ThreadPool pool(3);
        EXPECT_EQ(pool.ThreadCount(), 3u);
        EXPECT_FALSE(pool.IsWorkerThread());
        for (int i = 0; i < 100; ++i) {
            pool.Post([&] {
                count.fetch_add(1);
                if (pool.IsWorkerThread()) {
                    onWorker.fetch_add(1);
                }
            });
        }
    }
    // Read after the block, since leaving it destroys the pool, which finishes the queued jobs and
    // joins.
    EXPECT_EQ(count.load(), 100);
    EXPECT_EQ(onWorker.load(), 100);
}

TEST(SerialExecutorTest, ThreadPoolSurvivesAFailingJob) {
    Engine::LogCapture log;
    std::atomic<int> count{0};
    {
        // With a single worker, the second job can run only if the pool carries on after the
        // exception from the first.
        Engine::ThreadPool pool(1);
        pool.Post([] { throw std::runtime_error("job broke"); });
        pool.Post([&] { count.fetch_add(1); });
    }
    EXPECT_EQ(count.load(), 1);
    EXPECT_TRUE(log.Contains("job broke"));
}

} // namespace
