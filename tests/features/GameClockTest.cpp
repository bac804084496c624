/*
 * Checks a clock that starts from a server time in ticks and moves on by the frame times it is
 * given. Elapsed time must stay exact over very long runs, and CatchUp closes the gap to a later
 * server time.
 */
#include "features/GameClock.h"

#include <gtest/gtest.h>

namespace Keldrin {
namespace {

TEST(GameClockTest, StartsAtTheServerTimeAndAdvancesByTicks) {
    GameClock clock;
    EXPECT_FALSE(clock.IsStarted());
    clock.Start(638'000'000'000'000'000);
    EXPECT_TRUE(clock.IsStarted());
    clock.Tick(0.5f);
    clock.Tick(1.0f);
    EXPECT_EQ(clock.StartTicks(), 638'000'000'000'000'000);
    // 0.5 s and 1.0 s make 1.5 s, which is 15,000,000 ticks. Starting again below drops this
    // elapsed time.
    EXPECT_EQ(clock.Now(), 638'000'000'000'000'000 + 15'000'000);
    clock.Start(100);
    EXPECT_EQ(clock.Now(), 100);
}

constexpr int64_t T0 = 638'700'000'000'000'000;

TEST(GameClockTest, TenFramesOfATenthAddASecond) {
    GameClock clock;
    clock.Start(T0);
    for (int i = 0; i < 10; ++i) {
        clock.Tick(0.1f);
    }
    clock.Tick(0.0f);
    EXPECT_NEAR(static_cast<double>(clock.Now() - T0) / GameClock::TicksPerSecond, 1.0, 1e-6);
}

TEST(GameClockTest, DoesNotDriftOverDaysOfFrames) {
    // 200 h at 60 frames per second: a float sum drifts within hours and stops growing after days.
    GameClock clock;
    clock.Start(T0);
    // 43,200,000 frames, which still fits in an int.
    const int frames = 200 * 3600 * 60;
    for (int i = 0; i < frames; ++i) {
        clock.Tick(1.0f / 60.0f);
    }
    double expected = static_cast<double>(frames) * static_cast<double>(1.0f / 60.0f);
    EXPECT_NEAR(clock.ElapsedSeconds(), expected, 0.01);
}

TEST(GameClockTest, BehindByTheTimeAwayAndCatchesUp) {
    GameClock clock;
    clock.Start(T0);
    clock.Tick(10.0f);
    int64_t server = T0 + 70 * GameClock::TicksPerSecond;
    // The server is 70 s past the start and the clock 10 s, so it is 60 s behind.
    EXPECT_DOUBLE_EQ(clock.SecondsBehind(server), 60.0);
    clock.CatchUp(server);
    EXPECT_EQ(clock.Now(), server);
}

} // namespace
} // namespace Keldrin
