/*
 * Checks the global frame time against a clock that moves only by hand. A frame's length is passed
 * to BeginFrame, which advances scaled and unscaled time separately, while real time is read from
 * the clock.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        _clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(_clock);
        Engine::Time::Reset();
    }
    // The time state is shared by the whole process, so the real clock goes back in before the
    // reset; otherwise later tests would see time stand still.
    void TearDown() override {
        Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
        Engine::Time::Reset();
    }
    std::shared_ptr<Engine::ManualClock> _clock;
};

TEST_F(TimeTest, ScaleZeroFreezesScaledTimeOnly) {
    Engine::Time::BeginFrame(0.1);
    Engine::Time::SetTimeScale(0.0f);
    // The first frame ran at scale 1 and the second at scale 0, so scaled time stays at 0.1 while
    // unscaled time reaches 0.2.
    Engine::Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.1, 1e-6);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 0.2, 1e-6);
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
}

TEST_F(TimeTest, RealtimeFollowsTheClock) {
    _clock->Advance(2.5);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 2.5);
}

TEST_F(TimeTest, LongFrameIsCappedInScaledTime) {
    Engine::Time::BeginFrame(5.0);
    // The cap limits how far scaled time can jump after a stall; the unscaled value still reports
    // the full 5.0.
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Engine::Time::MaximumDeltaTime());
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 5.0f);
}

} // namespace
