#include "engine/SerialExecutor.h"

#include "engine/Log.h"

#include <exception>

namespace Engine {

SerialExecutor::SerialExecutor(ThreadPool& pool) : _pool(pool), _state(std::make_shared<State>()) {}

void SerialExecutor::Execute(std::function<void()> action) {
    if (!action) {
        return;
    }
    bool start = false;
    {
        std::lock_guard lock(_state->mutex);
        _state->queue.push_back(std::move(action));
        if (!_state->running) {
            _state->running = true;
            start = true;
        }
    }
    if (start) {
        _pool.Post([state = _state] { Drain(state); });
    }
}

bool SerialExecutor::IsIdle() const {
    std::lock_guard lock(_state->mutex);
    return !_state->running;
}

void SerialExecutor::WaitIdle() const {
    std::unique_lock lock(_state->mutex);
    _state->idle.wait(lock, [this] { return !_state->running; });
}

void SerialExecutor::Drain(const std::shared_ptr<State>& state) {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(state->mutex);
            if (state->queue.empty()) {
                state->running = false;
                state->idle.notify_all();
                return;
            }
            action = std::move(state->queue.front());
            state->queue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "[SerialExecutor] Action failed:");
        } catch (...) {
            Log::Error("[SerialExecutor] Action failed with an unknown exception");
        }
    }
}

} // namespace Engine
