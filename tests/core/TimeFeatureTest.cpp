/*
 * Drives a one-shot delay timer with hand-fed frames, so time moves just as far as a test says.
 * The Frame helper sets the engine clock's step and then ticks the timer, which takes its time
 * from that shared clock. The clock is global state, so the fixture resets it before and after a
 * test to keep a changed time scale from leaking into the next one.
 */
#include "core/TimeFeature.h"

#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::TimeFeature;

class TimeFeatureTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }
    void Frame(double seconds) {
        // Tick takes no argument, so the frame's time has to be set first.
        Engine::Time::BeginFrame(seconds);
        _feature.Tick();
    }
    TimeFeature _feature;
    int _runs = 0;
};

TEST_F(TimeFeatureTest, NonPositiveTimesNeverRun) {
    for (float t : {0.0f, -1.0f, -0.5f}) {
        _feature.RunAfterDelay(t, [&] { ++_runs; });
        EXPECT_FALSE(_feature.IsScheduled());
        for (int i = 0; i < 10; ++i) {
            Frame(0.25);
        }
    }
    EXPECT_EQ(_runs, 0);
}

TEST_F(TimeFeatureTest, RunsOnceInTheFrameThatReachesTheTime) {
    _feature.RunAfterDelay(1.0f, [&] { ++_runs; });
    EXPECT_TRUE(_feature.IsScheduled());
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(_runs, 0);
    // Steps of 0.25 are exact in binary, so the fourth reaches 1.0 without rounding and the action
    // is due in this very frame.
    Frame(0.25);
    EXPECT_EQ(_runs, 1);
    EXPECT_FALSE(_feature.IsScheduled());
    for (int i = 0; i < 5; ++i) {
        Frame(0.25);
    }
    EXPECT_EQ(_runs, 1);
}

TEST_F(TimeFeatureTest, PauseKeepsTheRemainingTime) {
    _feature.RunAfterDelay(1.0f, [&] { ++_runs; });
    Frame(0.25);
    _feature.Pause();
    // 25 seconds pass while paused. Only the 0.25 spent before the pause counts, so three more
    // frames are needed.
    for (int i = 0; i < 100; ++i) {
        Frame(0.25);
    }
    EXPECT_EQ(_runs, 0);
    _feature.UnPause();
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(_runs, 0);
    Frame(0.25);
    EXPECT_EQ(_runs, 1);
}

TEST_F(TimeFeatureTest, TimeScaleZeroFreezesIt) {
    _feature.RunAfterDelay(0.5f, [&] { ++_runs; });
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) {
        Frame(0.25);
    }
    EXPECT_EQ(_runs, 0);
    // A frozen delay is still pending, unlike a cancelled one.
    EXPECT_TRUE(_feature.IsScheduled());
    Engine::Time::SetTimeScale(1.0f);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(_runs, 1);
}

TEST_F(TimeFeatureTest, CancelStopsAndRearmReplaces) {
    _feature.RunAfterDelay(0.5f, [&] { ++_runs; });
    _feature.Cancel();
    Frame(1.0 / 3.0);
    Frame(1.0 / 3.0);
    EXPECT_EQ(_runs, 0);
    int other = 0;
    _feature.RunAfterDelay(0.5f, [&] { ++_runs; });
    _feature.RunAfterDelay(0.25f, [&] { ++other; });
    Frame(0.25);
    EXPECT_EQ(_runs, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(TimeFeatureTest, ActionMayRearmItself) {
    // The action arms the timer from inside its own call, so a timer that cleared its slot after
    // the call would lose the new delay. The third run does not re-arm.
    std::function<void()> again = [&] {
        ++_runs;
        if (_runs < 3) {
            _feature.RunAfterDelay(0.25f, again);
        }
    };
    _feature.RunAfterDelay(0.25f, again);
    for (int i = 0; i < 10; ++i) {
        Frame(0.25);
    }
    EXPECT_EQ(_runs, 3);
}

} // namespace
