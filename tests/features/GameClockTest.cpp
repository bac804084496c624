#include "features/GameClock.h"

#include "features/Landmark.h"
#include "features/Milestones.h"
#include "features/MilestonesSystem.h"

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
    EXPECT_EQ(clock.Now(), 638'000'000'000'000'000 + 15'000'000);
    clock.Start(100);
    EXPECT_EQ(clock.Now(), 100);
}

TEST(GameClockTest, MilestonesAndLandmarksOfBothLocations) {
    struct M {
        int location, index, start, end, id;
    } milestones[] = {{0, 0, 0, 300, 1}, {0, 1, 300, 600, 2}, {0, 2, 600, 1000, 3},
                      {1, 0, 0, 300, 4}, {1, 1, 300, 600, 5}, {1, 2, 600, 1000, 6}};
    for (const M& m : milestones) {
        const auto* item = Milestones::Items[static_cast<size_t>(m.location)][static_cast<size_t>(m.index)];
        EXPECT_EQ(item->Start, m.start);
        EXPECT_EQ(item->End, m.end);
        EXPECT_EQ(item->Id, m.id);
        EXPECT_EQ(item->Reward, 10);
    }
    EXPECT_EQ(Milestones::Items[0][0], &Milestones::Clouds);
    EXPECT_EQ(Milestones::Items[1][2], &Milestones::Mars);
    const int heights[] = {14, 24, 35, 46, 81, 103, 135, 158, 207};
    ASSERT_EQ(Landmark::All[0].size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Landmark::All[0][i].Height, heights[i]);
        EXPECT_EQ(Landmark::All[0][i].Id, 200 + static_cast<int>(i));
        EXPECT_EQ(Landmark::All[0][i].Reward, 2);
    }
    EXPECT_EQ(Landmark::All[0][8].Name, "BurjKhalifa");
    EXPECT_TRUE(Landmark::All[1].empty());
}

TEST(GameClockTest, MilestonesSystemFindsTheCurrentOneAndMarksReached) {
    MilestonesSystem system;
    system.Load(0);
    EXPECT_EQ(system.Current, &Milestones::Clouds);
    ASSERT_NE(system.NextLandmark(), nullptr);
    EXPECT_EQ(system.NextLandmark()->Height, 14);
    system.FloorFinished(300);
    EXPECT_TRUE(system._reached.Contains(1));
    EXPECT_EQ(system.Current, &Milestones::Space);
    EXPECT_EQ(system.NextLandmark(), nullptr);
    system.FloorFinished(1000);
    EXPECT_EQ(system.Current, nullptr);
    EXPECT_EQ(system._reached.size(), 3u);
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
    EXPECT_DOUBLE_EQ(clock.SecondsBehind(server), 60.0);
    clock.CatchUp(server);
    EXPECT_EQ(clock.Now(), server);
}

} // namespace
} // namespace Keldrin
