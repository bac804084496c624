// Preparing a floor and making its build order, for the largest shipped layout, in the usual case and
// when all 40 shift attempts fail; and the trim of a full block grid.

#include "bench/AllocationCounter.h"

#include "core/TowerState.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "features/BonusesSystem.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Keldrin;

// The generator and sequence over the built resources, with the services they call doing nothing.
struct Tower {
    // The order matters: resources are built first, then the generator, then the sequence.
    // Generator and sequence need each other, so the generator gets a Lazy that reads the sequence
    // pointer when asked, and it must not be asked before the sequence exists. The lambdas capture
    // this, so a Tower must not be copied or moved.
    Tower() {
        Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        resources.Construct({});
        resources.Create();
        // A fixed seed makes the random draws that follow repeat from run to run.
        Engine::Random::InitState(11);
        map = std::make_unique<MapGenerator>(resources, Engine::Lazy<Sequence>([this]() -> Sequence& { return *sequence; }));
        map->SetBlocks(resources.Blocks());
        sequence = std::make_unique<Sequence>(*map, state, resources, Engine::Lazy<FloorBuildingSystem>([this]() -> FloorBuildingSystem& { return building; }),
                                              Engine::Lazy<BonusesSystem>([this]() -> BonusesSystem& { return bonuses; }),
                                              Engine::Lazy<MeshController>([this]() -> MeshController& { return mesh; }));
        for (const auto& [name, floor] : resources.AllFloors()) {
            size_t blocks = floor.Layout.Floor.size() + floor.Layout.Stairs.size() + floor.Layout.Furniture.size() + floor.Layout.InnerWalls.size() +
                            floor.Layout.Doors.size() + floor.Layout.OuterWalls.size() + floor.Layout.Ceiling.size() + floor.Layout.Bonus.size();
            // The strict comparison keeps the first of several layouts of equal size.
            if (blocks > largestBlocks) {
                largestBlocks = blocks;
                largest = name;
            }
            // The largest floor with stairs is tracked apart, as the largest overall may have
            // none. Both names can end up the same.
            if (!floor.Layout.Stairs.empty() && blocks > largestWithStairsBlocks) {
                largestWithStairsBlocks = blocks;
                largestWithStairs = name;
            }
        }
        palette = resources.GetRandomPaletteForTier(0);
    }

    ResourcesController resources;
    TowerState state;
    FloorBuildingSystem building;
    MeshController mesh;
    BonusesSystem bonuses;
    // Declared after the objects they refer to, so the sequence and then the generator are
    // destroyed while those still exist.
    std::unique_ptr<MapGenerator> map;
    std::unique_ptr<Sequence> sequence;
    std::string largest;
    size_t largestBlocks = 0;
    std::string largestWithStairs;   // The shift search runs only for floors with stairs
    size_t largestWithStairsBlocks = 0;
    std::string palette;
};

// The flag picks both the layout and the state of the floor below. The references into the tower
// stay valid because it lives for the whole function.
void PrepareAndRegenerate(benchmark::State& state, bool stairsFit) {
    Tower t;
    const std::string& layout = stairsFit ? t.largest : t.largestWithStairs;
    size_t blocks = stairsFit ? t.largestBlocks : t.largestWithStairsBlocks;
    // Every cell lies under the ceiling below, or none does.
    for (auto& row : t.sequence->Inner) {
        // Each row is a bit mask: (1 << 30) - 1 sets bits 0 to 29, one per cell, and 0 sets none.
        // It must be filled before the first call of once.
        row.fill(stairsFit ? (1 << 30) - 1 : 0);
    }
    auto once = [&] {
        FloorSettings settings(layout, t.palette, 90, true, false, 0, 0, true);
        // Counting starts after the settings are made, so their string copies are not included.
        Bench::AllocationCounter counter;
        t.map->PrepareNextLevel(settings);
        int64_t n = static_cast<int64_t>(MapGenerator::RegenerateSequence(*t.map->ForNext, t.map->Cur).size());
        // Read before the swap and the returned pair, so the count covers the preparation and the
        // build order alone.
        int64_t made = counter.Count();
        // The swap makes the floor just prepared the current one and hands the other object to the
        // next call. The two objects therefore take turns, which is why the warm-up needs two
        // calls.
        std::swap(t.map->Cur, t.map->ForNext);
        return std::make_pair(n, made);
    };
    // Warm-up: both floor objects filled once.
    once();
    once();
    int64_t allocations = 0;
    int64_t length = 0;
    for (auto _ : state) {
        auto [n, made] = once();
        length += n;
        allocations += made;
    }
    state.SetLabel(layout);
    state.counters["layout blocks"] = static_cast<double>(blocks);
    // kAvgIterations divides the summed lengths by the iterations, giving the mean length of a
    // build order.
    state.counters["order"] = benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_PrepareAndRegenerateLargestLayout(benchmark::State& state) { PrepareAndRegenerate(state, true); }
BENCHMARK(BM_PrepareAndRegenerateLargestLayout)->Unit(benchmark::kMicrosecond);

// No shift keeps the stairs inside the floor below: 40 attempts and three turns.
void BM_PrepareAndRegenerateFortyShiftAttempts(benchmark::State& state) { PrepareAndRegenerate(state, false); }
BENCHMARK(BM_PrepareAndRegenerateFortyShiftAttempts)->Unit(benchmark::kMicrosecond);

void BM_TrimFullGrid(benchmark::State& state) {
    Tower t;
    FloorSettings settings(t.largest, t.palette, 0, false, false, 0, 0, false);
    t.map->PrepareNextLevel(settings);
    // Generating makes the prepared floor current, so Cur can be read on the next line.
    t.map->GenerateNextLevel();
    // One cell from the middle of the floor serves as the block for the entire grid.
    const BlockInfo filler = t.map->Cur->Floor.Get(14, 14);
    for (int x = 0; x < BlockGrid::Width; ++x) {
        for (int y = 0; y < BlockGrid::Height; ++y) {
            for (int z = 0; z < BlockGrid::Depth; ++z) {
                t.sequence->Cubes(x, y, z) = filler;
            }
        }
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        // Trim changes the offset and the heights, so both are set back before each pass: one
        // level of height 5 and an offset of 1 + 5 = 6.
        t.sequence->Offset = 1 + 5;
        // assign(1, 5) makes one entry with the value 5. It stands before the counter, so it is
        // not counted.
        t.sequence->LevelsHeights.assign(1, 5);
        Bench::AllocationCounter counter;
        t.sequence->Trim(false, true, 1);
        allocations += counter.Count();
        benchmark::DoNotOptimize(t.sequence->Cubes(3, 1, 3).Block);
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TrimFullGrid)->Unit(benchmark::kMicrosecond);

} // namespace
