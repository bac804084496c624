#pragma once
// Runs actions one at a time on a thread pool, in the order they were queued.

#include "engine/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Engine {

// First in, first out; an action never runs on the thread that queued it, and one that throws
// (logged) does not stop the next. Actions queued before the executor is destroyed still run.
class SerialExecutor {
public:
    explicit SerialExecutor(ThreadPool& pool = ThreadPool::Shared());
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    void Execute(std::function<void()> action);            // Queues an action after every one queued before; returns at once
    bool IsIdle() const;                                   // True when nothing is queued or running
    void WaitIdle() const;                                 // Blocks until every action queued so far has run

private:
    // Shared with the pool job, so queued actions outlive the executor.
    struct State {
        mutable std::mutex mutex;
        mutable std::condition_variable idle;
        std::deque<std::function<void()>> queue;
        bool running = false;
    };

    static void Drain(const std::shared_ptr<State>& state);

    ThreadPool& _pool;
    std::shared_ptr<State> _state;
};

} // namespace Engine
