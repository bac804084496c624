/*
 * Runs posted jobs on a fixed set of threads that share one queue. Post pushes a job under the
 * mutex and wakes one worker; the workers loop in Work, taking the oldest job and running it with
 * the lock released. The destructor raises the stop flag, and the workers drain the queue before
 * they are joined.
 */
#include "engine/ThreadPool.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {

thread_local const ThreadPool* t_currentPool = nullptr;

} // namespace

ThreadPool::ThreadPool(size_t threadCount) {
    threadCount = std::max<size_t>(1, threadCount);
    _workers.reserve(threadCount);
    for (size_t i = 0; i < threadCount; ++i) {
        _workers.emplace_back([this] { Work(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

void ThreadPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool ThreadPool::IsWorkerThread() const { return t_currentPool == this; }

ThreadPool& ThreadPool::Shared() {
    // Never destroyed: jobs still queued at exit must not meet a half-destroyed pool.
    static ThreadPool* pool = new ThreadPool(std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 4));
    return *pool;
}

void ThreadPool::Work() {
    t_currentPool = this;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // An exception that left a thread's function would terminate the process, so a failed job
        // is logged and the worker goes on to the next one.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Exception(e, "[ThreadPool] Job failed:");
        } catch (...) {
            Log::Error("[ThreadPool] Job failed with an unknown exception");
        }
    }
}

} // namespace Engine
