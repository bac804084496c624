// The live tower held at four-fold speed with the Moon's scenery round it (planet and glow updated
// by camera height, stars, the next planet, asteroids in flight), the lights blending and pulsing
// under hold, and a pulsing screen overlay. Reports the per-frame time and the allocations per
// frame once warm.

#include "bench/AllocationCounter.h"

#include "core/TowerState.h"
#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tower/GodRays.h"
#include "tower/LightController.h"
#include "tower/MeshController.h"
#include "tower/SceneAssets.h"
#include "tower/SceneryBuilder.h"
#include "tower/TowerDemo.h"
#include "tower/TowerEnvironment.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Measures full frames of a live demo tower surrounded by scenery while one finger is held down.
// The scene is registered as a callback that builds tower, environment, lights and overlay, and it
// takes shape when the scene is loaded. One frame then runs, the mesh controller is found and set
// to four blocks, the finger goes down, and a warm-up precedes the timed frames. Engine scenes,
// time, random state and touches are static, so they are reset or seeded at the start or cleared
// at the end.
void BM_HeldEmissionInTheScenery(benchmark::State& state) {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    // A constant seed, so that random choices repeat from run to run.
    Engine::Random::InitState(5);
    Engine::FrameLoop loop;
    loop.AddHook(Engine::FramePhase::Input, [] { Engine::Input::BeginFrame(); });   // As the host does
    Engine::SceneManager::RegisterScene(0, "Live tower in its scenery", [](Engine::Scene& scene) {
        Keldrin::TowerDemo::BuildLive(scene, 8);
        auto& holder = Engine::GameObject::Create("Environment");
        auto& environment = holder.AddComponent<Keldrin::TowerEnvironment>();
        Keldrin::SceneryAssets assets;
        Keldrin::SceneAssetsReader reader;
        // Fills the assets from the scene's JSON. It must come before BuildScenery, which works
        // from them.
        reader.ReadScenery(Engine::Resources::LoadJson(Keldrin::SceneAssets::Resource), assets,
            Keldrin::JsonField(Keldrin::SceneAssets::Resource));
        Keldrin::BuildScenery(assets, environment);
        // The load and show calls come after BuildScenery, which gives the environment the objects
        // they act on.
        environment.LoadMoon();
        environment.ShowMoonGlow();
        environment.ShowNextPlanet(1);
        environment.ShowAsteroids();
        // Hold is switched on for the lights directly, so they do not depend on the finger that
        // goes down later.
        holder.AddComponent<Keldrin::LightController>().HoldOn();
        auto& overlay = Engine::GameObject::Create("Overlay");
        overlay.SetLayer(Engine::Layers::UI);
        overlay.AddComponent<Engine::UI::RectTransform>();
        overlay.AddComponent<Engine::UI::Image>();
        overlay.AddComponent<Keldrin::GodRays>().FadeIn(0.5f, 1.0f);
    });
    Engine::SceneManager::LoadScene(0);
    constexpr double dt = 1.0 / 60.0;
    // One frame before the lookup lets the newly loaded scene run its start-up.
    loop.RunFrame(dt);
    auto* mesh = Engine::SceneManager::ActiveScene().FindComponent<Keldrin::MeshController>();
    if (!mesh) {
        state.SkipWithError("no tower controller in the demo scene");
        return;
    }
    mesh->SetBlockPerClickPermanent(4);
    mesh->UpdateSpeed();
    // The finger stays at this one point until the Reset at the end, so warm-up and measured
    // frames alike see a continuous hold.
    Engine::Input::Touches().FingerDown(0, {100.0f, 100.0f});
    for (int i = 0; i < 60; ++i) {    // A second of warm-up: pools, meshes and lists reach their size
        loop.RunFrame(dt);
    }
    std::vector<double> frames;
    // Room for 65536 samples is taken up front. Past that the samples stop but the frames still
    // run, so the list never grows.
    frames.reserve(1 << 16);
    int64_t allocations = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame(dt);
        const auto end = std::chrono::steady_clock::now();
        // Counted before the sample is stored, which keeps the bench's own work out of the figure.
        allocations += counter.Count();
        if (frames.size() < frames.capacity()) {
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_us"] = frames[frames.size() / 2];
        // For 300 frames this is element 300 * 99 / 100 = 297 of the sorted times, and the median
        // is element 150.
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Lifts the finger and drops the scene, since both would otherwise carry over into the next
    // benchmark in the process.
    Engine::Input::Touches().Reset();
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_HeldEmissionInTheScenery)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
