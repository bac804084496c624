/*
 * Measures short-number formatting in two ways, appended to a reused builder and returned as a
 * value, and reports heap allocations per iteration beside the time. Only the builder version must
 * stay at zero; the other just reports its count.
 */
#include "AllocationCounter.h"

#include "core/Extensions.h"

#include <benchmark/benchmark.h>

namespace {

// A counter text rebuilt every frame: clear the builder, append the short number.
void BM_AppendKMBIntoReusedBuilder(benchmark::State& state) {
    Keldrin::TextBuilder sb(64);
    double value = 1234567.0;
    Keldrin::Extensions::AppendKMB(sb, value);             // warms the power table
    // Counted around the call only: the benchmark loop itself may allocate.
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        sb.Clear();
        Keldrin::Extensions::AppendKMB(sb, value);
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(sb.View().data());
        // Growing the number changes its digits and size as the run goes on: 1234567 becomes about
        // 1691368. The reset to 3 keeps it from reaching infinity.
        value = value * 1.37 + 11.0;
        if (value > 1e300) {
            value = 3.0;
        }
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Tests the total, not the average, so a single allocation in a long run is enough to fail.
    if (allocations != 0) {
        state.SkipWithError("AppendKMB allocated");
    }
}
BENCHMARK(BM_AppendKMBIntoReusedBuilder);

void BM_ToKMBSmallNumber(benchmark::State& state) {
    int64_t allocations = 0;
    double value = 0.0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        benchmark::DoNotOptimize(Keldrin::Extensions::ToKMB(value));
        allocations += Bench::AllocationCount() - before;
        // Cycles through the whole numbers 0 to 999, then starts again at 0.
        value = value >= 999.0 ? 0.0 : value + 1.0;
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ToKMBSmallNumber);

} // namespace
