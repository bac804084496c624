/*
 * Tests coroutine tasks together with the timers, dispatcher and thread pool they run on. A task
 * starts running when it is called and stops at its first unfinished wait. If the awaited task
 * completes on the main thread, the awaiter goes on there and then; if it completes elsewhere, the
 * continuation is queued and runs when the main thread drains the dispatcher. Because of this,
 * tests read plain variables written by continuations without locks. Delays move only with Frame
 * or Tick, and failures that nobody looked at end up in the log.
 */
#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/ThreadPool.h"
#include "engine/Time.h"

#include "support/TaskFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::CancellationTokenSource;
using Engine::CompletionSource;
using Engine::Task;
using Engine::TaskStatus;
namespace Tasks = Engine::Tasks;

class TaskTest : public TestSupport::TaskFixture {
protected:
    // Keeps draining the dispatcher on the calling thread until the task ends. The limit of 10.0
    // turns a task that never completes into a failed check instead of a hanging test run.
    bool RunUntilDone(const Task<>& task) {
        return Engine::Dispatcher::RunUntil([&] { return task.IsCompleted(); }, 10.0);
    }
};

// Takes the task by value, so the coroutine holds its own handle for as long as it is suspended.
Task<int> Twice(Task<int> input) {
    int n = co_await input;
    co_return n * 2;
}

// The name is used again after the wait, so it is taken by value and lives in the coroutine. The
// log is only referenced and must outlive the task.
Task<> Record(std::vector<std::string>& log, Task<> wait, std::string name) {
    log.push_back(name + " start");
    co_await wait;
    log.push_back(name + " end");
}

// The wait comes first so that the exception is thrown on a later frame, after the caller already
// holds the task.
Task<int> Fails() {
    co_await Tasks::NextFrame();
    throw std::runtime_error("no identity");
}

TEST_F(TaskTest, CoroutineRunsAtOnceUpToItsFirstWait) {
    std::vector<std::string> log;
    CompletionSource<> gate;
    // The text "a start" is logged inside this call; nothing else has to start the coroutine.
    Task<> task = Record(log, gate.GetTask(), "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    EXPECT_FALSE(task.IsCompleted());
    gate.TrySetResult();
    // Completed on the main thread: the awaiter resumes there and then.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitPassesValuesAndCompletedTasksDoNotSuspend) {
    // The input is already complete, so the coroutine runs to its end within the call and 21
    // becomes 42 without a frame or a drain.
    Task<int> doubled = Twice(Tasks::FromResult(21));
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
    CompletionSource<int> later;
    Task<int> pending = Twice(later.GetTask());
    // Asking an unfinished task for its result throws at once; it does not block until there is
    // one.
    EXPECT_THROW(pending.Result(), std::logic_error);
    later.TrySetResult(5);
    EXPECT_EQ(pending.Result(), 10);
}

TEST_F(TaskTest, FailurePropagatesThroughAwait) {
    Task<int> doubled = Twice(Fails());
    // The frame wakes Fails, which throws. The exception comes out of the co_await in Twice, skips
    // the doubling and leaves that task faulted as well.
    Frame(0.1);
    ASSERT_TRUE(doubled.IsFaulted());
    EXPECT_THROW(doubled.Result(), std::runtime_error);
}

TEST_F(TaskTest, ReadyMadeTasksCarryTheirOutcome) {
    EXPECT_NO_THROW(Tasks::CompletedTask().Result());
    EXPECT_EQ(Tasks::FromResult(std::string("x")).Result(), "x");
    Task<int> failed = Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The reason given here is carried by the exception that Result throws, so a ready-made
    // time-out looks like a real one.
    Task<> canceled = Tasks::FromCanceled(Engine::CancelReason::TimedOut);
    EXPECT_TRUE(canceled.IsCanceled());
    try {
        canceled.Result();
        FAIL() << "no throw";
    } catch (const Engine::OperationCanceled& e) {
        EXPECT_TRUE(e.IsTimeout());
    }
    // A default-made handle stands for no operation. It never counts as completed, so a loop that
    // polls it for completion would not end.
    Task<> none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsCompleted());
    EXPECT_THROW(none.Result(), std::logic_error);
}

TEST_F(TaskTest, CompletionSourceIgnoresLateAndSecondSets) {
    CompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    EXPECT_TRUE(source.TrySetResult("first"));
    // The first set decides. Later ones of any kind return false and leave the stored result
    // alone, which lets competing producers try without checking first.
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(task.Result(), "first");

    CompletionSource<int> canceled;
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_FALSE(canceled.TrySetResult(1));
    EXPECT_TRUE(canceled.GetTask().IsCanceled());
}

TEST_F(TaskTest, ScaledDelayCountsFramesAndFreezesAtTimeScaleZero) {
    Task<> scaled = Tasks::Delay(1.0);
    Task<> real = Tasks::DelayRealtime(1.0);
    Frame(0.25);
    Frame(0.25);
    // Both delays are at 0.5 here. The four frozen frames add 1.0 to the real one, which ends, and
    // nothing to the scaled one. Back at scale 1, two more frames take the scaled one to 0.75 and
    // then 1.0.
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
    }
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    Engine::Time::SetTimeScale(1.0f);
    Frame(0.25);
    EXPECT_FALSE(scaled.IsCompleted());
    Frame(0.25);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, ScaledDelayFollowsTheTimeScale) {
    Engine::Time::SetTimeScale(2.0f);
    Task<> scaled = Tasks::Delay(1.0);
    // At scale 2 a frame of 0.25 counts as 0.5, so the delay of 1.0 needs two frames instead of
    // four.
    Frame(0.25);
    EXPECT_FALSE(scaled.IsCompleted());
    Frame(0.25);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, ZeroDelayIsDoneAtOnceAndNextFrameWaitsAFrame) {
    EXPECT_TRUE(Tasks::Delay(0.0).IsCompleted());
    EXPECT_TRUE(Tasks::DelayRealtime(-1.0).IsCompleted());
    // NaN is neither below, equal to nor above zero, so a check for "zero or less" alone would let
    // it through as a delay that never ends.
    EXPECT_TRUE(Tasks::Delay(std::nan("")).IsCompleted());
    Task<> next = Tasks::NextFrame();
    // A tick without a new frame must not release the waiter. Frame(0.0) does, since it is the
    // frame that counts and not the time it took.
    Tasks::Tick();
    EXPECT_FALSE(next.IsCompleted());
    Frame(0.0);
    EXPECT_TRUE(next.IsCompleted());
}

TEST_F(TaskTest, DelayWaitsAtLeastOneFrameAfterItStarts) {
    Frame(0.1);
    Task<> delay = Tasks::Delay(0.05);
    // The current frame lasted 0.1, longer than the delay of 0.05. Counting that past frame would
    // finish the delay in the frame that started it.
    Tasks::Tick();
    EXPECT_FALSE(delay.IsCompleted());
    Frame(0.1);
    EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToComplete) {
    CompletionSource<> ready;
    // The result is the position of the task in the list, here 0 for the completion source and 1
    // for the delay that acts as a time-out.
    Task<size_t> any = Tasks::WhenAny(std::vector<Task<>>{ready.GetTask(), Tasks::Delay(5.0)});
    Frame(0.3);
    EXPECT_FALSE(any.IsCompleted());
    ready.TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 0u);

    CompletionSource<> never;
    Task<size_t> timeout = Tasks::WhenAny(std::vector<Task<>>{never.GetTask(), Tasks::Delay(0.5)});
    Frame(0.3);
    // Two frames of 0.3 make 0.6, which passes the delay of 0.5 while the other task is still
    // open.
    Frame(0.3);
    ASSERT_TRUE(timeout.IsCompleted());
    EXPECT_EQ(timeout.Result(), 1u);
    // Let the first delay end so no timer is left behind.
    for (int i = 0; i < 20; ++i) {
        // Twenty frames of 0.3 cover 6.0, more than the whole delay of 5.0.
        Frame(0.3);
    }
    // Finishes the task that lost, so nothing stays waiting for it.
    never.TrySetCanceled();
}

TEST_F(TaskTest, WhenAnyOfCompletedTasksPicksTheLowestIndex) {
    CompletionSource<int> pending;
    // The tasks may have different result types. Positions 1 and 2 are both complete at the call,
    // and the lower one is chosen.
    Task<size_t> any = Tasks::WhenAny(pending.GetTask(), Tasks::FromResult(std::string("b")), Tasks::CompletedTask());
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    pending.TrySetResult(0);
    // No task in an empty list could ever complete, so the call throws instead of returning a task
    // that waits forever.
    EXPECT_THROW(Tasks::WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
}

TEST_F(TaskTest, WhenAnyCountsAFailureAsCompletion) {
    CompletionSource<> first;
    CompletionSource<int> second;
    Task<size_t> any = Tasks::WhenAny(first.GetTask(), second.GetTask());
    second.TrySetException(std::make_exception_ptr(std::runtime_error("down")));
    ASSERT_TRUE(any.IsCompleted());
    // The failure stays with the second task; the combined task succeeds and only says which one
    // ended. Whoever awaits it has to look at that task to learn how it ended.
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_TRUE(second.GetTask().IsFaulted());
    EXPECT_NE(second.GetTask().Exception(), nullptr);
    first.TrySetResult();
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheMainThreadAtDrain) {
    CompletionSource<int> source;
    std::thread::id resumedOn;
    int value = 0;
    auto waiter = [&](Task<int> t) -> Task<> {
        value = co_await t;
        resumedOn = std::this_thread::get_id();
    };
    Task<> task = waiter(source.GetTask());
    // The source is captured by copy. Copies refer to the same task, so completing this one
    // completes the task the waiter holds.
    std::thread producer([source] { source.TrySetResult(7); });
    producer.join();
    EXPECT_FALSE(task.IsCompleted());
    // Exactly one action was queued: the continuation of the waiter.
    EXPECT_EQ(Engine::Dispatcher::Drain(), 1u);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(value, 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, SwitchesToTheThreadPoolAndBack) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id onPool;
    std::thread::id back;
    bool poolFlag = false;
    auto work = [&]() -> Task<int> {
        // What follows runs on a worker until the next switch. The variables written there are
        // read by the test only after the task has completed on the main thread.
        co_await Tasks::SwitchToThreadPool();
        onPool = std::this_thread::get_id();
        poolFlag = Engine::ThreadPool::Shared().IsWorkerThread();
        co_await Tasks::SwitchToMainThread();
        back = std::this_thread::get_id();
        co_return 3;
    };
    Task<int> task = work();
    ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] { return task.IsCompleted(); }, 10.0));
    EXPECT_EQ(task.Result(), 3);
    EXPECT_NE(onPool, main);
    EXPECT_TRUE(poolFlag);
    EXPECT_EQ(back, main);
}

TEST_F(TaskTest, CoroutineEndingOnThePoolCompletesItsAwaitersOnTheMainThread) {
    // Ends on the pool without switching back, so it is the completion that must bring the waiter
    // to the main thread.
    auto background = []() -> Task<int> {
        co_await Tasks::SwitchToThreadPool();
        co_return 11;
    };
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<> {
        int n = co_await background();
        EXPECT_EQ(n, 11);
        resumedOn = std::this_thread::get_id();
    };
    Task<> task = waiter();
    ASSERT_TRUE(RunUntilDone(task));
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ForgottenFailureIsLogged) {
    Engine::LogCapture log;
    // No handle is left to ask for the result, so the log is the only place where the failure can
    // appear. The count of one shows it is not reported a second time as unobserved.
    Fails().Forget();
    Frame(0.1);
    EXPECT_EQ(log.Count("no identity"), 1u);
    EXPECT_TRUE(log.Contains("Forgotten task failed"));
}

TEST_F(TaskTest, UnobservedFailureIsLoggedWhenTheLastHandleGoes) {
    Engine::LogCapture log;
    {
        Task<int> task = Fails();
        Frame(0.1);
        // Asking whether the task failed does not count as seeing the failure; the message still
        // appears once the handle is gone.
        EXPECT_TRUE(task.IsFaulted());
    }
    EXPECT_TRUE(log.Contains("Unobserved task failure: no identity"));

    log.Clear();
    {
        Task<int> task = Fails();
        Frame(0.1);
        // Result throws the stored exception to the caller, which counts as observed, so dropping
        // the handle afterwards logs nothing.
        EXPECT_THROW(task.Result(), std::runtime_error);
    }
    EXPECT_FALSE(log.Contains("no identity"));
}

TEST_F(TaskTest, CanceledTaskIsNotAFailureAndIsNotLogged) {
    Engine::LogCapture log;
    {
        auto canceling = []() -> Task<> {
            co_await Tasks::NextFrame();
            // An OperationCanceled that leaves a coroutine marks its task as cancelled, not
            // faulted. Both ways of dropping such a task, letting the handle go and calling
            // Forget, must stay silent.
            throw Engine::OperationCanceled();
        };
        Task<> task = canceling();
        Frame(0.1);
        EXPECT_TRUE(task.IsCanceled());
        canceling().Forget();
        Frame(0.1);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TaskTest, RoutinesCanPollACompletedTask) {
    Task<> delay = Tasks::Delay(0.5);
    int frames = 0;
    // Five frames of 0.1 reach 0.5. The limit of 100 only ends the loop if the delay never
    // completes.
    while (!delay.IsCompleted() && frames < 100) {
        Frame(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
}

TEST_F(TaskTest, DispatcherRunsInOrderAndIsolatesFailures) {
    Engine::LogCapture log;
    std::vector<int> ran;
    Engine::Dispatcher::Post([&] { ran.push_back(1); });
    // The throwing action still counts as run, so the drain returns 3, and the action queued
    // behind it is not lost.
    Engine::Dispatcher::Post([] { throw std::runtime_error("bad action"); });
    Engine::Dispatcher::Post([&] {
        ran.push_back(3);
        Engine::Dispatcher::Post([&] { ran.push_back(4); });
    });
    EXPECT_EQ(Engine::Dispatcher::Pending(), 3u);
    EXPECT_EQ(Engine::Dispatcher::Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("bad action"));
    // Posted during a drain: runs at the next one.
    EXPECT_EQ(Engine::Dispatcher::Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST_F(TaskTest, DispatcherTakesPostsFromManyThreads) {
    // Needs no lock: the posting threads touch only the queue, and the actions that append here
    // run in the Drain on the main thread.
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ran, t] {
            for (int i = 0; i < 50; ++i) {
                // Packs thread and position into one number. Position 7 of thread 3 becomes 307;
                // dividing by 100 gives back the 3 and the remainder gives the 7. This works
                // because positions stay below 100.
                Engine::Dispatcher::Post([&ran, t, i] { ran.push_back(t * 100 + i); });
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    Engine::Dispatcher::Drain();
    ASSERT_EQ(ran.size(), 200u);
    // Each thread's posts keep their order.
    std::vector<int> last(4, -1);
    // The order between threads is open, so only positions of the same thread are compared.
    // Starting from -1 lets position 0 pass as the first.
    for (int v : ran) {
        EXPECT_GT(v % 100, last[v / 100]);
        last[v / 100] = v % 100;
    }
    EXPECT_TRUE(Engine::Dispatcher::IsMainThread());
}

TEST_F(TaskTest, ManyCompletionsRacingWithTheirAwaitersAllResumeOnTheMainThread) {
    constexpr int Count = 400;
    std::vector<CompletionSource<int>> sources(Count);
    // Holds the producers back until they are released together, so their completions overlap with
    // the loop that registers the awaiters.
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&, t] {
            while (!go.load(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
            // Each producer takes every fourth source: thread 1 completes 1, 5, 9 and so on up to
            // 397. No source is completed twice or left out.
            for (int i = t; i < Count; i += 4) {
                sources[static_cast<size_t>(i)].TrySetResult(i);
            }
        });
    }
    int sum = 0;
    bool offMain = false;
    auto consume = [&](Task<int> t) -> Task<> {
        // A plain int is enough because the additions happen on the main thread. The right side is
        // evaluated before sum is read, so what other consumers add during the wait is not
        // overwritten.
        sum += co_await t;
        offMain = offMain || !Engine::Dispatcher::IsMainThread();
    };
    std::vector<Task<>> consumers;
    go.store(true, std::memory_order_release);
    // Awaiters register while the producers complete: some find the task done, some wait.
    for (auto& source : sources) {
        consumers.push_back(consume(source.GetTask()));
    }
    for (auto& p : producers) {
        p.join();
    }
    // Joined producers do not mean finished consumers: continuations of tasks completed off the
    // main thread are still queued and need draining.
    ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] {
        for (const auto& c : consumers) {
            if (!c.IsCompleted()) {
                return false;
            }
        }
        return true;
    }, 10.0));
    // The sum of 0 to 399 is 400 * 399 / 2 = 79800; a lost or repeated completion would change it,
    // except for source 0, which the wait above covers.
    EXPECT_EQ(sum, Count * (Count - 1) / 2);
    EXPECT_FALSE(offMain);
}

TEST_F(TaskTest, TimersAddedOffTheMainThreadStartAtTheNextTick) {
    Frame(0.25);
    Task<> delay;
    std::thread other([&] { delay = Tasks::DelayRealtime(0.5); });
    // The join also makes the handle assigned by the other thread readable here.
    other.join();
    _clock->Advance(4.0);
    Tasks::Tick();
    // Started by this tick, so the four seconds before it do not count.
    EXPECT_FALSE(delay.IsCompleted());
    // The first 0.25 after the starting tick leaves the delay of 0.5 half done; the second one
    // ends it.
    Frame(0.25);
    EXPECT_FALSE(delay.IsCompleted());
    Frame(0.25);
    EXPECT_TRUE(delay.IsCompleted());
}

} // namespace
