#pragma once
// Awaitable tasks on C++20 coroutines; every continuation runs on the main thread.
//
//   Engine::Task<int> LoadCount(Engine::CancellationToken token) {
//       co_await Engine::Tasks::Delay(0.5, token);         // scaled seconds, frozen at time scale 0
//       co_await Engine::Tasks::SwitchToThreadPool();      // the rest runs on a pool thread ...
//       int n = CountFiles();
//       co_await Engine::Tasks::SwitchToMainThread();      // ... and back on the main thread
//       co_return n;
//   }
//
// A coroutine returning Task<T> starts at once and runs up to its first wait. A coroutine that had to
// wait always resumes on the main thread (SwitchToThreadPool excepted): a task completed on the main
// thread resumes its awaiters there and then, one completed elsewhere posts them to the Dispatcher.
// Awaiting a task that has already completed does not suspend, so the coroutine stays where it is.
// The frame loop calls Dispatcher::Drain and Tasks::Tick once per frame; without them nothing resumes.
// A failure escaping the coroutine fails its task; OperationCanceled cancels it instead. A failure
// nobody looked at (co_await, Result, Exception, Forget) is logged when the last handle goes away.

#include "engine/Cancellation.h"
#include "engine/Dispatcher.h"
#include "engine/Timers.h"

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <typename T = void>
class Task;

namespace Detail {

// What a task's handles, its coroutine and its awaiters share; any thread.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return _status.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    // Registers a main-thread continuation; false (and the continuation left as it was) when already completed.
    bool AddContinuation(std::function<void()>& continuation);
    // Runs the continuation on the main thread once completed: now when completed and on the main thread.
    void OnCompleted(std::function<void()> continuation);
    bool TryFail(std::exception_ptr error);                // Fails or, for OperationCanceled, cancels
    bool TryCancel(CancelReason reason);
    std::exception_ptr Exception();                        // The failure or cancellation, marked as seen
    void ThrowIfFailed();                                  // Rethrows the failure or cancellation, marked as seen
    void MarkObserved() { _observed.store(true, std::memory_order_relaxed); }

protected:
    // Claims the right to complete; the winner stores its result and then calls Publish.
    bool Claim();
    void Publish(TaskStatus status);

private:
    std::mutex _mutex;
    std::atomic<TaskStatus> _status{TaskStatus::Pending};
    bool _claimed = false;
    std::atomic<bool> _observed{false};
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        if (!Claim()) {
            return false;
        }
        _value.emplace(std::move(value));
        Publish(TaskStatus::Succeeded);
        return true;
    }
    const T& Value() {
        ThrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        if (!Claim()) {
            return false;
        }
        Publish(TaskStatus::Succeeded);
        return true;
    }
    void Value() { ThrowIfFailed(); }
};

template <typename T>
class Promise;

// Completes the task only after the frame is gone, so the coroutine's locals are destroyed before
// any awaiter resumes.
template <typename T>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise<T>> handle) noexcept {
        Promise<T>& promise = handle.promise();
        std::shared_ptr<TaskState<T>> state = std::move(promise._state);
        std::exception_ptr error = std::move(promise._error);
        if constexpr (std::is_void_v<T>) {
            handle.destroy();
            error ? state->TryFail(error) : state->TrySetResult();
        } else {
            std::optional<T> value = std::move(promise._value);
            handle.destroy();
            error ? state->TryFail(error) : state->TrySetResult(std::move(*value));
        }
    }
    void await_resume() noexcept {}
};

template <typename T>
class PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

protected:
    friend struct FinalAwaiter<T>;
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::exception_ptr _error;
};

template <typename T>
class Promise final : public PromiseBase<T> {
public:
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

private:
    friend struct FinalAwaiter<T>;
    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    Task<void> get_return_object();
    void return_void() {}
};

template <typename T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        std::function<void()> resume = [handle] { handle.resume(); };
        return state->AddContinuation(resume);
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            state->Value();
        } else {
            return state->Value();
        }
    }
};

} // namespace Detail

// A handle to an operation that completes once: with a value, a failure or a cancellation.
// Copies share the operation. Awaiting a task again gives the same outcome again.
template <typename T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;                                      // No operation: IsValid is false
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); } // Finished in any way; routines poll this
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The value of a completed task; rethrows its failure (OperationCanceled when cancelled);
    // std::logic_error while pending, since the main thread must not block.
    decltype(auto) Result() const {
        RequireCompleted();
        return _state->Value();
    }
    std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; } // The failure or cancellation, or none
    // Calls back on the main thread when the task completes (now, when it has and this is the main thread).
    void OnCompleted(std::function<void()> callback) const {
        if (_state) {
            _state->OnCompleted(std::move(callback));
        }
    }
    void Forget() const;                                   // Lets the task run on its own; a failure is logged

    Detail::TaskAwaiter<T> operator co_await() const {
        if (!_state) {
            throw std::logic_error("Awaited a Task that holds no operation");
        }
        return {_state};
    }

private:
    void RequireCompleted() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task result read before the task completed");
        }
    }

    std::shared_ptr<Detail::TaskState<T>> _state;
};

// The producer side of a Task: the first set wins, a later or second set does nothing and returns false.
// Copies share the task; any thread.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<Detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) const { return _state->TrySetResult(std::move(value)); }
    template <typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult() const { return _state->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) const { return _state->TryFail(std::move(error)); }
    bool TrySetCanceled(CancelReason reason = CancelReason::Canceled) const { return _state->TryCancel(reason); }
    bool IsCompleted() const { return _state->IsCompleted(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

namespace Detail {

template <typename T>
Task<T> Promise<T>::get_return_object() { return Task<T>(this->_state); }
inline Task<void> Promise<void>::get_return_object() { return Task<void>(this->_state); }

void LogForgottenFailure(std::exception_ptr error);

} // namespace Detail

template <typename T>
void Task<T>::Forget() const {
    if (!_state) {
        return;
    }
    _state->MarkObserved();
    std::weak_ptr<Detail::TaskState<T>> weak = _state;
    _state->OnCompleted([weak] {
        if (auto state = weak.lock()) {
            if (state->Status() == TaskStatus::Faulted) {
                Detail::LogForgottenFailure(state->Exception());
            }
        }
    });
}

namespace Tasks {

Task<void> CompletedTask();                                // A task that has succeeded
template <typename T>
Task<T> FromResult(T value) {                              // A task that has succeeded with the value
    CompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}
template <typename T = void>
Task<T> FromException(std::exception_ptr error) {          // A task that has failed
    CompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}
template <typename T = void>
Task<T> FromCanceled(CancelReason reason = CancelReason::Canceled) { // A task that has been cancelled
    CompletionSource<T> source;
    source.TrySetCanceled(reason);
    return source.GetTask();
}

// Completes after `seconds` of scaled time (standing still at time scale 0), counted by Tick in
// later frames; cancelled with the token's reason. Zero, less or NaN completes at once.
Task<void> Delay(double seconds, CancellationToken token = {});
// The same in real time, which runs on at time scale 0.
Task<void> DelayRealtime(double seconds, CancellationToken token = {});
Task<void> NextFrame(CancellationToken token = {});        // Completes at the next frame's Tick

// Completes with the index of the first task to complete (in any way: look at that task for its
// outcome); the others run on. Tasks already completed: the lowest index wins. Empty: std::invalid_argument.
template <typename T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            return FromResult(i);
        }
    }
    CompletionSource<size_t> winner;
    for (size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].OnCompleted([winner, i] { winner.TrySetResult(i); });
    }
    return winner.GetTask();
}
template <typename... T>
Task<size_t> WhenAny(const Task<T>&... tasks) {            // The same for tasks of different types, by argument index
    static_assert(sizeof...(T) > 0, "WhenAny needs at least one task");
    const bool completed[] = {tasks.IsCompleted()...};
    for (size_t i = 0; i < sizeof...(T); ++i) {
        if (completed[i]) {
            return FromResult(i);
        }
    }
    CompletionSource<size_t> winner;
    size_t index = 0;
    ((tasks.OnCompleted([winner, i = index] { winner.TrySetResult(i); }), ++index), ...);
    return winner.GetTask();
}

// co_await SwitchToThreadPool(): the coroutine goes on on a thread of ThreadPool::Shared.
struct ThreadPoolAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
inline ThreadPoolAwaiter SwitchToThreadPool() { return {}; }

// co_await SwitchToMainThread(): the coroutine goes on on the main thread (at once if it is there,
// else at the next Dispatcher::Drain).
struct MainThreadAwaiter {
    bool await_ready() const noexcept { return Dispatcher::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
inline MainThreadAwaiter SwitchToMainThread() { return {}; }

} // namespace Tasks
} // namespace Engine
