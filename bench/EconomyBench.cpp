// The per-frame work of the economy and the countdowns: reward steps raising both events, and a
// ticking countdown. Steady state must not allocate.
#include "AllocationCounter.h"

#include "core/Economy.h"
#include "core/TimeFeature.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Keldrin;

void BM_EconomyFrame(benchmark::State& state) {
    Engine::Time::Reset();
    TowerState tower;
    TasksSystem tasks;
    Economy economy(tower, tasks);
    double seen = 0.0;
    economy.BalanceChanged.Add([&] { seen += 1.0; });
    economy.PointsChanged.Add([&](double balance) { seen += balance; });
    TimeFeature countdown;
    countdown.RunAfterDelay(1e9f, [] {});
    int64_t frame = 0;
    // Warm up: the first payments fill the reserved list.
    for (int i = 0; i < 40; ++i) {
        Engine::Time::BeginFrame(1.0 / 60.0);
        economy.AddReward(100.0);
        economy.Update();
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        Engine::Time::BeginFrame(1.0 / 60.0);
        if (++frame % 3 == 0) {
            economy.AddReward(100.0);
        }
        economy.Update();
        countdown.Tick();
        allocations += Bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(seen);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Engine::Time::Reset();
}
BENCHMARK(BM_EconomyFrame);

} // namespace
