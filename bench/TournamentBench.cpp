/*
 * Times one frame of a running tournament and fails if any measured frame allocates. A manual
 * clock moves one second per iteration, the frame loop calls the tournament's Update through a
 * hook, and the players are then updated directly. Two listeners add up the sizes of what they
 * receive, so the results are used.
 */
#include "AllocationCounter.h"

#include "core/Localization.h"
#include "core/TowerState.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "features/TournamentFeature.h"
#include "ui/UIController.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One frame of a running tournament: the countdown texts change every frame (a second each) and the
// 19 opponents are recomputed and re-sorted.
void BM_TournamentFrame(benchmark::State& state) {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    auto clock = std::make_shared<Engine::ManualClock>();
    // The clock is process-wide, so the end of the function puts a steady one back for the
    // benchmarks that follow.
    Engine::Time::SetClock(clock);
    Engine::Time::Reset();
    Keldrin::Localization texts;
    texts.Init(Engine::SystemLanguage::English);
    Keldrin::UIController ui;
    Keldrin::TowerState tower;
    Keldrin::TournamentFeature tournament(texts, ui, tower);
    // Seeded before Create, so anything drawn from this generator from here on repeats from run to
    // run.
    Engine::Random::InitState(5);
    tournament.Create(638000000000000000LL);
    size_t texts_seen = 0;
    tournament.OnShortTime.Add([&](std::string_view text) { texts_seen += text.size(); });
    tournament.OnPlayers.Add([&](const std::vector<Keldrin::TournamentFeature::Player>& players) { texts_seen += players.size(); });
    Engine::FrameLoop loop;
    loop.AddHook(Engine::FramePhase::Update, [&] { tournament.Update(); });
    // The first frames settle the loop's own buffers.
    for (int i = 0; i < 3; ++i) {
        clock->Advance(1.0);
        loop.RunFrame(1.0);
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        clock->Advance(1.0);
        loop.RunFrame(1.0);
        tournament.UpdatePlayers();
        allocations += Bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(texts_seen);
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("the tournament frame allocated");
    }
    Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
}
// A fixed count ties the simulated time to the code, not to the machine's speed: 3 warm-up frames
// and 2000 iterations make 2003 seconds per run.
BENCHMARK(BM_TournamentFrame)->Iterations(2000);

} // namespace
