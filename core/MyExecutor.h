#pragma once
// The game's serial background executor: queued actions run one at a time, in order, off the main thread.

#include "engine/SerialExecutor.h"

#include <functional>

namespace Keldrin {

// An action reports its own completion (a flag its requester polls); one that throws is logged and
// the next still runs. Actions queued before the executor goes away still run.
class MyExecutor {
public:
    MyExecutor() = default;
    explicit MyExecutor(Engine::ThreadPool& pool) : _current(pool) {}

    void Execute(std::function<void()> action) { _current.Execute(std::move(action)); } // Queues after every earlier action; returns at once
    bool IsIdle() const { return _current.IsIdle(); }
    void WaitIdle() const { _current.WaitIdle(); }             // Blocks until everything queued so far has run (tests, shutdown)

private:
    Engine::SerialExecutor _current;
};

} // namespace Keldrin
