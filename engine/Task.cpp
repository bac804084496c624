#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/ThreadPool.h"

#include <string>

namespace Engine {
namespace Detail {
namespace {

void RunContinuation(std::function<void()>& continuation) {
    try {
        continuation();
    } catch (const std::exception& e) {
        Log::Exception(e, "[Tasks] Continuation failed:");
    } catch (...) {
        Log::Error("[Tasks] Continuation failed with an unknown exception");
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

TaskStateBase::~TaskStateBase() {
    if (Status() == TaskStatus::Faulted && !_observed.load(std::memory_order_relaxed)) {
        Log::Error("[Tasks] Unobserved task failure: " + Describe(_error));
    }
}

bool TaskStateBase::AddContinuation(std::function<void()>& continuation) {
    std::lock_guard lock(_mutex);
    if (Status() != TaskStatus::Pending) {
        return false;
    }
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> continuation) {
    if (AddContinuation(continuation)) {
        return;
    }
    if (Dispatcher::IsMainThread()) {
        RunContinuation(continuation);
    } else {
        Dispatcher::Post(std::move(continuation));
    }
}

bool TaskStateBase::Claim() {
    std::lock_guard lock(_mutex);
    if (_claimed) {
        return false;
    }
    _claimed = true;
    return true;
}

void TaskStateBase::Publish(TaskStatus status) {
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(_mutex);
        _status.store(status, std::memory_order_release);
        continuations.swap(_continuations);
    }
    if (continuations.empty()) {
        return;
    }
    if (Dispatcher::IsMainThread()) {
        for (auto& continuation : continuations) {
            RunContinuation(continuation);
        }
    } else {
        for (auto& continuation : continuations) {
            Dispatcher::Post(std::move(continuation));
        }
    }
}

bool TaskStateBase::TryFail(std::exception_ptr error) {
    if (!error) {
        error = std::make_exception_ptr(std::logic_error("Task failed without an exception"));
    }
    TaskStatus status = TaskStatus::Faulted;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        status = TaskStatus::Canceled;
    } catch (...) {
    }
    if (!Claim()) {
        return false;
    }
    _error = std::move(error);
    Publish(status);
    return true;
}

bool TaskStateBase::TryCancel(CancelReason reason) {
    if (!Claim()) {
        return false;
    }
    _error = std::make_exception_ptr(OperationCanceled(reason == CancelReason::None ? CancelReason::Canceled : reason));
    Publish(TaskStatus::Canceled);
    return true;
}

std::exception_ptr TaskStateBase::Exception() {
    if (!IsCompleted()) {
        return nullptr;
    }
    MarkObserved();
    return _error;
}

void TaskStateBase::ThrowIfFailed() {
    if (std::exception_ptr error = Exception()) {
        std::rethrow_exception(error);
    }
}

void LogForgottenFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e, "[Tasks] Forgotten task failed:");
    } catch (...) {
        Log::Error("[Tasks] Forgotten task failed with an unknown exception");
    }
}

} // namespace Detail

namespace Tasks {
namespace {

// Shared by a delay's timer and its cancellation callback; whichever comes first completes it.
struct DelayShared {
    CompletionSource<void> source;
    std::mutex mutex;
    uint64_t timer = 0;
    bool canceled = false;
    CancellationRegistration registration;
};

Task<void> DelayOn(TimeKind kind, double seconds, const CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        return FromCanceled(token.Reason());
    }
    auto shared = std::make_shared<DelayShared>();
    Task<void> task = shared->source.GetTask();
    std::weak_ptr<DelayShared> weak = shared;
    // Registered first and without the lock: on a token cancelled meanwhile it runs at once.
    CancellationRegistration registration = token.RegisterWithReason([weak](CancelReason reason) {
        if (auto s = weak.lock()) {
            s->source.TrySetCanceled(reason);
            uint64_t timer;
            {
                std::lock_guard inner(s->mutex);
                timer = s->timer;
                s->canceled = true;
            }
            RemoveTimer(timer);
        }
    });
    std::lock_guard lock(shared->mutex);
    if (!shared->canceled) {
        shared->timer = AddTimer(kind, seconds, [shared] {
            shared->source.TrySetResult();
            std::lock_guard inner(shared->mutex);
            shared->registration.Dispose();
        });
        shared->registration = std::move(registration);
    }
    return task;
}

} // namespace

Task<void> CompletedTask() {
    CompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

Task<void> Delay(double seconds, CancellationToken token) {
    if (!(seconds > 0.0) && !token.IsCancellationRequested()) {
        return CompletedTask();
    }
    return DelayOn(TimeKind::Scaled, seconds, token);
}

Task<void> DelayRealtime(double seconds, CancellationToken token) {
    if (!(seconds > 0.0) && !token.IsCancellationRequested()) {
        return CompletedTask();
    }
    return DelayOn(TimeKind::Realtime, seconds, token);
}

Task<void> NextFrame(CancellationToken token) { return DelayOn(TimeKind::Realtime, 0.0, token); }

void ThreadPoolAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    ThreadPool::Shared().Post([handle] { handle.resume(); });
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Dispatcher::Post([handle] { handle.resume(); });
}

} // namespace Tasks
} // namespace Engine
