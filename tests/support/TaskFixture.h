#pragma once
// Tasks on a manual clock: each test drives frames itself and must leave no timer behind.

#include "engine/Dispatcher.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Timers.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

class TaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(_clock);
        Engine::Time::Reset();
        Engine::Dispatcher::SetMainThread();
        _timersBefore = Engine::Tasks::PendingTimers();
        Engine::Dispatcher::Drain();
    }
    void TearDown() override {
        // Every timer a test starts is done or removed by its end.
        EXPECT_EQ(Engine::Tasks::PendingTimers(), _timersBefore);
        Engine::Dispatcher::Drain();
        Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
        Engine::Time::Reset();
    }
    // One frame of the task machinery: time advances, then the timers and the dispatcher, as in the
    // frame loop.
    void Frame(double seconds) {
        _clock->Advance(seconds);
        Engine::Time::BeginFrame(seconds);
        Engine::Tasks::Tick();
        Engine::Dispatcher::Drain();
    }

    std::shared_ptr<Engine::ManualClock> _clock;
    size_t _timersBefore = 0;
};

} // namespace TestSupport
