// Serialising and reading a large save: 2 locations of 1000 floors each.
#include "core/SaveFormat.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Keldrin;

// Every field comes from constants or the loop index, so each run handles the same data. Names
// repeat, with 40 layouts and 12 tiers: floor 7 gets "layout_7", "tier7", 270, false, false, 2 and
// -3.
SaveData LargeSave() {
    SaveData d;
    d.Hard = 1000;
    d.Purchases = {"no_ads"};
    for (int loc = 0; loc < 2; ++loc) {
        LocationSettings l;
        l.Index = loc;
        l.Points = 1e12;
        l.ResourceAmounts.assign(8, ManagedDouble(1e6));
        l.FloorTypes.assign(8, FloorTypeSettings{ManagedInt(3), ManagedInt(4), true});
        for (int f = 0; f < 1000; ++f) {
            l.FloorsHistory.emplace_back("layout_" + std::to_string(f % 40), "tier" + std::to_string(f % 12),
                90 * (f % 4), f % 2 == 0, f % 3 == 0, f % 10 - 5, f % 7 - 3, false);
        }
        l.NextFloors = {1, 2, 3};
        l.Milestones = {1, 2};
        l.Characters = {{"duck_girl", 3}, {"cat", 2}};
        l.Tasks.resize(3);
        d.Locations.push_back(std::move(l));
    }
    return d;
}

// The returned bytes are made and freed inside the loop, so the time covers their allocation too.
void BM_SaveFormatWrite(benchmark::State& state) {
    SaveData save = LargeSave();
    int32_t progress = 0;
    for (auto _ : state) {
        auto bytes = SaveFormat::Write(save, progress);
        benchmark::DoNotOptimize(bytes.data());
        // SetBytesProcessed replaces the total, hence the sum with the earlier value.
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
    }
}
BENCHMARK(BM_SaveFormatWrite);

void BM_SaveFormatRead(benchmark::State& state) {
    int32_t progress = 0;
    // Serialised once before the loop, so only reading is timed. Destroying the data read back is
    // part of each iteration.
    const auto bytes = SaveFormat::Write(LargeSave(), progress);
    for (auto _ : state) {
        SaveData back = SaveFormat::ReadBytes(bytes);
        benchmark::DoNotOptimize(back.Locations.data());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
    }
}
BENCHMARK(BM_SaveFormatRead);

} // namespace
