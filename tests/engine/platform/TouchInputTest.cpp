/*
 * Drives the touch state with raw finger events and records what each frame shows. Events wait
 * until BeginFrame, which turns them into at most one phase per finger. When a finger has more to
 * tell than one phase, the rest moves to the following frame, so game code polling once a frame
 * misses no press or release.
 */
#include "engine/platform/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::TouchInput;
using Engine::TouchPhase;

// "id:phase" of every touch this frame, in order.
std::vector<std::string> Frame(const TouchInput& in) {
    // Indexed by the phase's integer value, so the order must match the TouchPhase enum.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Cancelled"};
    std::vector<std::string> out;
    for (const auto& t : in.Touches()) {
        out.push_back(std::to_string(t.fingerId) + ":" + names[int(t.phase)]);
    }
    return out;
}

using Frames = std::vector<std::vector<std::string>>;

TEST(TouchInputTest, PressHoldMoveReleaseGoesThroughEachPhaseOnce) {
    TouchInput in;
    Frames seen;
    in.FingerDown(0, {10, 20});
    in.BeginFrame();
    seen.push_back(Frame(in));
    in.BeginFrame();
    seen.push_back(Frame(in));
    in.FingerMove(0, {15, 20});
    in.BeginFrame();
    seen.push_back(Frame(in));
    // The delta is measured from the previous frame's position: 15 - 10 = 5.
    EXPECT_FLOAT_EQ(in.GetTouch(0).deltaPosition.x, 5.0f);
    in.FingerUp(0, {16, 21});
    in.BeginFrame();
    seen.push_back(Frame(in));
    // Lifting carries a position of its own, and the ended touch reports that one.
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 16.0f);
    in.BeginFrame();
    seen.push_back(Frame(in));
    EXPECT_EQ(seen, (Frames{{"0:Began"}, {"0:Stationary"}, {"0:Moved"}, {"0:Ended"}, {}}));
}

TEST(TouchInputTest, TapWithinOneFrameStillShowsBeganThenEnded) {
    TouchInput in;
    in.FingerDown(3, {1, 1});
    // The move falls in the frame of the press, so it gets no Moved entry.
    in.FingerMove(3, {2, 2});
    in.FingerUp(3, {2, 2});
    Frames seen;
    for (int i = 0; i < 3; ++i) {
        in.BeginFrame();
        seen.push_back(Frame(in));
    }
    EXPECT_EQ(seen, (Frames{{"3:Began"}, {"3:Ended"}, {}}));
}

TEST(TouchInputTest, SameFingerLandingAgainRightAfterLiftingWaitsAFrame) {
    TouchInput in;
    in.FingerDown(0, {0, 0});
    in.BeginFrame();
    // Both events arrive before the next frame. The lift is shown first and the new press one
    // frame later, at its own position.
    in.FingerUp(0, {0, 0});
    in.FingerDown(0, {50, 50});
    Frames seen;
    for (int i = 0; i < 3; ++i) {
        in.BeginFrame();
        seen.push_back(Frame(in));
    }
    EXPECT_EQ(seen, (Frames{{"0:Ended"}, {"0:Began"}, {"0:Stationary"}}));
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 50.0f);
}

TEST(TouchInputTest, TwoFingersAndCancelAll) {
    TouchInput in;
    in.FingerDown(0, {0, 0});
    in.FingerDown(1, {9, 9});
    in.BeginFrame();
    EXPECT_TRUE(in.AnyTouchBegan());
    in.BeginFrame();
    EXPECT_FALSE(in.AnyTouchBegan());
    in.CancelAll();
    in.BeginFrame();
    EXPECT_EQ(Frame(in), (std::vector<std::string>{"0:Cancelled", "1:Cancelled"}));
    // A cancelled touch is shown for one frame, then dropped like an ended one.
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(TouchInputTest, EventsForUnknownFingersAreIgnored) {
    TouchInput in;
    // Finger 7 never went down, so none of these may create a touch.
    in.FingerMove(7, {1, 1});
    in.FingerUp(7, {1, 1});
    in.FingerCancel(7);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_EQ(in.FindFinger(7), nullptr);
}

} // namespace
