/*
 * Hands work from other threads to the main thread through one mutex-guarded queue. Post appends
 * an action and wakes waiters; Drain takes the whole queue by swapping vectors and runs the
 * actions with the lock released, so an action may post again. RunUntil alternates draining with
 * sleeping on the condition variable that Post signals.
 */
#include "engine/Dispatcher.h"

#include "engine/Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct DispatcherState {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> queue;
    // Spare storage, empty of actions: Drain lends it to the queue and puts a cleared buffer back
    // afterwards.
    std::vector<std::function<void()>> running;
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};

// Never destroyed: pool threads may still post while the program exits.
DispatcherState& State() {
    static DispatcherState* state = new DispatcherState();
    return *state;
}

// Dynamic initialisation runs on the thread that starts the program, which is the main thread.
[[maybe_unused]] const bool g_mainThreadCaptured = (State(), true);

} // namespace

void Dispatcher::Post(std::function<void()> action) {
    if (!action) {
        return;
    }
    DispatcherState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.queue.push_back(std::move(action));
    }
    s.posted.notify_all();
}

size_t Dispatcher::Drain() {
    DispatcherState& s = State();
    // Both buffers keep their capacity, so a steady frame allocates nothing here.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(s.mutex);
        if (s.queue.empty()) {
            return 0;
        }
        // With 3 actions queued, the two swaps leave those 3 in batch and give the queue the
        // spare's empty storage.
        batch.swap(s.running);
        batch.swap(s.queue);
    }
    size_t count = batch.size();
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "[Dispatcher] Action failed:");
        } catch (...) {
            Log::Error("[Dispatcher] Action failed with an unknown exception");
        }
    }
    // Destroys the actions and their captures before the lock is taken again; a destructor that
    // posts would otherwise deadlock on the mutex.
    batch.clear();
    {
        std::lock_guard lock(s.mutex);
        if (s.running.capacity() < batch.capacity()) {
            s.running.swap(batch);
        }
    }
    return count;
}

size_t Dispatcher::Pending() {
    DispatcherState& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

bool Dispatcher::IsMainThread() { return State().mainThread.load(std::memory_order_acquire) == std::this_thread::get_id(); }

void Dispatcher::SetMainThread() { State().mainThread.store(std::this_thread::get_id(), std::memory_order_release); }

bool Dispatcher::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    DispatcherState& s = State();
    for (;;) {
        Drain();
        if (done()) {
            return true;
        }
        std::unique_lock lock(s.mutex);
        // Checking the queue under the lock Post uses means a post made since Drain is not slept
        // through. The second check sends an action that arrived right at the deadline round the
        // loop once more.
        if (s.queue.empty() && s.posted.wait_until(lock, deadline) == std::cv_status::timeout && s.queue.empty()) {
            // done() is the caller's code and may call Post or Pending, which take this mutex.
            lock.unlock();
            return done();
        }
    }
}

} // namespace Engine
