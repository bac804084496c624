#include "AllocationCounter.h"

#include "engine/Dispatcher.h"
#include "engine/Task.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

// The per-frame work of the task system with timers waiting: Tick and Drain must not allocate.
void BM_TasksTickAndDrainPerFrame(benchmark::State& state) {
    Engine::Dispatcher::SetMainThread();
    Engine::CancellationTokenSource source;
    std::vector<Engine::Task<>> waiting;
    for (int i = 0; i < 64; ++i) {
        waiting.push_back(Engine::Tasks::Delay(1e9, source.Token()));
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        Engine::Time::BeginFrame(1.0 / 60.0);
        const int64_t before = Bench::AllocationCount();
        Engine::Tasks::Tick();
        Engine::Dispatcher::Drain();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    source.Cancel();
    Engine::Dispatcher::Drain();
}
BENCHMARK(BM_TasksTickAndDrainPerFrame);

// A coroutine that waits one frame, resumed by Tick: the cost of one await round trip.
void BM_TaskNextFrameRoundTrip(benchmark::State& state) {
    Engine::Dispatcher::SetMainThread();
    for (auto _ : state) {
        Engine::Task<> task = Engine::Tasks::NextFrame();
        Engine::Time::BeginFrame(1.0 / 60.0);
        Engine::Tasks::Tick();
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(BM_TaskNextFrameRoundTrip);

} // namespace
