// The live tower at four-fold speed while the screen is held: emission, falling blocks, landings,
// chunk rebuilds and the merges of finished floors of the shipped content, one frame of 1/60 s per
// step. Reports the per-frame time (median and 99th percentile) and the allocations per frame once
// warm: the pools grow while the first floors stand live, and a merge makes its floor's object, so
// the frames with a merge are counted apart.

#include "bench/AllocationCounter.h"

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/TouchInput.h"
#include "tower/MeshController.h"
#include "tower/TowerDemo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_HeldFourFoldEmission(benchmark::State& state) {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Engine::Random::InitState(5);
    Engine::FrameLoop loop;
    loop.AddHook(Engine::FramePhase::Input, [] { Engine::Input::BeginFrame(); });   // As the host does
    Engine::SceneManager::RegisterScene(0, "Live tower demo", [](Engine::Scene& scene) { Keldrin::TowerDemo::BuildLive(scene, 8); });
    Engine::SceneManager::LoadScene(0);
    constexpr double dt = 1.0 / 60.0;
    loop.RunFrame(dt);
    auto* mesh = Engine::SceneManager::ActiveScene().FindComponent<Keldrin::MeshController>();
    if (!mesh) {
        state.SkipWithError("no tower controller in the demo scene");
        return;
    }
    mesh->SetBlockPerClickPermanent(4);
    mesh->UpdateSpeed();
    Engine::Input::Touches().FingerDown(0, {100.0f, 100.0f});
    for (int i = 0; i < 1200; ++i) {  // Twenty seconds: floors come and go, pools and lists reach their size
        loop.RunFrame(dt);
    }
    std::vector<double> frames;
    frames.reserve(1 << 16);
    int64_t allocations = 0;
    int64_t mergeAllocations = 0;
    int merges = 0;
    for (auto _ : state) {
        const int32_t merged = mesh->LastUpperLevel();
        Bench::AllocationCounter counter;
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame(dt);
        const auto end = std::chrono::steady_clock::now();
        if (mesh->LastUpperLevel() != merged) {
            ++merges;
            mergeAllocations += counter.Count();
        } else {
            allocations += counter.Count();
        }
        if (frames.size() < frames.capacity()) {
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_us"] = frames[frames.size() / 2];
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) - merges));
    state.counters["merges"] = merges;
    state.counters["allocs_per_merge"] = merges > 0 ? static_cast<double>(mergeAllocations) / merges : 0.0;
    state.counters["held"] = mesh->IsHold() ? 1.0 : 0.0;
    Engine::Input::Touches().Reset();
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_HeldFourFoldEmission)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
