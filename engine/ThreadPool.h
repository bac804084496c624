#pragma once
// A fixed set of worker threads that run posted jobs, first posted first started.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class ThreadPool {
public:
    explicit ThreadPool(size_t threadCount);               // Starts the workers (at least one)
    ~ThreadPool();                                         // Runs the jobs already posted, then joins
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(std::function<void()> job);                  // Queues a job for a worker; callable from any thread
    size_t ThreadCount() const { return _workers.size(); }
    bool IsWorkerThread() const;                           // True on one of this pool's workers

    static ThreadPool& Shared();                           // The engine's pool; lives until the process ends

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

} // namespace Engine
