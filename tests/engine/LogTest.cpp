/*
 * Checks that a log capture sees the lines written while it exists, with their level, and that
 * lines from several threads are all kept.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Log, CaptureSeesLinesWithTheirLevel) {
    Engine::LogCapture capture;
    Engine::Log::Info("[SaveFiles] Deleted: saving");
    Engine::Log::Exception(std::runtime_error("disk gone"), "[SaveStorage]");
    EXPECT_TRUE(capture.Contains("[info] [SaveFiles] Deleted: saving"));
    EXPECT_TRUE(capture.Contains("[error] [SaveStorage]"));
    EXPECT_TRUE(capture.Contains("disk gone"));
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
    Engine::LogCapture capture;
    // Keeps 400 identical lines out of the test output. The capture still receives them.
    Engine::Log::SetStderr(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) {
                Engine::Log::Debug("worker line");
            }
        });
    }
    // All writers are joined before the count, which must be 4 × 100 = 400.
    for (auto& t : threads) {
        t.join();
    }
    Engine::Log::SetStderr(true);
    EXPECT_EQ(capture.Count("worker line"), 400u);
}

} // namespace
