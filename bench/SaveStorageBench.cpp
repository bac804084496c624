// The whole atomic write of a large save against the floor it cannot beat: one write and fsync of
// the same bytes. The "vs_write_fsync" counter is the ratio of the two.
#include "core/SaveFormat.h"
#include "core/SaveStorage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Keldrin;

// Two locations of 1000 floors, made from the loop indices, so the size is the same in every run.
// Serialising happens here, once, which keeps it out of the disk timings.
std::vector<uint8_t> LargeSaveBytes() {
    SaveData d;
    for (int loc = 0; loc < 2; ++loc) {
        LocationSettings l;
        l.Index = loc;
        l.ResourceAmounts.assign(8, ManagedDouble(1e6));
        l.FloorTypes.assign(8, FloorTypeSettings{ManagedInt(3), ManagedInt(4), true});
        for (int f = 0; f < 1000; ++f) {
            l.FloorsHistory.emplace_back("layout_" + std::to_string(f % 40), "tier" + std::to_string(f % 12),
                90 * (f % 4), f % 2 == 0, f % 3 == 0, f % 10 - 5, f % 7 - 3, false);
        }
        d.Locations.push_back(std::move(l));
    }
    int32_t progress = 0;
    return SaveFormat::Write(d, progress);
}

void BM_WriteAtomically(benchmark::State& state) {
    // The process id keeps runs at the same time from sharing a folder.
    auto folder = std::filesystem::temp_directory_path() / ("keldrin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string main = (folder / "saving").string();
    const std::string temp = (folder / "temp_saving").string();
    const std::string backup = (folder / "saving_backup").string();
    const std::string bare = (folder / "bare").string();
    Localization localization;
    MessagePopup messages;
    Engine::LocalFileSystem files;
    auto storage = SaveStorage::Make(localization, messages, files);
    const auto data = LargeSaveBytes();
    // An untimed first write, so the timed ones start with a save already in place, as in normal
    // play, and not with an empty folder.
    storage->WriteAtomically(data, temp, main, &backup);

    using Clock = std::chrono::steady_clock;
    double atomicSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        storage->WriteAtomically(data, temp, main, &backup);
        auto t1 = Clock::now();
        // The plain write follows in the same iteration, so both sides of the ratio meet about the
        // same disk conditions.
        files.Write(bare, data);
        files.SyncFile(bare);
        auto t2 = Clock::now();
        double atomic = std::chrono::duration<double>(t1 - t0).count();
        atomicSeconds += atomic;
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the atomic write counts as the benchmark's time; the plain one goes into the ratio
        // alone.
        state.SetIterationTime(atomic);
    }
    // For example, 6 s of atomic writes against 2 s of plain ones gives 3. The check avoids
    // dividing by zero.
    state.counters["vs_write_fsync"] = bareSeconds > 0.0 ? atomicSeconds / bareSeconds : 0.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    std::filesystem::remove_all(folder);
}
// UseManualTime is what makes the library use the time set in the loop. The one-second minimum is
// measured in that time too, so the real run takes longer by the plain writes.
BENCHMARK(BM_WriteAtomically)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
