/*
 * Feeds touches to the camera control's Step and checks what it reports outward. RecordingControl
 * replaces the touch source, the interface queries and the outgoing calls, so the inherited
 * decision logic runs on data set by the test and leaves counts behind. A table covers single
 * frames; the other tests cover frames in a row, the engine's own touch input and the execution
 * order relative to the mesh controller. Every Step is expected to report its input exactly once,
 * with or without touches.
 */
#include "tower/UserInputCameraControl.h"

#include "core/TowerState.h"
#include "engine/platform/Input.h"
#include "features/TapChallengeSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/MeshController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Keldrin::UserInputCameraControl;

// The reader with its interface and its calls out replaced by records.
class RecordingControl : public UserInputCameraControl {
public:
    int TouchCount() const override { return static_cast<int>(Touches.size()); }
    const Touch& GetTouch(int index) const override { return Touches[static_cast<size_t>(index)]; }

    std::vector<Touch> Touches;
    std::vector<int> OverInterface;                 // Fingers whose pointer is over the interface
    // Looked up by exact whole coordinates, so a point one unit beside an entry hits nothing.
    std::map<std::pair<int, int>, std::string> Hits; // Screen point -> tag of the element there
    bool ClickResult = false;

    int Taps = 0;
    int ClickTests = 0;
    int Refreshes = 0;
    int Rays = 0;
    std::vector<std::pair<bool, bool>> Inputs;

protected:
    bool IsPointerOverInterface(int fingerId) const override {
        for (int f : OverInterface) {
            if (f == fingerId) {
                return true;
            }
        }
        return false;
    }
    void RaycastInterface(glm::vec2 position, std::vector<Engine::UI::RaycastHit>& hits) const override {
        // The overridden method is const, so the counter is raised through a cast. This is well
        // defined only while the tests create their controls as non-const objects.
        ++const_cast<RecordingControl*>(this)->Rays;
        auto it = Hits.find({static_cast<int>(position.x), static_cast<int>(position.y)});
        if (it != Hits.end()) {
            // An element without a tag comes first in the list, so the quick-build cases pass only
            // if the search goes on past the first hit.
            Engine::UI::RaycastHit untagged;
            hits.push_back(untagged);
            Engine::UI::RaycastHit hit;
            hit.tag = it->second;
            hits.push_back(hit);
        }
    }
    void Tap() override { ++Taps; }
    // Gives the same preset answer for every touch; the count shows whether the question was asked
    // at all.
    bool CheckClickResults(const Touch&) override {
        ++ClickTests;
        return ClickResult;
    }
    void UpdateFastBuildButtons() override { ++Refreshes; }
    void SetInput(bool isPressing, bool isClickedOnObject) override { Inputs.emplace_back(isPressing, isClickedOnObject); }
};

Touch At(int finger, TouchPhase phase, int x, int y) {
    Touch t;
    t.fingerId = finger;
    t.phase = phase;
    t.position = {static_cast<float>(x), static_cast<float>(y)};
    return t;
}

// Points of the test screen: a quick-build button, another button, the tower.
constexpr int FastX = 100, FastY = 50;
constexpr int ButtonX = 600, ButtonY = 900;
constexpr int TowerX = 400, TowerY = 500;

// One row is the input of a frame followed by what Step should do with it. The rows are filled by
// position, so the field order here must stay in line with the table; swapping two of the four
// counts would still compile.
struct Case {
    const char* name;
    std::vector<Touch> touches;
    std::vector<int> overInterface;
    bool clickResult;
    int taps, clickTests, rays, refreshes;
    bool pressing, clicked;
};

class TouchStep : public TestSupport::EngineFixture {};

TEST_F(TouchStep, OneFrameOfTouches) {
    // Each began touch counts one tap and one ray, and one click test unless its pointer is over
    // the interface. An ended touch costs two rays, a cancelled one costs one, and moved or
    // stationary touches cost none. Buttons are refreshed at most once per frame, when a touch
    // began or ended and none of those was on a quick-build element. Pressing is true as soon as
    // one finger is off the interface, judged by pointer state for a began touch and by ray for an
    // ended or cancelled one.
    const Case cases[] = {
        {"no touch", {}, {}, false, 0, 0, 0, 0, false, false},
        {"began over the interface", {At(0, TouchPhase::Began, ButtonX, ButtonY)}, {0}, true, 1, 0, 1, 1, false, false},
        {"began on the tower", {At(0, TouchPhase::Began, TowerX, TowerY)}, {}, false, 1, 1, 1, 1, true, false},
        {"began on a chest", {At(0, TouchPhase::Began, TowerX, TowerY)}, {}, true, 1, 1, 1, 1, true, true},
        {"two fingers, one on the interface",
         {At(0, TouchPhase::Stationary, ButtonX, ButtonY), At(1, TouchPhase::Moved, TowerX, TowerY)}, {0}, false, 0, 0, 0, 0, true, false},
        {"two began, one on a quick-build button",
         {At(0, TouchPhase::Began, FastX, FastY), At(1, TouchPhase::Began, TowerX, TowerY)}, {0}, false, 2, 1, 2, 0, true, false},
        {"three began elsewhere",
         {At(0, TouchPhase::Began, TowerX, TowerY), At(1, TouchPhase::Began, TowerX + 1, TowerY),
          At(2, TouchPhase::Began, ButtonX, ButtonY)},
         {2}, false, 3, 2, 3, 1, true, false},
        {"moved and stationary only",
         {At(0, TouchPhase::Moved, TowerX, TowerY), At(1, TouchPhase::Stationary, TowerX + 1, TowerY)}, {}, true, 0, 0, 0, 0, true, false},
        {"ended off the interface", {At(0, TouchPhase::Ended, TowerX, TowerY)}, {}, true, 0, 0, 2, 1, true, false},
        // The finger's pointer state says "not over", the fresh ray at its position finds the button.
        {"ended over a button", {At(0, TouchPhase::Ended, ButtonX, ButtonY)}, {}, true, 0, 0, 2, 1, false, false},
        {"ended on a quick-build button", {At(0, TouchPhase::Ended, FastX, FastY)}, {}, true, 0, 0, 2, 0, false, false},
        // Pointer state still "over" but the ray at the lifting point finds nothing: judged by the ray.
        {"ended off the interface, stale pointer state", {At(0, TouchPhase::Ended, TowerX, TowerY)}, {0}, true, 0, 0, 2, 1, true, false},
        {"cancelled over a button", {At(0, TouchPhase::Cancelled, ButtonX, ButtonY)}, {}, true, 0, 0, 1, 0, false, false},
        {"cancelled on the tower", {At(0, TouchPhase::Cancelled, TowerX, TowerY)}, {}, true, 0, 0, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        // All rows share the same check lines, so the trace is what names the failing row.
        SCOPED_TRACE(c.name);
        // A new control for each row starts the counters at zero.
        RecordingControl control;
        control.Hits[{FastX, FastY}] = "FastBuild";
        // This element counts as interface but not as a quick-build button, so touches on it still
        // refresh the buttons.
        control.Hits[{ButtonX, ButtonY}] = "Untagged";
        control.Touches = c.touches;
        control.OverInterface = c.overInterface;
        control.ClickResult = c.clickResult;
        control.Step();
        EXPECT_EQ(control.Taps, c.taps);
        EXPECT_EQ(control.ClickTests, c.clickTests);
        EXPECT_EQ(control.Rays, c.rays);
        EXPECT_EQ(control.Refreshes, c.refreshes);
        // Stops this test when no input was reported, because the next line reads the first entry.
        ASSERT_EQ(control.Inputs.size(), 1u);
        EXPECT_EQ(control.Inputs[0], std::make_pair(c.pressing, c.clicked));
    }
}

TEST_F(TouchStep, EveryFrameTellsTheControllerEvenWithoutTouches) {
    RecordingControl control;
    control.Touches = {At(0, TouchPhase::Began, TowerX, TowerY)};
    control.Step();
    control.Touches.clear();
    control.Step();
    control.Step();
    // The two empty frames each add a released entry of their own, while the taps and refreshes
    // stay at the single began touch.
    EXPECT_EQ(control.Inputs, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {false, false}}));
    EXPECT_EQ(control.Taps, 1);
    EXPECT_EQ(control.Refreshes, 1);
}

// The mouse arrives as finger 0 of the engine's touches; a press held over frames is pressing each frame.
TEST_F(TouchStep, MouseHoldIsFingerZeroOfTheEngineTouches) {
    // Puts the inherited touch source back in place and keeps the other records, so the touches
    // now come from the engine's input.
    class EngineTouches : public RecordingControl {
    public:
        int TouchCount() const override { return UserInputCameraControl::TouchCount(); }
        const Touch& GetTouch(int index) const override { return UserInputCameraControl::GetTouch(index); }
    } control;
    // The engine's input is static state, so it is cleared before the test and again after the
    // loop to keep touches from leaking into other tests.
    Engine::Input::Reset();
    Engine::Input::Touches().FingerDown(0, {TowerX, TowerY});
    std::vector<std::pair<bool, bool>> expected = {{true, false}, {true, false}, {true, false}, {false, false}};
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 2) {
            // The release is entered before BeginFrame of frame 2, so that frame sees an ended
            // touch. No interface element lies at this point, so the frame still counts as
            // pressing, and only frame 3 reports a release.
            Engine::Input::Touches().FingerUp(0, {TowerX, TowerY});
        }
        // Has to come before Step: the finger went down before the first BeginFrame, and frame 0
        // is already expected to see it.
        Engine::Input::BeginFrame();
        control.Step();
    }
    Engine::Input::Reset();
    EXPECT_EQ(control.Inputs, expected);
    EXPECT_EQ(control.Taps, 1);
    EXPECT_EQ(control.Refreshes, 2);   // Began and ended, both off the quick-build buttons
}

// The controller's emission of the same frame must see this frame's input.
TEST_F(TouchStep, RunsBeforeTheTowerController) {
    auto& object = Engine::GameObject::Create("Tower");
    auto& mesh = object.AddComponent<Keldrin::MeshController>();
    auto& control = object.AddComponent<RecordingControl>();
    // The lower number runs earlier in a frame. Only the two numbers are compared; no frame is run
    // here.
    EXPECT_LT(control.ExecutionOrder(), mesh.ExecutionOrder());
}

} // namespace
