/*
 * Exercises date conversion, the settable clock, network reachability and the development-build
 * flag. All of them are reached through static calls, so what one test sets is still there for the
 * next. Each test therefore hands its override back: the clock and the build flag by passing
 * nullopt, the network through the fixture's teardown. Reachability also depends on engine time,
 * which the fixture moves on frame by frame.
 */
#include "engine/WallClock.h"

#include "engine/Network.h"
#include "engine/SystemInfo.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WallClockTest, DatesConvertBothWays) {
    struct Case {
        int64_t seconds;
        Engine::DateTime date;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {951782400, {2000, 2, 29, 0, 0, 0}},
        {1772884800, {2026, 3, 7, 12, 0, 0}},
        {1772892309, {2026, 3, 7, 14, 5, 9}},
        {-1, {1969, 12, 31, 23, 59, 59}},
    };
    // Second -1 needs rounding down, not towards zero: it is day -1 with 86399 seconds left, which
    // is 23:59:59 on 31 December 1969.
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::WallClock::ToDate(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(Engine::WallClock::FromDate(c.date), c.seconds) << c.seconds;
    }
    // Impossible dates give no value instead of rolling over, so 29 February 2026 doesn't turn
    // into 1 March.
    EXPECT_FALSE(Engine::WallClock::FromDate({2026, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(Engine::WallClock::FromDate({2026, 13, 1, 0, 0, 0}));
    EXPECT_FALSE(Engine::WallClock::FromDate({2026, 1, 1, 24, 0, 0}));
}

TEST(WallClockTest, ASetClockStandsStillUntilMoved) {
    // The offset is in seconds east of UTC: -18000 turns 12:00 UTC into 07:00 local.
    Engine::WallClock::Set(1772884800, -5 * 3600);
    EXPECT_EQ(Engine::WallClock::UtcNow(), 1772884800);
    EXPECT_EQ(Engine::WallClock::LocalDate(), (Engine::DateTime{2026, 3, 7, 7, 0, 0}));
    Engine::WallClock::Advance(86400);
    EXPECT_EQ(Engine::WallClock::UtcDate(), (Engine::DateTime{2026, 3, 8, 12, 0, 0}));
    Engine::WallClock::Set(std::nullopt);
    EXPECT_GT(Engine::WallClock::UtcNow(), 1772884800 - 86400 * 400);   // the system's, some time this century
}

class NetworkTest : public TestSupport::EngineFixture {
protected:
    // Left in place, the offline spans would carry over into later tests.
    void TearDown() override {
        Engine::Network::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(NetworkTest, ReachableUnlessTurnedOffOrInsideASpan) {
    EXPECT_TRUE(Engine::Network::IsReachable());
    Engine::Network::SetOfflineSpans({{1.0, 2.0}, {3.0, 3.5}});
    // The sample times keep clear of the span edges, so rounding in the summed 0.1 s steps can't
    // change the answer.
    const struct {
        int frames;
        bool reachable;
    } steps[] = {{5, true}, {6, false}, {10, true}, {11, false}, {5, true}};   // 0.5, 1.1, 2.1, 3.2, 3.7 s
    for (const auto& step : steps) {
        Frames(step.frames, 0.1);
        EXPECT_EQ(Engine::Network::IsReachable(), step.reachable) << Engine::Time::UnscaledTime();
    }
    // At 3.7 s no span applies, so the false below comes from the switch alone.
    Engine::Network::SetReachable(false);
    EXPECT_FALSE(Engine::Network::IsReachable());
    Engine::Network::Reset();
    EXPECT_TRUE(Engine::Network::IsReachable());
}

TEST(SystemInfoTest, DevelopmentBuildCanBeOverridden) {
    Engine::SystemInfo::SetDevelopmentBuild(true);
    EXPECT_TRUE(Engine::SystemInfo::IsDevelopmentBuild());
    Engine::SystemInfo::SetDevelopmentBuild(false);
    EXPECT_FALSE(Engine::SystemInfo::IsDevelopmentBuild());
    Engine::SystemInfo::SetDevelopmentBuild(std::nullopt);
#ifdef NDEBUG
    EXPECT_FALSE(Engine::SystemInfo::IsDevelopmentBuild());
#endif
}

} // namespace
