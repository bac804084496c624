/*
 * Measures building localized phrases, looking up a key and loading a language table. The phrase
 * benchmarks share MeasurePhrase, which takes a component from a per-language cache, repeats the
 * phrase and fails if any repeat allocates. The key lookup applies the same rule, while the table
 * load at the end reports time only.
 */
#include "AllocationCounter.h"

#include "core/Localization.h"
#include "engine/Resources.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// A component over the shipped table of the given system language.
Keldrin::Localization& Loaded(Engine::SystemLanguage language) {
    // Kept for the life of the program: the library may call a benchmark function several times,
    // and each language should be loaded just once, outside the timed loops. The returned
    // reference stays valid when other languages are added.
    static std::map<Engine::SystemLanguage, std::unique_ptr<Keldrin::Localization>> components;
    auto& loc = components[language];
    if (!loc) {
        Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        loc = std::make_unique<Keldrin::Localization>();
        loc->Init(language);
    }
    return *loc;
}

// A phrase rebuilt every frame into the shared builder, with a changing number.
void MeasurePhrase(benchmark::State& state, Engine::SystemLanguage language,
                   const std::function<void(Keldrin::Localization&, int)>& phrase) {
    Keldrin::Localization& loc = Loaded(language);
    // An uncounted first call, so that one-time allocations such as buffer growth are over before
    // counting starts.
    phrase(loc, 1);
    int64_t allocations = 0;
    int n = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        phrase(loc, n);
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(loc.Sb().View().data());
        // Gives 0, 7, 14 and so on to 994, then 1. As 7 and 1000 share no factor, all numbers from
        // 0 to 999 come up before any repeats, so phrases whose wording depends on the number meet
        // many cases.
        n = (n + 7) % 1000;
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("the phrase allocated");
    }
}

void BM_FloorsLeftToMilestoneRussian(benchmark::State& state) {
    MeasurePhrase(state, Engine::SystemLanguage::Russian,
                  [](Keldrin::Localization& loc, int n) { loc.GetMilestoneFloorsLeftText(n, 2); });
}
BENCHMARK(BM_FloorsLeftToMilestoneRussian);

void BM_FloorsCountPolish(benchmark::State& state) {
    MeasurePhrase(state, Engine::SystemLanguage::Polish, [](Keldrin::Localization& loc, int n) { loc.GetFloorsCountText(n); });
}
BENCHMARK(BM_FloorsCountPolish);

void BM_FloorBuiltSpanish(benchmark::State& state) {
    MeasurePhrase(state, Engine::SystemLanguage::Spanish, [](Keldrin::Localization& loc, int n) { loc.GetFloorIsBuiltPhrase(n); });
}
BENCHMARK(BM_FloorBuiltSpanish);

void BM_FloorTierFrench(benchmark::State& state) {
    // The number is ignored here: the phrase is the same in every iteration.
    MeasurePhrase(state, Engine::SystemLanguage::French,
                  [](Keldrin::Localization& loc, int) { loc.GetFloorTierPhrase("tier3", "tiers_earth", "office_a"); });
}
BENCHMARK(BM_FloorTierFrench);

void BM_KeyLookup(benchmark::State& state) {
    Keldrin::Localization& loc = Loaded(Engine::SystemLanguage::Ukrainian);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        // The key has 16 characters, one more than a libstdc++ string holds without the heap, so
        // building a temporary string from it there would show up in the count.
        benchmark::DoNotOptimize(loc["not_enough_coins"].data());
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) {
        state.SkipWithError("the key lookup allocated");
    }
}
BENCHMARK(BM_KeyLookup);

void BM_InitRussianTable(benchmark::State& state) {
    // This benchmark doesn't go through Loaded, so it sets the root itself. Each iteration makes a
    // new component, and the time includes destroying it.
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    for (auto _ : state) {
        Keldrin::Localization loc;
        loc.Init(Engine::SystemLanguage::Russian);
        benchmark::DoNotOptimize(loc.Floor().data());
    }
}
BENCHMARK(BM_InitRussianTable);

} // namespace
