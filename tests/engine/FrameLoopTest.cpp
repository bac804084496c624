/*
 * Drives the frame loop by hand and checks what runs in a frame, in which order, and what time it
 * adds up to. Components, hooks and coroutines append words to one list, which the fixture owns
 * and g_order points to, and the tests compare that list with the expected sequence. Later tests
 * cover task delays under a time scale and a platform that reports itself as paused.
 */
#include "engine/FrameLoop.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Set by the fixture's SetUp to the running test's list. Components write through it without a
// check, so it must be set before a frame or an application event reaches them.
std::vector<std::string>* g_order = nullptr;

class Probe : public Engine::Component {
protected:
    void Update() override {
        g_order->push_back("update");
        if (!_started) {
            // Set before the routine starts, so later updates do not start a second one.
            _started = true;
            Engine::StartRoutine(*this, Run());
        }
    }
    void LateUpdate() override { g_order->push_back("late"); }
    void OnApplicationPause(bool paused) override { g_order->push_back(paused ? "pause" : "resume"); }

private:
    Engine::Routine Run() {
        for (;;) {
            // The wait comes before the first entry, so a routine started in one frame leaves its
            // first "routine" in the next.
            co_await Engine::NextFrame{};
            g_order->push_back("routine");
        }
    }
    bool _started = false;
};

class FrameLoopTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_order = &order;
    }
    std::vector<std::string> order;
};

TEST_F(FrameLoopTest, PhasesRunInTheirOrder) {
    Engine::GameObject::Create("probe").AddComponent<Probe>();
    loop->AddHook(Engine::FramePhase::Input, [&] { order.push_back("input"); });
    loop->AddHook(Engine::FramePhase::Routines, [&] { order.push_back("dispatch"); });
    loop->AddHook(Engine::FramePhase::Render, [&] { order.push_back("render"); });
    Frames(2);
    // The probe starts its routine in the Update of the first frame, so "routine" is missing
    // there. In the second frame it follows "dispatch", which shows that hooks of the Routines
    // phase run before waiting routines resume.
    EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "dispatch", "late", "render",
                                               "input", "update", "dispatch", "routine", "late", "render"}));
}

TEST_F(FrameLoopTest, FixedStepAdvancesScaledAndRealTime) {
    loop->SetFixedDeltaTime(0.0166);
    loop->RunFrames(120);
    EXPECT_EQ(Engine::Time::FrameCount(), 120);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 120 * 0.0166, 1e-3);
    // Real time is one step behind: 119 steps give 1.9754, 120 give 1.992. The tolerance of 0.001
    // is well below one step of 0.0166, so it tells them apart.
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 119 * 0.0166, 1e-3);
}

TEST_F(FrameLoopTest, ApplicationEventsReachActiveComponents) {
    auto& o = Engine::GameObject::Create("probe");
    o.AddComponent<Probe>();
    Engine::FrameLoop::SendApplicationPause(true);
    // The second event finds the object inactive, so no "resume" is logged.
    o.SetActive(false);
    Engine::FrameLoop::SendApplicationPause(false);
    EXPECT_EQ(order, (std::vector<std::string>{"pause"}));
}

TEST_F(FrameLoopTest, ApplicationEventsFollowExecutionOrderThenCreationOrder) {
    struct Listener : Engine::Component {
        explicit Listener(std::string tag) : tag(std::move(tag)) {}
        std::string tag;
        void OnApplicationFocus(bool) override { g_order->push_back(tag); }
    };
    auto& o = Engine::GameObject::Create("o");
    o.AddComponent<Listener>("a");
    o.AddComponent<Listener>("b").SetExecutionOrder(-1);
    o.AddComponent<Listener>("off").SetEnabled(false);
    o.AddComponent<Listener>("c");
    auto& hidden = Engine::GameObject::Create("hidden");
    hidden.AddComponent<Listener>("hidden");
    hidden.SetActive(false);
    Engine::GameObject::Create("later").AddComponent<Listener>("d").SetExecutionOrder(-1);
    Engine::FrameLoop::SendApplicationFocus(true);
    // Order -1 comes first with b before d, as b was created earlier, even though d sits on
    // another object. Then a and c follow at the default order. The disabled and the hidden
    // listener get nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
}

} // namespace

#include "engine/Task.h"

namespace {

// The task is taken by value, so the coroutine frame keeps its own copy across the wait. The log
// is a reference and must outlive the routine.
Engine::Routine WaitOnTask(Engine::Task<void> task, std::vector<std::string>& log) {
    co_await Engine::WaitFor(task);
    log.push_back("task done");
}

TEST_F(FrameLoopTest, LoopDrivesTaskDelaysAndRoutinesWaitOnTasks) {
    auto& host = Engine::GameObject::Create("host").AddComponent<Probe>();
    Engine::Task<void> delay = Engine::Tasks::Delay(0.25);
    Engine::StartRoutine(host, WaitOnTask(delay, order));
    // The delay counts scaled time, so five frames at scale 0 bring it no nearer to its end.
    Engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_FALSE(delay.IsCompleted());
    Engine::Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_TRUE(delay.IsCompleted());
    // The host is a Probe and logs to the same list, so the entry is searched for and not compared
    // by position.
    EXPECT_NE(std::find(order.begin(), order.end(), "task done"), order.end());
}

} // namespace

namespace {

// A platform that is minimised for its first two polls.
class PausingBackend : public Engine::PlatformBackend {
public:
    void PollEvents() override { ++polls; }
    bool QuitRequested() const override { return false; }
    // PollEvents raises the count first, so polls 1 and 2 report a pause and the third does not.
    bool IsPaused() const override { return polls <= 2; }
    void WaitWhilePaused() override { ++waits; }
    void Present() override { ++presented; }
    // Returns at once, so the test does not wait in real time.
    void WaitForNextFrame(double, double) override {}
    int polls = 0;
    int waits = 0;
    int presented = 0;
};

TEST_F(FrameLoopTest, CountedFramesDoNotRunWhilePaused) {
    PausingBackend backend;
    loop->SetBackend(&backend);
    loop->SetFixedDeltaTime(0.1);
    loop->RunFrames(3);
    EXPECT_EQ(backend.waits, 2);
    // The two paused rounds are waited out and not counted: three frames are still presented, and
    // time reaches 3 × 0.1 = 0.3.
    EXPECT_EQ(backend.presented, 3);
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.3, 1e-5);
    // The backend is a local of this test, while the loop belongs to the fixture and lives longer.
    // It must let go of the pointer first.
    loop->SetBackend(nullptr);
}

} // namespace
