/*
 * Exercises cancellation sources, their tokens and the delays that listen to them. A source is
 * cancelled by hand, by its own time-out or through a linked parent, and the reason travels with
 * the exception so that an awaiting coroutine can tell a time-out from a caller's wish. Time moves
 * only when a test calls Frame, which makes the expected moments exact. The timer count taken by
 * the fixture serves to show that a finished or cancelled wait leaves no timer behind.
 */
#include "engine/Cancellation.h"
#include "engine/Task.h"
#include "engine/Time.h"

#include "support/TaskFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::CancelReason;
using Engine::Task;
namespace Tasks = Engine::Tasks;

using TaskCancellationTest = TestSupport::TaskFixture;

// What a caller sees of an awaited operation: done, cancelled by the caller, or timed out.
enum class Outcome { Pending, Done, Canceled, TimedOut };

// Turns the end of an operation into a value the test can compare. The cancellation is caught
// here, so the returned task itself completes successfully. The outcome is held by reference and
// must outlive the task.
Task<> Watch(Task<> operation, Outcome& outcome) {
    try {
        co_await operation;
        outcome = Outcome::Done;
    } catch (const Engine::OperationCanceled& e) {
        outcome = e.IsTimeout() ? Outcome::TimedOut : Outcome::Canceled;
    }
}

TEST_F(TaskCancellationTest, DefaultTokenIsNeverCanceled) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_EQ(none.Reason(), CancelReason::None);
}

TEST_F(TaskCancellationTest, CancelRunsCallbacksOnceAndThrowsWithTheReason) {
    CancellationTokenSource source;
    int calls = 0;
    // The registration is kept in a variable because its destruction removes the callback.
    auto registration = source.Token().Register([&] { ++calls; });
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source.Reason(), CancelReason::Canceled);
    try {
        source.Token().ThrowIfCancellationRequested();
        FAIL() << "no throw";
    } catch (const Engine::OperationCanceled& e) {
        EXPECT_FALSE(e.IsTimeout());
    }
    // Registering on a cancelled token calls back at once.
    int late = 0;
    auto lateRegistration = source.Token().Register([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(TaskCancellationTest, DisposedRegistrationIsNotCalled) {
    CancellationTokenSource source;
    int calls = 0;
    {
        auto registration = source.Token().Register([&] { ++calls; });
    }
    // The registration went out of scope above, so cancelling finds no callback to run.
    source.Cancel();
    EXPECT_EQ(calls, 0);
}

TEST_F(TaskCancellationTest, KindsOfCancellationAreToldApart) {
    struct Case {
        const char* name;
        bool callerCancels;
        double timeout;
        double runFor;
        Outcome expected;
    };
    // The watched delay lasts 1.0. In the first case it ends on the fourth frame of 0.25, before
    // the time-out of 2.0; in the third the time-out of 0.5 strikes on the second frame. The
    // second case runs no frame at all, so the caller's cancellation has to arrive at once.
    const Case cases[] = {
        {"finishes in time", false, 2.0, 1.5, Outcome::Done},
        {"caller cancels", true, 2.0, 0.0, Outcome::Canceled},
        {"times out", false, 0.5, 1.5, Outcome::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource caller;
        // The time-out is set on a linked source, because setting it on the caller's source would
        // cancel everything else that uses the caller's token.
        CancellationTokenSource linked = CancellationTokenSource::CreateLinked(caller.Token());
        linked.CancelAfter(c.timeout);
        Outcome outcome = Outcome::Pending;
        Task<> watch = Watch(Tasks::DelayRealtime(1.0, linked.Token()), outcome);
        if (c.callerCancels) {
            caller.Cancel();
        }
        for (double t = 0.0; t < c.runFor; t += 0.25) {
            Frame(0.25);
        }
        EXPECT_EQ(outcome, c.expected);
        // A time-out cancels the linked source only; the caller's token stays untouched.
        EXPECT_EQ(caller.IsCancellationRequested(), c.callerCancels);
        // The first case stops at 1.5 with its time-out of 2.0 still ahead, so the source is
        // disposed of before the next round.
        linked.Dispose();
    }
}

TEST_F(TaskCancellationTest, CancelAfterRunsInRealTimeAtTimeScaleZero) {
    Engine::Time::SetTimeScale(0.0f);
    CancellationTokenSource source;
    source.CancelAfter(0.5);
    Outcome outcome = Outcome::Pending;
    // At time scale zero this scaled delay would never end by itself. Only the time-out, which
    // counts real time, can finish it, on the second frame of 0.25.
    Task<> watch = Watch(Tasks::Delay(1.0, source.Token()), outcome);
    Frame(0.25);
    EXPECT_EQ(outcome, Outcome::Pending);
    Frame(0.25);
    EXPECT_EQ(outcome, Outcome::TimedOut);
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
}

TEST_F(TaskCancellationTest, LaterCancelAfterReplacesTheEarlier) {
    CancellationTokenSource source;
    source.CancelAfter(0.25);
    source.CancelAfter(1.0);
    // Passes the earlier limit of 0.25 but not the later one of 1.0, so a time-out left over from
    // the first call would show here.
    Frame(0.5);
    EXPECT_FALSE(source.IsCancellationRequested());
    Frame(0.5);
    EXPECT_EQ(source.Reason(), CancelReason::TimedOut);
}

TEST_F(TaskCancellationTest, CancelAfterZeroTimesOutAtOnce) {
    CancellationTokenSource source;
    source.CancelAfter(10.0);
    // Needs no frame to take effect, and it also removes the timer of the earlier ten seconds, as
    // the timer count shows.
    source.CancelAfter(0.0);
    EXPECT_EQ(source.Reason(), CancelReason::TimedOut);
    EXPECT_EQ(Tasks::PendingTimers(), _timersBefore);
}

TEST_F(TaskCancellationTest, LinkedSourceTakesOverTheParentsReason) {
    CancellationTokenSource outer;
    outer.CancelAfter(0.25);
    // A token that can never be cancelled is accepted in the list and adds nothing. The inner
    // source has no time-out of its own; TimedOut comes from its parent.
    CancellationTokenSource inner = CancellationTokenSource::CreateLinked({outer.Token(), CancellationToken::None()});
    Frame(0.25);
    EXPECT_EQ(inner.Reason(), CancelReason::TimedOut);

    CancellationTokenSource canceled;
    canceled.Cancel();
    // Linking to a parent that is already cancelled gives a source that starts out cancelled with
    // the same reason.
    CancellationTokenSource afterwards = CancellationTokenSource::CreateLinked(canceled.Token());
    EXPECT_EQ(afterwards.Reason(), CancelReason::Canceled);
}

TEST_F(TaskCancellationTest, DelayOnACanceledTokenIsCanceledAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    Task<> delay = Tasks::Delay(1.0, source.Token());
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(Tasks::PendingTimers(), _timersBefore);
}

TEST_F(TaskCancellationTest, CanceledDelayRemovesItsTimer) {
    CancellationTokenSource source;
    Task<> delay = Tasks::Delay(100.0, source.Token());
    EXPECT_EQ(Tasks::PendingTimers(), _timersBefore + 1);
    // The timer has to go now, not when its 100 seconds are over.
    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(Tasks::PendingTimers(), _timersBefore);
}

TEST_F(TaskCancellationTest, CompletedDelayLetsGoOfTheToken) {
    CancellationTokenSource source;
    Task<> delay = Tasks::Delay(0.25, source.Token());
    Frame(0.25);
    ASSERT_TRUE(delay.IsCompletedSuccessfully());
    // The task has already ended, and a late cancellation must not change its result.
    source.Cancel();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(TaskCancellationTest, CancelFromAnotherThreadResumesOnTheMainThread) {
    CancellationTokenSource source;
    Outcome outcome = Outcome::Pending;
    std::thread::id resumedOn;
    // The lambda is kept in a variable because its coroutine reaches the captures through the
    // lambda object, which therefore has to live until the coroutine ends.
    auto watch = [&]() -> Task<> {
        try {
            co_await Tasks::Delay(100.0, source.Token());
        } catch (const Engine::OperationCanceled&) {
            outcome = Outcome::Canceled;
        }
        resumedOn = std::this_thread::get_id();
    };
    Task<> task = watch();
    std::thread canceler([&] { source.Cancel(); });
    canceler.join();
    // The other thread has finished cancelling, yet the coroutine has not moved: its continuation
    // waits in the dispatcher queue until the main thread drains it.
    EXPECT_EQ(outcome, Outcome::Pending);
    Engine::Dispatcher::Drain();
    EXPECT_EQ(outcome, Outcome::Canceled);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskCancellationTest, ConcurrentCancelsRunEachCallbackOnce) {
    CancellationTokenSource source;
    // Atomic because the callbacks can run on whichever of the four threads cancels first.
    std::atomic<int> calls{0};
    std::vector<Engine::CancellationRegistration> registrations;
    for (int i = 0; i < 20; ++i) {
        registrations.push_back(source.Token().Register([&] { calls.fetch_add(1); }));
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] { source.Cancel(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    // Twenty callbacks and four cancels would give 80 if each cancel ran them; only one of the
    // cancels may do so.
    EXPECT_EQ(calls.load(), 20);
}

} // namespace
