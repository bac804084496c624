// Allocations of one render phase in steady state: renderers, a camera, a light and a particle burst,
// through the headless backend (the same gathering and ordering as the GL one).
#include "bench/AllocationCounter.h"

#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a scene, runs one unmeasured frame, then counts the allocations of a particle step plus a
// render pass per iteration. The objects are not handed to the render system; they reach it
// through the scene.
void BM_RenderFrameHeadless(benchmark::State& state) {
    Engine::RenderSystem render(Engine::CreateHeadlessRenderer());
    Engine::GameObject& cam = Engine::GameObject::Create("cam");
    cam.AddComponent<Engine::Camera>();
    Engine::GameObject::Create("sun").AddComponent<Engine::Light>();
    auto cube = Engine::DemoScene::MakeCube(Engine::Color::White(), Engine::Color::White(), Engine::Color::White());
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Block"));
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject& o = Engine::GameObject::Create("block");
        // The blocks form 20 columns by 10 rows on the ground plane: i = 45 lands at x = 5, z = 2.
        // They share one mesh and one material.
        o.GetTransform().SetPosition({float(i % 20), 0.0f, float(i / 20)});
        o.AddComponent<Engine::MeshFilter>().SetSharedMesh(cube);
        o.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
    }
    Engine::GameObject& burst = Engine::GameObject::Create("burst");
    Engine::ParticleSystem& particles = burst.AddComponent<Engine::ParticleSystem>();
    Engine::ParticleSettings looping;
    looping.looping = true;
    looping.rateOverTime = 60.0f;
    particles.SetSettings(looping);
    particles.SetMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/AdditiveGlow")));
    // One step and one frame before the loop take the first-use allocations, so the counters see
    // the steady state.
    particles.Simulate(0.01f);
    render.RenderFrame();
    int64_t allocations = 0;
    for (auto _ : state) {
        // A fresh counter per iteration limits the count to the two calls below it.
        Bench::AllocationCounter counter;
        particles.Simulate(0.005f);
        render.RenderFrame();
        allocations += counter.Count();
    }
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
    // The draw count is read once, after the loop, and so describes the last frame.
    state.counters["draws"] = render.GetRenderer().Stats().drawCalls;
    // The benchmark library may call this function several times to settle the iteration count,
    // and each call creates its objects anew, so the scene is emptied at the end.
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMicrosecond);

} // namespace
