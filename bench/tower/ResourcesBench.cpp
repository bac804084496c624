// The start-up cost of the game's data: every table, palette, binary layout and the block
// catalogue, read from the built resources folder.

#include "bench/AllocationCounter.h"

#include "engine/Resources.h"
#include "engine/render/ObjLoader.h"
#include "tower/DataTables.h"
#include "tower/FloorType.h"
#include "tower/MapGenerator.h"
#include "tower/ResourcesController.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Measures loading the shipped data at several depths: the whole resources component, the JSON
// tables alone, binary layouts already in memory, and block models. Two further benchmarks
// exercise data that is already loaded and fail if a pass allocates at all. Each benchmark calls
// this helper first because the resources root is shared state and a filter may run any one of
// them alone.
void UseBuiltResources() { Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR); }

// The whole creation of the resources component, as at scene start.
void BM_ResourcesControllerCreate(benchmark::State& state) {
    UseBuiltResources();
    for (auto _ : state) {
        // A new component each pass, so nothing it holds carries over; its destruction is timed
        // too.
        Keldrin::ResourcesController resources;
        resources.Construct({});
        resources.Create();
        benchmark::DoNotOptimize(resources.Blocks().Count());
    }
}
BENCHMARK(BM_ResourcesControllerCreate)->Unit(benchmark::kMillisecond);

// Parsing the JSON tables alone.
void BM_LoadTables(benchmark::State& state) {
    UseBuiltResources();
    for (auto _ : state) {
        auto palettes = Keldrin::LoadFromResources<Keldrin::Palettes>("palettes");
        auto layouts = Keldrin::LoadFromResources<Keldrin::Layouts>("layouts");
        auto blocks = Keldrin::LoadFromResources<Keldrin::Blocks>("blocks");
        auto characters = Keldrin::LoadFromResources<Keldrin::Characters>("characters");
        auto skins = Keldrin::LoadFromResources<Keldrin::Skins>("skins");
        // Taking a size from each of the five tables keeps the compiler from dropping any of the
        // loads.
        benchmark::DoNotOptimize(palettes.Order.size() + layouts.Order.size() + blocks.Items.Count() +
                                 characters.Items.Count() + skins.Types.size());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

// Reading every shipped binary layout from memory (the file reads excluded).
void BM_ConvertFromBytesAllLayouts(benchmark::State& state) {
    UseBuiltResources();
    // Needed here just for the names of the shipped floors.
    Keldrin::ResourcesController resources;
    resources.Construct({});
    resources.Create();
    // All files are read before the loop, so the timed part works on bytes in memory.
    std::vector<std::vector<uint8_t>> files;
    for (const auto& [name, floor] : resources.AllFloors()) {
        files.push_back(Engine::Resources::LoadBytes(std::string(Keldrin::MapGenerator::LayoutsPath) + name));
    }
    int64_t blocks = 0;
    for (auto _ : state) {
        for (const auto& bytes : files) {
            Keldrin::Floor floor = Keldrin::MapGenerator::ConvertFromBytes(bytes, "bench");
            blocks += static_cast<int64_t>(floor.Layout.Floor.size());
            // The walls pointer is made visible to the compiler so that the converted floor counts
            // as used.
            benchmark::DoNotOptimize(floor.Walls.data());
        }
    }
    state.counters["layouts"] = static_cast<double>(files.size());
    // The block total is divided by the measured time: 1000 plate blocks in half a second show as
    // 2000 per second. Only the Floor list is counted, not walls, furniture or ceiling.
    state.counters["plate blocks/s"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertFromBytesAllLayouts)->Unit(benchmark::kMicrosecond);

// Refilling the block maps of a prepared floor with the biggest shipped layout: the maps are
// sized once, so refilling must not allocate.
void BM_FloorTypeRefillMaps(benchmark::State& state) {
    UseBuiltResources();
    // This overload takes a layout name, where the benchmark above passes bytes and a label.
    Keldrin::Floor hall = Keldrin::MapGenerator::ConvertFromBytes(std::string("hall"));
    // One kind stands in for every block, passed by address. It is declared before the floor and
    // so outlives it.
    Keldrin::MeshBlock kind;
    // Built at the hall's size, the same size each Clear gets. There is no warm-up pass, so the
    // maps must have their full capacity from this point on.
    Keldrin::FloorType floor(hall.Size);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        // Inside the counted span, so clearing has to keep the maps' storage as well.
        floor.Clear(hall.Size);
        // Floor and ceiling are single layers addressed by X and Z; outer walls and furniture also
        // need Y.
        for (const auto& b : hall.Layout.Floor) {
            floor.Floor.Set(b.X, b.Z, Keldrin::BlockInfo(&kind, b, {}, false));
        }
        for (const auto& b : hall.Layout.OuterWalls) {
            floor.OuterWalls.Set(b.X, b.Y, b.Z, Keldrin::BlockInfo(&kind, b, {}, false));
        }
        for (const auto& b : hall.Layout.Furniture) {
            floor.Furniture.Set(b.X, b.Y, b.Z, Keldrin::BlockInfo(&kind, b, {}, false));
        }
        for (const auto& b : hall.Layout.Ceiling) {
            floor.Ceiling.Set(b.X, b.Z, Keldrin::BlockInfo(&kind, b, {}, false));
        }
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(floor.Floor.Count());
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Tests the total rather than the average: one allocation in 1000 passes would show as 0.001
    // but still fails the run.
    if (allocations != 0) {
        state.SkipWithError("refilling the floor maps allocated");
    }
}
BENCHMARK(BM_FloorTypeRefillMaps)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Loading the block models from their OBJ resources.
void BM_LoadBlockModels(benchmark::State& state) {
    UseBuiltResources();
    const char* models[] = {"stairs", "chair", "table", "door", "glass", "lamp", "chest", "golden_chest", "cat_cage", "portal_frame"};
    for (auto _ : state) {
        size_t vertices = 0;
        for (const char* m : models) {
            auto mesh = Engine::ObjLoader::Load(std::string("Models/Blocks/") + m);
            // A model that does not load adds nothing instead of being dereferenced.
            vertices += mesh ? mesh->VertexCount() : 0;
        }
        benchmark::DoNotOptimize(vertices);
    }
}
BENCHMARK(BM_LoadBlockModels)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The generator resolves every placed block through the palette and the catalogue: by name, and
// without making strings.
void BM_BlockCatalogueLookup(benchmark::State& state) {
    UseBuiltResources();
    Keldrin::ResourcesController resources;
    resources.Construct({});
    resources.Create();
    // Fetched once outside the loop; the names in its Colors are the keys looked up below.
    const Keldrin::Palette& palette = resources.GetPalette("cozy");
    int64_t allocations = 0;
    for (auto _ : state) {
        // Counting starts with the very first pass, so Create must already have loaded everything
        // the lookups return. A lazy first load would fail the run.
        const int64_t before = Bench::AllocationCount();
        for (const std::string& name : palette.Colors) {
            benchmark::DoNotOptimize(resources.Blocks().Find(name));
        }
        // Taking the address uses the result without copying the palette; the floor below is
        // treated the same way.
        benchmark::DoNotOptimize(&resources.GetPalette("loft"));
        benchmark::DoNotOptimize(&resources.LoadFloor("hall"));
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("catalogue lookups allocated");
    }
}
BENCHMARK(BM_BlockCatalogueLookup);

} // namespace
