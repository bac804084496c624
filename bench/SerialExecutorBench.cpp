#include "engine/SerialExecutor.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

namespace {

// Time from Execute on the caller's thread to the action having run on the pool.
void BM_SerialExecutorEnqueueToDone(benchmark::State& state) {
    Engine::ThreadPool pool(2);
    Engine::SerialExecutor executor(pool);
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
    for (auto _ : state) {
        {
            std::lock_guard lock(mutex);
            done = false;
        }
        executor.Execute([&] {
            std::lock_guard lock(mutex);
            done = true;
            doneSignal.notify_one();
        });
        std::unique_lock lock(mutex);
        doneSignal.wait(lock, [&] { return done; });
    }
    executor.WaitIdle();
}
BENCHMARK(BM_SerialExecutorEnqueueToDone)->UseRealTime();

// Throughput of a burst: many small actions queued at once, waited for together.
void BM_SerialExecutorBurst(benchmark::State& state) {
    Engine::ThreadPool pool(2);
    Engine::SerialExecutor executor(pool);
    const int64_t burst = state.range(0);
    int64_t sum = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < burst; ++i) {
            executor.Execute([&sum] { ++sum; });
        }
        executor.WaitIdle();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_SerialExecutorBurst)->Arg(64)->UseRealTime();

} // namespace
