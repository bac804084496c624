// The frame in which a finished floor of the shipped content bakes into the tower: the merge of
// the floor leaving the grid, the move of the tower's objects and the four chunk rebuilds; and the
// bake alone (BuildFloor with its combine). One layout per run, the floor as the generator lays it
// on the hall under its complete next plate; the allocations of a frame are reported.

#include "bench/AllocationCounter.h"

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "tower/BlockMeshBuilder.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/TowerDemo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Palette;   // One palette of the first tier for every layout

std::vector<std::string> ShippedLayouts() {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    Engine::Random::InitState(7);
    Keldrin::ResourcesController r;
    r.Construct({});
    r.Create();
    Palette = r.GetRandomPaletteForTier(0);
    std::vector<std::string> names;
    for (const auto& [name, floor] : r.AllFloors()) {
        names.push_back(name);
    }
    return names;
}

// The layout finished on the hall under its next plate, in a scene whose controller has woken.
struct World {
    Engine::FrameLoop loop;
    std::optional<Keldrin::TowerDemo::LiveWorld> parts;

    bool Make(const std::string& layout) {
        Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        Engine::SceneManager::Reset();
        Engine::Time::Reset();
        Engine::Random::InitState(7);
        Engine::SceneManager::RegisterScene(0, "Floor bake", [&](Engine::Scene& scene) {
            parts.emplace(Keldrin::TowerDemo::BuildLiveWorld(
                scene, {Keldrin::NextLevelSettings(layout, Palette), Keldrin::NextLevelSettings(layout, Palette)}));
        });
        Engine::SceneManager::LoadScene(0);
        loop.RunFrame(1.0 / 60.0);
        return parts && Keldrin::TowerDemo::PlaceUnderNextPlate(*parts);
    }
};

void BM_TrimFrame(benchmark::State& state, std::string layout) {
    World w;
    if (!w.Make(layout)) {
        state.SkipWithError("the floor could not be placed");
        return;
    }
    Keldrin::Sequence& seq = w.parts->sequence;
    Keldrin::MeshController& mesh = w.parts->mesh;
    // Each pass trims the same floor again: the grid, its interior and the heights come back, the
    // level rises so that every pass merges.
    const Keldrin::BlockGrid cubes = seq.Cubes;
    const Keldrin::InnerGrid inner = seq.Inner;
    const std::vector<int32_t> heights = seq.LevelsHeights;
    const int32_t offset = seq.Offset;
    int32_t level = 1;
    int64_t allocations = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        seq.Trim(true, true, level++);
        for (int i = 0; i < 4; ++i) {
            mesh.RedrawChunkNow(i);
        }
        allocations += counter.Count();
        state.PauseTiming();
        seq.Cubes = cubes;
        seq.Inner = inner;
        seq.LevelsHeights = heights;
        seq.Offset = offset;
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Engine::SceneManager::Reset();
}

void BM_BuildFloor(benchmark::State& state, std::string layout) {
    World w;
    if (!w.Make(layout)) {
        state.SkipWithError("the floor could not be placed");
        return;
    }
    Keldrin::Sequence& seq = w.parts->sequence;
    const int32_t h = seq.LevelsHeights.front();
    Keldrin::BlockMeshBuilder builder(1, 30, 30, Keldrin::MeshController::DoorOffset);
    builder.PrepopulatePool(4);
    int64_t allocations = 0;
    size_t vertices = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        Keldrin::MeshPtr translucent;
        Keldrin::MeshPtr solid = builder.BuildFloor(seq.Cubes, seq.Inner, h, translucent);
        allocations += counter.Count();
        vertices = solid->VertexCount() + (translucent ? translucent->VertexCount() : 0);
        builder.PutMeshInPool(std::move(solid));
        builder.PutMeshInPool(std::move(translucent));
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = static_cast<double>(vertices);
    Engine::SceneManager::Reset();
}

const bool Registered = [] {
    for (const std::string& layout : ShippedLayouts()) {
        benchmark::RegisterBenchmark(("BM_TrimFrame/" + layout).c_str(), BM_TrimFrame, layout)
            ->Iterations(40)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_BuildFloor/" + layout).c_str(), BM_BuildFloor, layout)
            ->Iterations(40)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
