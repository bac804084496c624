/*
 * Checks scrolling as a user meets it: touches are queued, frames of 1/60 second are run, and the
 * tests read the content's position, the velocity and the button's click count. The fixture builds
 * a canvas, an event system, a masked viewport and a longer list with a clickable row. Frame joins
 * input and time, so drags, inertia and springing back go through the same steps as in the running
 * loop.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A 400 × 600 viewport with a 2000-high list of rows, top-aligned, and a button on the first row.
class ScrollRectTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
        events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& view = MakeRect("view", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        view.AddComponent<RectMask2D>();
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& content = MakeRect("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 2000});
        contentRect = content.GetComponent<RectTransform>();
        // With anchors and pivot at the top edge, y is 0 at the top of the list and grows as it
        // scrolls down, to 2000 − 600 = 1400 at the end.
        contentRect->SetPivot({0.5f, 1.0f});
        contentRect->SetAnchoredPosition({0, 0});
        Image& row = MakeImage("row", content, {0, 0}, {300, 100});
        row.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
        row.GetRectTransform().SetAnchoredPosition({0, -60});
        button = &row.GetGameObject().AddComponent<Button>();
        button->OnClick().Add([this] { ++clicks; });
        canvas->UpdateLayout();
    }
    void Touch(PointerPhase phase, float y) {
        PointerInput in{0, {1125 / 2.0f, y}, phase};
        events->Process(&in, 1);
    }
    // One frame of the loop with the finger at y, or none.
    void Frame(PointerPhase phase, float y) {
        events->QueuePointer({0, {1125 / 2.0f, y}, phase});
        Frames(1, 1.0 / 60.0);
    }
    float Y() const { return contentRect->AnchoredPosition().y; }

    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ATapOnARowClicksItsButton) {
    // The viewport is centred on a screen 2436 high, so its top is at 1218 + 300, and the row's
    // centre lies 60 below that, at 1458.
    const float rowY = 2436 / 2.0f + 300 - 60;
    Frame(PointerPhase::Began, rowY);
    Frame(PointerPhase::Ended, rowY);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, DraggingScrollsAndCancelsTheClick) {
    float y = 2436 / 2.0f + 240;
    Frame(PointerPhase::Began, y);
    for (int i = 0; i < 10; ++i) {
        y += 30;
        Frame(PointerPhase::Moved, y);
    }
    EXPECT_TRUE(scroll->IsDragging());
    // Ten moves of 30 add up to 300, which the content follows one to one while it stays between
    // its ends.
    EXPECT_NEAR(Y(), 300, 0.5f);
    Frame(PointerPhase::Ended, y);
    EXPECT_EQ(clicks, 0);
    // Inertia carries it on after the release, slowing down.
    float released = Y();
    float v0 = scroll->Velocity().y;
    EXPECT_GT(v0, 100.0f);
    Frames(30, 1.0 / 60.0);
    EXPECT_GT(Y(), released + 10);
    EXPECT_LT(scroll->Velocity().y, v0);
    Frames(600, 1.0 / 60.0);
    // Exactly 0 and not merely small: after ten seconds the motion must have been stopped
    // outright.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ElasticEndsSpringBackAndClampedEndsStop) {
    // Pull down past the top: it follows less than the finger, then springs back to 0.
    float y = 2436 / 2.0f;
    Frame(PointerPhase::Began, y);
    for (int i = 0; i < 10; ++i) {
        y -= 30;
        Frame(PointerPhase::Moved, y);
    }
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -300.0f + 1.0f);
    Frame(PointerPhase::Ended, y);
    // Two seconds for the spring to settle, so that the clamped drag below starts from rest at the
    // top.
    Frames(120, 1.0 / 60.0);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);

    scroll->SetMovementType(MovementType::Clamped);
    y = 2436 / 2.0f;
    Frame(PointerPhase::Began, y);
    for (int i = 0; i < 10; ++i) {
        y -= 30;
        Frame(PointerPhase::Moved, y);
    }
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    Frame(PointerPhase::Ended, y);
    // Flung far upward, it stops at the bottom end: 2000 − 600.
    contentRect->SetAnchoredPosition({0, 5000});
    Frames(1, 1.0 / 60.0);
    EXPECT_NEAR(Y(), 1400.0f, 0.01f);
}

} // namespace
