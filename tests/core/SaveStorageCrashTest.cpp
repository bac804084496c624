// A child process saves in a loop with growing data and is killed with SIGKILL at random instants;
// after every kill the files must load as the last save reported written or the one in flight.
#include "core/SaveStorage.h"

#include "core/SaveFiles.h"
#include "engine/Resources.h"
#include "services/Analytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace Keldrin;

constexpr int Kills = 200;

SaveData SaveNumber(int n) {
    SaveData d;
    d.Hard = n;
    LocationSettings l;
    l.Index = 0;
    // Grows with every save, so a torn file cannot pass for a whole one.
    for (int i = 0; i < n; ++i) {
        l.FloorsHistory.emplace_back(i % 2 ? "flat_a" : "hall", "tier" + std::to_string(i % 5), 90 * (i % 4), i % 3 == 0,
            false, i % 7 - 3, 0, false);
    }
    l.DisplayedTasksCount = n;
    d.Locations.push_back(std::move(l));
    return d;
}

struct Report {
    int32_t kind;  // 0: about to save n, 1: n saved
    int32_t n;
};

[[noreturn]] void RunChild(Localization& localization, int reportFd) {
    MessagePopup messages;
    SaveStorage storage(localization, messages);
    std::optional<SaveData> loaded = storage.Load();
    int n = loaded ? loaded->Hard : 0;
    for (;;) {
        ++n;
        Report begin{0, n};
        if (::write(reportFd, &begin, sizeof begin) != sizeof begin) {
            ::_exit(3);
        }
        storage.Save(SaveNumber(n));
        if (!Analytics::CrashReports().empty() || messages.IsShown()) {
            ::_exit(4);
        }
        Report done{1, n};
        if (::write(reportFd, &done, sizeof done) != sizeof done) {
            ::_exit(3);
        }
    }
}

TEST(SaveStorageCrashTest, KilledWritersNeverLoseAWrittenSave) {
    // SIGKILL keeps the page cache, so flushing to the device plays no part here: a memory file
    // system keeps the 200 rounds fast.
    std::filesystem::path base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    TestSupport::TempFolder dir(base);
    SaveFiles::SetFolder(dir.Path().string());
    if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
        Engine::Resources::SetRoot(resources);
    }
    Localization localization;
    localization.Init(Engine::SystemLanguage::English);
    MessagePopup messages;
    {
        SaveStorage first(localization, messages);
        first.Save(SaveNumber(0));
    }
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> delayMicros(0, 10000);
    int expectedAtLeast = 0;
    int highest = 0;
    for (int round = 0; round < Kills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunChild(localization, fds[1]);
        }
        ::close(fds[1]);
        timespec pause{0, static_cast<long>(delayMicros(random)) * 1000L};
        ::nanosleep(&pause, nullptr);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);

        int lastDone = expectedAtLeast;
        int lastBegun = -1;
        Report r{};
        while (::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
            (r.kind == 1 ? lastDone : lastBegun) = r.n;
        }
        ::close(fds[0]);

        Analytics::ClearCrashLog();
        SaveStorage storage(localization, messages);
        std::optional<SaveData> loaded = storage.Load();
        ASSERT_TRUE(loaded.has_value()) << "round " << round;
        EXPECT_TRUE(Analytics::CrashLog().empty()) << "round " << round << ": " << Analytics::CrashLog().front();
        int n = loaded->Hard;
        EXPECT_TRUE(n == lastDone || (lastBegun > lastDone && n == lastBegun))
            << "round " << round << ": loaded " << n << ", last written " << lastDone << ", in flight " << lastBegun;
        ASSERT_EQ(loaded->Locations.size(), 1u);
        EXPECT_EQ(static_cast<int>(loaded->Locations[0].FloorsHistory.size()), n);
        EXPECT_EQ(loaded->Locations[0].DisplayedTasksCount, n);
        expectedAtLeast = n;
        highest = std::max(highest, n);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // The child got through saves in most rounds, so the kills hit writes in progress.
    EXPECT_GT(highest, Kills / 2);
    SaveFiles::SetFolder(".");
}

} // namespace
