// A saved tower coming back: the game scene's start-up with a 42-floor history up to its first
// playable frame, the redraw alone for 1, 2, 42 and 43 floors, and the offline fast-forward across
// 10, 100 and 1000 floors (ms per floor, resident memory after the run). Shipped content, the real
// game scene; the saved floors are baked by the tower controller.
#include "bench/AllocationCounter.h"
#include "core/GameLifetimeScope.h"
#include "core/GameScenes.h"
#include "core/LevelsController.h"
#include "core/SaveData.h"
#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "engine/Dispatcher.h"
#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "services/DesktopServices.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MeshController.h"
#include "tower/Sequence.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Keldrin;
using Clock = std::chrono::steady_clock;

// Times the game scene over a save written for the run. History makes a repeatable floor list,
// PlantedFolder serialises it to disk, and Game points the engine's shared state at that folder
// and loads the scene. The benchmarks then fetch the scene's services through Find and drive them
// directly or by running frames. The engine state is static and the folder path is the same for
// the whole process, so one Game must be gone before the next is made, and pointers got from Find
// must not outlive their Game.
std::vector<FloorSettings> History(int floors) {
    const char* layouts[] = {"apartment_a", "office_a", "garden", "gym", "apartment_b"};
    const char* palettes[] = {"cozy", "loft", "marble"};
    std::vector<FloorSettings> h;
    // The hall goes in before the loop, so a count of 0 or 1 gives the same single floor.
    h.emplace_back("hall", "cozy", 0, false, false, 0, 0, false);
    for (int i = 1; i < floors; ++i) {
        // The remainders cycle at different lengths, so neighbouring floors differ without any
        // randomness. Floor 6, for example, gets office_a (6 % 5 = 1), cozy (6 % 3 = 0), 0 for the
        // 90-degree term and true for the first flag.
        h.emplace_back(layouts[i % 5], palettes[i % 3], 90 * (i % 2), i % 3 == 0, false, 0, 0, false);
    }
    return h;
}

// A data folder holding a saved Earth of the given floors, the tutorial done.
struct PlantedFolder {
    explicit PlantedFolder(int floors) {
        // The process id keeps two bench processes apart; within one process every instance uses
        // this same path.
        path = std::filesystem::temp_directory_path() / ("keldrin-redraw-bench-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id may have left, so the save is the folder's
        // only file.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        SaveData save;
        save.TutorialSteps = 4;
        LocationSettings earth;
        earth.Index = 0;
        earth.Points = 5000.0;
        // Amounts and floor types are filled in step, eight of each. The flag is true for entries
        // 0 to 2, the same range the NextFloors values below stay within.
        for (int i = 0; i < 8; ++i) {
            earth.ResourceAmounts.emplace_back(0.0);
            earth.FloorTypes.push_back({ManagedInt(0), ManagedInt(1), i < 3});
        }
        earth.FloorsHistory = History(floors);
        earth.LastFloorCount = 40;
        earth.NextFloors = {1, 0, 2, 1, 0};
        save.Locations.push_back(earth);
        int32_t progress = 0;
        auto bytes = SaveFormat::Write(save, progress);
        // The stream is a local, so it is flushed and closed when the constructor returns, before
        // Game's body starts to use the folder.
        std::ofstream out(path / "saving", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~PlantedFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The game scene over a planted folder, frames of 1/60 s.
struct Game {
    // The folder member is built first, so the save exists before anything can read it. Scenes and
    // time are then reset and the random state seeded with a constant, so that each Game starts
    // from the same point whatever ran before it.
    explicit Game(int floors) : folder(floors) {
        Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        Engine::SceneManager::Reset();
        Engine::Time::Reset();
        Engine::Random::InitState(3);
        Engine::Dispatcher::SetMainThread();
        SaveFiles::SetFolder(folder.path.string());
        services = std::make_unique<DesktopServices>(ServicesConfig{}, std::string());
        GameScenes::Register();
    }
    ~Game() {
        // Scenes are reset while the services still exist. The members follow in reverse order,
        // which removes the folder last.
        Engine::SceneManager::Reset();
        services.reset();
    }
    // Seconds from the scene load to the first frame with the location loaded.
    double Start() {
        // The clock starts here, so writing the save and creating the services are left out of the
        // result.
        const auto t0 = Clock::now();
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        // At most 600 frames, ten simulated seconds, so a scene that never finishes loading cannot
        // hang the run.
        for (int i = 0; i < 600; ++i) {
            loop.RunFrame(1.0 / 60.0);
            // Looked up afresh each frame, since the controller may not be resolvable yet; a null
            // counts as still loading.
            if (auto* levels = Find<LevelsController>(); levels && !levels->IsLoading()) {
                break;
            }
        }
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
    template <typename T>
    T* Find() {
        // Gives null when the active scene has no lifetime scope, so callers test the result
        // before using it. The pointer is borrowed, not owned.
        auto* scope = Engine::SceneManager::ActiveScene().FindComponent<GameLifetimeScope>();
        return scope ? scope->GetResolver().TryResolve<T>() : nullptr;
    }

    // Must stay the first member: it is then constructed before, and destroyed after, everything
    // that uses the saved files.
    PlantedFolder folder;
    std::unique_ptr<DesktopServices> services;
    Engine::FrameLoop loop;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields of statm are total and resident size in pages. With 4096-byte pages,
    // 25600 resident pages come to 100 MB. If the file cannot be opened both stay 0, and so does
    // the result.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_StartUpWith42Floors(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        // A new Game for each iteration, so every start reads the save again. Only the time passed
        // to SetIterationTime counts, which leaves out construction and teardown.
        Game game(42);
        const double s = game.Start();
        state.SetIterationTime(s);
        total += s;
        if (!game.Find<Sequence>()) {
            state.SkipWithError("the game scene did not start");
            return;
        }
    }
    // The mean over the iterations: three starts totalling 1.5 s show as 500 ms.
    state.counters["ms"] = total * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUpWith42Floors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawHistory(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    // One scene serves all iterations; its own single saved floor is cleared by the first pass.
    Game game(1);
    game.Start();
    Sequence* sequence = game.Find<Sequence>();
    MeshController* mesh = game.Find<MeshController>();
    if (!sequence || !mesh) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    mesh->Pause();
    const std::vector<FloorSettings> history = History(floors);
    for (auto _ : state) {
        // Clearing is part of the measured time. It has to come first, or each pass would draw on
        // top of the floors of the last.
        sequence->Clear();
        sequence->DrawHistory(history, 40);
    }
    state.counters["floors"] = floors;
}
BENCHMARK(BM_DrawHistory)->Arg(1)->Arg(2)->Arg(42)->Arg(43)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DrawCount(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    double perFloor = 0.0;
    for (auto _ : state) {
        // Rebuilt for each iteration, so every run begins from the same two-floor tower.
        Game game(2);
        game.Start();
        Sequence* sequence = game.Find<Sequence>();
        FloorBuildingSystem* building = game.Find<FloorBuildingSystem>();
        MeshController* mesh = game.Find<MeshController>();
        if (!sequence || !building || !mesh) {
            state.SkipWithError("the game scene did not start");
            return;
        }
        mesh->Pause();
        int left = floors;
        int64_t placed = 0;
        const auto t0 = Clock::now();
        // The supplier lambda bounds the run: it hands out one floor per call and nothing once the
        // requested number is used up. The level is raised before each floor is picked, so the
        // pick follows the raise.
        sequence->DrawCount(
            1 << 30, floors,
            [&]() -> std::optional<FloorSettings> {
                if (left == 0) return std::nullopt;
                --left;
                building->PlusLevel();
                return building->GetRandomFloorSettings();
            },
            [&](int32_t n) { placed += n; }, [] {});
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(seconds);
        // 1000 floors drawn in 2 s give 2 ms per floor.
        perFloor = seconds * 1000.0 / floors;
        state.counters["blocks"] = static_cast<double>(placed);
        // Read while the game is still alive, so the drawn tower is included. It is the figure for
        // the whole process, not for this run alone.
        state.counters["residentMB"] = ResidentMegabytes();
    }
    state.counters["msPerFloor"] = perFloor;
}
BENCHMARK(BM_DrawCount)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole game frame of the real scene, touch reader to chunk rebuilds, while the screen is held
// at four blocks an emission; per-frame time and allocations once warm.
void BM_HeldGameFrameFourFold(benchmark::State& state) {
    Game game(2);
    game.Start();
    MeshController* mesh = game.Find<MeshController>();
    if (!mesh) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    // Added before the finger goes down, so every frame from then on opens with the input system's
    // own frame start.
    game.loop.AddHook(Engine::FramePhase::Input, [] { Engine::Input::BeginFrame(); });
    mesh->SetBlockPerClickPermanent(4);
    mesh->UpdateSpeed();
    // Pressed once, at mid-width and 0.6 of the height, and not lifted until the Reset at the end.
    Engine::Input::Touches().FingerDown(0, {static_cast<float>(Engine::Screen::Width()) / 2.0f,
                                            static_cast<float>(Engine::Screen::Height()) * 0.6f});
    for (int i = 0; i < 60; ++i) {    // A second of warm-up: pools, meshes and lists reach their size
        game.loop.RunFrame(1.0 / 60.0);
    }
    std::vector<double> frames;
    frames.reserve(1 << 16);
    int64_t allocations = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        const auto start = Clock::now();
        game.loop.RunFrame(1.0 / 60.0);
        const auto end = Clock::now();
        // Read before the push below, so the bench's own bookkeeping stays out of the count.
        allocations += counter.Count();
        if (frames.size() < frames.capacity()) {
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_us"] = frames[frames.size() / 2];
        // With 240 frames the index is 240 * 99 / 100 = 237, and the median above is element 120.
        // The min keeps the index inside the list.
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Shows whether the tower was still held at the end; a 0 means the times do not describe a
    // held frame.
    state.counters["held"] = mesh->IsHold() ? 1.0 : 0.0;
    // The touch state is shared by the whole process, so the finger must not stay down for the
    // next benchmark.
    Engine::Input::Touches().Reset();
}
BENCHMARK(BM_HeldGameFrameFourFold)->Iterations(240)->Unit(benchmark::kMicrosecond);

} // namespace
