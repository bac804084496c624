#pragma once
// A clean engine for each test: no scenes, no routines, a manual clock, time at frame 0.

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Routines::Reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        Engine::Time::Reset();
        loop = std::make_unique<Engine::FrameLoop>();
    }
    void TearDown() override {
        Engine::Routines::Reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
        loop.reset();
        Engine::Time::SetTimeScale(1.0f);
    }
    // Runs frames of dt seconds, moving the manual clock with them.
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(dt);
            loop->RunFrame(dt);
        }
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::FrameLoop> loop;
};

} // namespace TestSupport
