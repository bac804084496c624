// Both passes of a character's path search: on the walk maps of every shipped layout as the
// generator places them, between seeded pairs of free squares as figures draw them (median, p99 and
// allocations per search); on made-up 30 x 30 maps: open corner to corner, a serpentine, four rooms
// joined by doorways and an unreachable goal; and the time from queueing a burst of 25 jobs to their
// paths being seen on the calling thread.

#include "bench/AllocationCounter.h"

#include "core/TowerState.h"
#include "engine/Container.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ThreadPool.h"
#include "features/BonusesSystem.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/NpcController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"
#include "tower/PathJob.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace Keldrin;

constexpr int32_t Side = 30;

std::vector<int32_t> OpenMap() { return std::vector<int32_t>(Side * Side, 0); }

// Cells are stored column by column: x = 15, y = 7 is index 15 * 30 + 7 = 457. Free squares hold 0
// and blocked ones -2. There is no range check, so x and y must be within 0 to 29.
void Block(std::vector<int32_t>& map, int32_t x, int32_t y) { map[static_cast<size_t>(x * Side + y)] = -2; }

// Walls every other column, open at alternate ends.
std::vector<int32_t> SerpentineMap()
{
    auto map = OpenMap();
    // Walls stand at odd x, and x / 2 numbers them from 0. Even ones open at y = 29, odd ones at y
    // = 0: the wall at x = 1 is open at the far end, the one at x = 3 at the near end. The last, x
    // = 29, is open at y = 29, so the goal (29, 29) lies in its gap and is free.
    for (int32_t x = 1; x < Side; x += 2)
        for (int32_t y = 0; y < Side; ++y)
            if ((x / 2) % 2 == 0 ? y != Side - 1 : y != 0)
                Block(map, x, y);
    return map;
}

// Two walls crossing at the middle with a doorway in each arm.
std::vector<int32_t> FourRoomsMap()
{
    auto map = OpenMap();
    for (int32_t i = 0; i < Side; ++i) {
        // The gaps at 7 and 22 leave doorways at (15, 7), (15, 22), (7, 15) and (22, 15). Going
        // from (2, 2) to (27, 27) takes two of them, for example (15, 7) and then (22, 15).
        if (i != 7 && i != 22) {
            Block(map, 15, i);
            Block(map, i, 15);
        }
    }
    return map;
}

std::vector<int32_t> UnreachableMap()
{
    auto map = OpenMap();
    // The wall fills the whole column without a gap, so a start at x = 2 can reach at most the 15
    // * 30 = 450 squares on its side.
    for (int32_t y = 0; y < Side; ++y)
        Block(map, 15, y);
    return map;
}

// The search is shared by pointer, so that many queued jobs can use the same one.
std::shared_ptr<Algorithm> SearchOn(const std::vector<int32_t>& map)
{
    auto grid = std::make_shared<Grid2D>(Side, Side);
    grid->Generate(map.data(), Side);
    return std::make_shared<Algorithm>(grid);
}

void Search(benchmark::State& state, const std::vector<int32_t>& map, GridVector start, GridVector goal)
{
    auto search = SearchOn(map);
    // Made after the grid and the search, so their construction is not counted.
    Bench::AllocationCounter allocations;
    size_t waypoints = 0;
    for (auto _ : state) {
        auto path = search->AStarSearch(start, goal);
        // The second overload takes the path of the first pass and returns the waypoints; the two
        // together are one search in the counters.
        auto smooth = search->AStarSearch(path);
        waypoints = smooth.size();
        benchmark::DoNotOptimize(smooth.data());
    }
    state.counters["allocs/search"] = benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    state.counters["waypoints"] = static_cast<double>(waypoints);
}

void BM_PathOpenCornerToCorner(benchmark::State& state) { Search(state, OpenMap(), {0, 0}, {29, 29}); }
void BM_PathSerpentine(benchmark::State& state) { Search(state, SerpentineMap(), {0, 0}, {29, 29}); }
void BM_PathFourRooms(benchmark::State& state) { Search(state, FourRoomsMap(), {2, 2}, {27, 27}); }
void BM_PathUnreachable(benchmark::State& state) { Search(state, UnreachableMap(), {2, 2}, {27, 27}); }

// 25 figures asking at once: queue every job, then poll their flags as frames would.
void BM_PathBurstOf25(benchmark::State& state)
{
    // Declared before the executor that uses it, so the pool is destroyed after it.
    Engine::ThreadPool pool(2);
    MyExecutor executor(pool);
    auto search = SearchOn(FourRoomsMap());
    std::vector<std::shared_ptr<PathJob>> jobs;
    for (auto _ : state) {
        // The previous burst is finished by now, because the loop below waits for all its jobs, so
        // they can be released here.
        jobs.clear();
        // Starts run over x 0 to 13 at y = 2 and goals over y 16 to 28 at x = 27, so none falls on
        // a wall and every job must cross both walls. Job 20 goes from (6, 2) to (27, 23). The two
        // cycles of 14 and 13 keep the 25 pairs distinct.
        for (int32_t i = 0; i < 25; ++i)
            jobs.push_back(QueuePathJob(executor, search, {static_cast<float>(i % 14), 2}, {27, static_cast<float>(16 + i % 13)}, 1));
        // The jobs are awaited in queue order, but the wait ends when the slowest is done,
        // whichever that is.
        for (const auto& job : jobs)
            while (!job->IsDone())
                std::this_thread::yield();
    }
    // Lets the executor come to rest before the jobs, the search and the executor itself are
    // destroyed.
    executor.WaitIdle();
}

// The walk maps of every shipped layout, each placed by the generator and marked by the character
// controller, with 200 seeded start and goal pairs among its free squares.
struct ShippedMaps {
    // Here map is an index into searches, not a generator.
    struct Pair {
        size_t map;
        GridVector start, goal;
    };

    ShippedMaps() {
        Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        resources.Construct({});
        resources.Create();
        skins.Construct(resources);
        Engine::Random::InitState(11);
        // The sequence is created two statements later and needs this generator, hence the Lazy.
        // As the lambdas capture this, the object must not be moved.
        map = std::make_unique<MapGenerator>(resources, Engine::Lazy<Sequence>([this]() -> Sequence& { return *sequence; }));
        map->SetBlocks(resources.Blocks());
        sequence = std::make_unique<Sequence>(*map, state, resources, Engine::Lazy<FloorBuildingSystem>([this]() -> FloorBuildingSystem& { return building; }),
                                              Engine::Lazy<BonusesSystem>([this]() -> BonusesSystem& { return bonuses; }),
                                              Engine::Lazy<MeshController>([this]() -> MeshController& { return mesh; }));
        // The scope is built, with nothing registered, before its resolver is handed on.
        scope.Build([](Engine::ContainerBuilder&) {});
        npcs.Construct(building, skins, resources, scope.GetResolver());
        const std::string palette = resources.GetRandomPaletteForTier(0);
        // The pairs have a generator of their own, so the draws made while placing floors do not
        // shift them.
        Engine::SeededRandom draws(5);
        for (const auto& [name, floor] : resources.AllFloors()) {
            FloorSettings settings(name, palette, 0, false, false, 0, 0, false);
            map->PrepareNextLevel(settings);
            // Reads the floor just prepared in ForNext. Nothing swaps it with the current one
            // here, so each layout is prepared and then read at once.
            npcs.GenerateMapAndFreeCellsByBlockSequence(*map->ForNext);
            const auto& cells = npcs.Cells();
            // A layout without free squares has nothing to draw from. It adds neither pairs nor a
            // search, so the indexes stay in step.
            if (cells.empty()) {
                continue;
            }
            for (int i = 0; i < 200; ++i) {
                // Start and goal are drawn independently, so they can be the same square.
                const GridVector a = cells[static_cast<size_t>(draws.Range(0, static_cast<int>(cells.size())))];
                const GridVector b = cells[static_cast<size_t>(draws.Range(0, static_cast<int>(cells.size())))];
                // The search for this layout is pushed after the loop, so the present size of
                // searches is the index it will get.
                pairs.push_back({searches.size(), a, b});
            }
            searches.push_back(npcs.Search());
        }
    }

    ResourcesController resources;
    SkinsController skins;
    TowerState state;
    FloorBuildingSystem building;
    MeshController mesh;
    BonusesSystem bonuses;
    std::unique_ptr<MapGenerator> map;
    std::unique_ptr<Sequence> sequence;
    Engine::Scope scope;
    NpcController npcs;
    std::vector<std::shared_ptr<Algorithm>> searches;
    std::vector<Pair> pairs;
};

void BM_PathShippedWalkMaps(benchmark::State& state)
{
    ShippedMaps maps;
    std::vector<double> micros;
    // Room for 1048576 samples keeps the vector from growing during normal runs.
    micros.reserve(1 << 20);
    size_t next = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // Pairs lie 200 to a layout in order and wrap around at the end, so seven layouts would
        // take 1400 iterations to go through once.
        const ShippedMaps::Pair& p = maps.pairs[next++ % maps.pairs.size()];
        Algorithm& search = *maps.searches[p.map];
        // The counter is made before the clock starts and read after it stops, so its own cost
        // stays out of the sample.
        Bench::AllocationCounter counter;
        const auto begin = std::chrono::steady_clock::now();
        auto path = search.AStarSearch(p.start, p.goal);
        auto smooth = search.AStarSearch(path);
        const auto end = std::chrono::steady_clock::now();
        allocations += counter.Count();
        benchmark::DoNotOptimize(smooth.data());
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median us"] = micros[micros.size() / 2];
        // The index is rounded down: of 1000 samples, 999 * 0.99 = 989.01 takes element 989, and
        // the median takes element 500.
        state.counters["p99 us"] = micros[static_cast<size_t>(static_cast<double>(micros.size() - 1) * 0.99)];
    }
    state.counters["allocs/search"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["layouts"] = static_cast<double>(maps.searches.size());
}
BENCHMARK(BM_PathShippedWalkMaps)->Unit(benchmark::kMicrosecond);

// This p99 is taken over the 20 repetitions' results, not over single searches. The index is 19 *
// 0.99 = 18.81, cut to 18, which is the second largest value. The input is const, so a copy is
// sorted.
BENCHMARK(BM_PathOpenCornerToCorner)->ComputeStatistics("p99", [](const std::vector<double>& v) {
    std::vector<double> sorted(v);
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(static_cast<double>(sorted.size() - 1) * 0.99)];
})->Repetitions(20);
BENCHMARK(BM_PathSerpentine);
BENCHMARK(BM_PathFourRooms);
BENCHMARK(BM_PathUnreachable);
BENCHMARK(BM_PathBurstOf25)->Unit(benchmark::kMicrosecond);

} // namespace
