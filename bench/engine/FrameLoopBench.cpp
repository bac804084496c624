// The per-frame cost of components with nothing to do each frame (images, texts, pooled blocks):
// 50 that tick among thousands of idle ones, every object eight levels below its root.
#include "bench/AllocationCounter.h"

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

class Idle : public Engine::Component {};

class Ticker : public Engine::Component {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

constexpr int kTickers = 50;
constexpr int kDepth = 8;
constexpr int kLeavesPerChain = 100;

// Leaves in groups under chains of kDepth objects, one component of type T on each leaf.
template <typename T>
void AddAtDepth(int count) {
    for (int made = 0; made < count;) {
        Engine::GameObject* parent = nullptr;
        for (int d = 0; d < kDepth; ++d) {
            parent = &Engine::GameObject::Create("level", parent);
        }
        for (int i = 0; i < kLeavesPerChain && made < count; ++i, ++made) {
            Engine::GameObject::Create("leaf", parent).AddComponent<T>();
        }
    }
}

double SecondsPerFrame(Engine::FrameLoop& loop, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The fastest of a few batches: the frame time of what is there, with as little noise as we can.
double BestSecondsPerFrame(Engine::FrameLoop& loop) {
    double best = SecondsPerFrame(loop, 200);
    for (int batch = 0; batch < 5; ++batch) {
        best = std::min(best, SecondsPerFrame(loop, 1000));
    }
    return best;
}

// One frame with 50 ticking components and range(0) idle ones. "idle_ns" is what each idle
// component adds to a frame, against the same loop measured before they were added.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    const int idle = static_cast<int>(state.range(0));
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Time::Reset();
    Engine::FrameLoop loop;
    AddAtDepth<Ticker>(kTickers);
    loop.RunFrame(1.0 / 60.0);
    const double baseline = BestSecondsPerFrame(loop);
    AddAtDepth<Idle>(idle);
    loop.RunFrame(1.0 / 60.0);
    const double loaded = BestSecondsPerFrame(loop);

    int64_t allocations = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        loop.RunFrame(1.0 / 60.0);
        allocations += counter.Count();
    }
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
    state.counters["baseline_us"] = baseline * 1e6;
    if (idle > 0) {
        state.counters["idle_ns"] = (loaded - baseline) * 1e9 / idle;
    }
    Engine::SceneManager::Reset();
    Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(0)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
