/*
 * Drives coroutines through Engine::StartRoutine and the fixture's Frames, and reads their
 * progress from a shared log of strings. Starting a routine runs it at once up to its first wait;
 * after that, frames resume it. The tests cover waiting by frame, by time, on a predicate and on
 * another routine, and the ways a routine ends: finishing, being stopped, losing its owner or
 * throwing.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

class Host : public Engine::Component {};

class RoutineTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = &Engine::GameObject::Create("host");
        host = &object->AddComponent<Host>();
    }
    Engine::GameObject* object = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

// The name is taken by value so that it lives in the coroutine frame across waits, while log must
// outlive the routine. A count of n needs n frames: with 2, entry 0 comes at the start, entry 1 on
// the first frame and the end on the second.
Engine::Routine Steps(std::vector<std::string>& log, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        log.push_back(name + std::to_string(i));
        co_await Engine::NextFrame{};
    }
    log.push_back(name + ".end");
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    Engine::StartRoutine(*host, Steps(log, "a", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
    Frames(1);
    EXPECT_EQ(log.back(), "a.end");
}

TEST_F(RoutineTest, ResumedInStartOrder) {
    Engine::StartRoutine(*host, Steps(log, "a", 2));
    Engine::StartRoutine(*host, Steps(log, "b", 2));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

Engine::Routine Sleep(std::vector<std::string>& log, bool real) {
    if (real) {
        co_await Engine::WaitRealSeconds{0.5f};
    } else {
        co_await Engine::WaitSeconds{0.5f};
    }
    log.push_back("woke");
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    Engine::StartRoutine(*host, Sleep(log, false));
    Engine::Time::SetTimeScale(0.0f);
    Frames(10);
    // Ten frames would cover the half second twice over if scaled time moved.
    EXPECT_TRUE(log.empty());
    Engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    Engine::StartRoutine(*host, Sleep(log, true));
    Engine::Time::SetTimeScale(0.0f);
    // Still asleep after four frames and awake on the fifth, so a frame counts for about 0.1
    // seconds of real time.
    Frames(4);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

Engine::Routine SecondsOr(std::vector<std::string>& log, std::function<bool()> pred) {
    co_await Engine::WaitSecondsOr{1.0f, std::move(pred)};
    log.push_back("done");
}

TEST_F(RoutineTest, SecondsOrChecksThePredicateBeforeWaiting) {
    Engine::StartRoutine(*host, SecondsOr(log, [] { return true; }));
    EXPECT_EQ(log.size(), 1u);
    bool flag = false;
    Engine::StartRoutine(*host, SecondsOr(log, [&] { return flag; }));
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
    // The predicate is polled again on later frames, so the wait ends well before its one second.
    flag = true;
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Engine::StartRoutine(*host, SecondsOr(log, [] { return false; }));
    Frames(9);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
}

Engine::Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer.begin");
    co_await Steps(log, "inner", 1);
    log.push_back("outer.end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForIt) {
    Engine::StartRoutine(*host, Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner0"}));
    Frames(1);
    // One frame is enough for both: the inner routine's end resumes the outer one in the same
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer.begin", "inner0", "inner.end", "outer.end"}));
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByDestroy) {
    auto h = Engine::StartRoutine(*host, Steps(log, "a", 100));
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());

    auto h2 = Engine::StartRoutine(*host, Steps(log, "b", 100));
    object->SetActive(false);
    EXPECT_FALSE(h2.IsRunning());
    // Needed for the next start, since an inactive owner starts nothing.
    object->SetActive(true);

    // Destroyed while the outer routine waits on the inner one; the count of zero below shows that
    // neither is left.
    auto h3 = Engine::StartRoutine(*host, Outer(log));
    Engine::GameObject::Destroy(*object);
    EXPECT_FALSE(h3.IsRunning());
    Frames(2);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    object->SetActive(false);
    auto h = Engine::StartRoutine(*host, Steps(log, "a", 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
}

Engine::Routine Throws(std::vector<std::string>& log) {
    log.push_back("before");
    // Waiting first makes the throw happen during a frame instead of inside StartRoutine.
    co_await Engine::NextFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Engine::LogCapture capture;
    auto h = Engine::StartRoutine(*host, Throws(log));
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains("broken step"));
}

TEST_F(RoutineTest, FreeRoutinesNeedNoOwner) {
    auto h = Engine::StartRoutine(Steps(log, "free", 1));
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.back(), "free.end");
}

} // namespace
