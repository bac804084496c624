/*
 * Feeds pointers and back key presses to an EventSystem and checks which objects are hit and which
 * events they get, in order. Most tests call Process directly through Touch and Tap, which handle
 * one finger per call; others queue input and run frames so that it arrives in the input phase.
 * Recorder components write what they receive to a log shared through g_log, which the fixture
 * sets up and clears. A finger missing from a step counts as gone, so a held finger has to be
 * reported again in the next one.
 */
#include "engine/ui/EventSystem.h"

#include "UiFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

// Recorders are made by AddComponent without arguments, so they find the log through this pointer.
// Log uses it without a null check, so a Recorder may get events only while the fixture has it
// set.
std::vector<std::string>* g_log = nullptr;

// Writes every pointer event it gets as "name.event".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }

private:
    void Log(const char* what) { g_log->push_back(GetGameObject().Name() + "." + what); }
};

class EventSystemTest : public TestSupport::UiFixture {
protected:
    // The base fixture comes first because MakeCanvas and the event system rely on what it
    // prepares.
    void SetUp() override {
        UiFixture::SetUp();
        g_log = &log;
        canvas = &MakeCanvas();
        events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }
    void TearDown() override {
        g_log = nullptr;
        UiFixture::TearDown();
    }
    // Screen point of the canvas centre plus an offset (canvas and screen are both 1125 wide).
    static glm::vec2 At(float dx, float dy) { return {1125 / 2.0f + dx, 2436 / 2.0f + dy}; }
    // One call is one step with a single finger in it. Any other finger held down before the call
    // is missing from that step.
    void Touch(PointerPhase phase, glm::vec2 p, int finger = 0) {
        PointerInput in{finger, p, phase};
        events->Process(&in, 1);
    }
    // Press and release go through two Process calls, as they would in two frames.
    void Tap(glm::vec2 p, int finger = 0) {
        Touch(PointerPhase::Began, p, finger);
        Touch(PointerPhase::Ended, p, finger);
    }
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    // RaycastAll replaces the contents, so one vector serves all the calls.
    std::vector<RaycastHit> hits;
};

TEST_F(EventSystemTest, RaycastReturnsHitsTopmostFirstWithTags) {
    GameObject& root = canvas->GetGameObject();
    Image& back = MakeImage("back", root, {0, 0}, {400, 400});
    back.GetGameObject().SetTag("Panel");
    Image& child = MakeImage("child", back.GetGameObject(), {0, 0}, {100, 100});
    Image& front = MakeImage("front", root, {50, 0}, {100, 100});
    front.GetGameObject().SetTag("Front");
    (void)child;
    // At x = 10 all three images overlap: back spans -200..200, child -50..50 and front 0..100.
    // Hits come in reverse draw order, so child is ahead of its parent.
    events->RaycastAll(At(10, 0), hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "front");
    EXPECT_EQ(hits[0].tag, "Front");
    EXPECT_EQ(hits[1].gameObject->Name(), "child");
    EXPECT_EQ(hits[2].gameObject->Name(), "back");
    EXPECT_EQ(hits[2].tag, "Panel");
    // At -150 the back image alone is left, and at 300 nothing is.
    events->RaycastAll(At(-150, 0), hits);
    ASSERT_EQ(hits.size(), 1u);
    events->RaycastAll(At(300, 0), hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTest, GroupsTargetsAndHigherCanvasesDecideWhatIsHit) {
    GameObject& root = canvas->GetGameObject();
    Image& back = MakeImage("back", root, {0, 0}, {400, 400});
    Image& front = MakeImage("front", root, {0, 0}, {100, 100});
    struct Case {
        bool frontTarget;
        bool groupBlocks;
        float groupAlpha;
        const char* top;
    } cases[] = {
        {true, true, 1.0f, "front"},
        {false, true, 1.0f, "back"},
        {true, false, 1.0f, "back"},
        // Invisible but still blocking: alpha alone does not let rays through.
        {true, true, 0.0f, "front"},
    };
    auto& group = front.GetGameObject().AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        front.SetRaycastTarget(c.frontTarget);
        group.SetBlocksRaycasts(c.groupBlocks);
        group.SetAlpha(c.groupAlpha);
        events->RaycastAll(At(0, 0), hits);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].gameObject->Name(), c.top);
    }
    (void)back;
    Canvas& over = MakeCanvas("over");
    // The higher sorting order puts the whole canvas in front, so its popup beats front, which
    // still blocks rays after the last case.
    over.SetSortingOrder(10);
    MakeImage("popup", over.GetGameObject(), {0, 0}, {50, 50});
    events->RaycastAll(At(0, 0), hits);
    EXPECT_EQ(hits[0].gameObject->Name(), "popup");
}

TEST_F(EventSystemTest, MaskedPartsAreNotHit) {
    GameObject& view = MakeRect("view", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view.AddComponent<RectMask2D>();
    MakeImage("item", view, {0, 80}, {100, 100});
    // The item spans 30..130 in y and the view -100..100. The point at 120 is on the item but in
    // the part the mask hides; 50 is inside both.
    events->RaycastAll(At(0, 120), hits);
    EXPECT_TRUE(hits.empty());
    events->RaycastAll(At(0, 50), hits);
    // The view holds a mask but no graphic, so it gives no hit of its own.
    ASSERT_EQ(hits.size(), 1u);
}

TEST_F(EventSystemTest, TapSendsEnterDownUpClickExit) {
    Image& image = MakeImage("b", canvas->GetGameObject(), {0, 0}, {100, 100});
    image.GetGameObject().AddComponent<Recorder>();
    Tap(At(0, 0));
    // Lifting the finger also ends the hover, so exit comes last, after the click.
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down", "b.up", "b.click", "b.exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereGivesNoClickAndEventsBubbleToParents) {
    Image& parent = MakeImage("p", canvas->GetGameObject(), {0, 0}, {300, 300});
    parent.GetGameObject().AddComponent<Recorder>();
    MakeImage("c", parent.GetGameObject(), {0, 0}, {50, 50});
    Touch(PointerPhase::Began, At(0, 0));
    // The move ends outside both images while the finger is still down, so exit is sent here,
    // before up. The release still goes to the object that was pressed.
    Touch(PointerPhase::Moved, At(500, 0));
    Touch(PointerPhase::Ended, At(500, 0));
    // The hit was the child; the parent, which handles the events, got them. Moving from the child
    // to nothing leaves both, but only the parent listens.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "p.down", "p.exit", "p.up"}));
}

TEST_F(EventSystemTest, PointerOverInterfaceIsPerFinger) {
    MakeImage("b", canvas->GetGameObject(), {0, 0}, {100, 100});
    // Finger 3 lands at 400, outside the button's -50..50, and finger 7 is never reported. The
    // answer has to come from the finger asked about and not from any other that is over
    // something.
    PointerInput two[2] = {{0, At(0, 0), PointerPhase::Began}, {3, At(400, 0), PointerPhase::Began}};
    events->Process(two, 2);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
    EXPECT_FALSE(events->IsPointerOverGameObject(7));
    two[0].phase = PointerPhase::Ended;
    two[1].phase = PointerPhase::Stationary;
    events->Process(two, 2);
    // Still known in the frame it lifted.
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    // A step without pointers is what makes the lifted finger forgotten.
    events->Process(nullptr, 0);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    Image& image = MakeImage("button", canvas->GetGameObject(), {0, 0}, {200, 100});
    auto& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    // Pressing a button also selects its object.
    EXPECT_EQ(events->CurrentSelected(), &image.GetGameObject());
    button.SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    // The button's own flag is on again, but a group on the canvas above it is enough to disable
    // it and stop the click.
    auto& group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), ButtonState::Disabled);
    // A programmatic press runs the listeners regardless.
    button.InvokeClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ButtonLooksFollowThePress) {
    Image& image = MakeImage("button", canvas->GetGameObject(), {0, 0}, {200, 100});
    auto& button = image.GetGameObject().AddComponent<Button>();
    // The colours are given in the order normal, pressed, disabled.
    button.SetColors({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1});
    Touch(PointerPhase::Began, At(0, 0));
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    EXPECT_EQ(image.RendererColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    Touch(PointerPhase::Moved, At(300, 0));
    // Sliding off ends the pressed look at once, though the finger is still down.
    EXPECT_EQ(button.State(), ButtonState::Normal);
    Touch(PointerPhase::Ended, At(300, 0));
    button.SetInteractable(false);
    EXPECT_EQ(image.RendererColor(), glm::vec4(0.2f, 0.2f, 0.2f, 1));

    auto pressed = std::make_shared<Sprite>();
    auto normal = std::make_shared<Sprite>();
    image.SetSprite(normal);
    // The button has to be enabled again before the sprite part, since a disabled one would not
    // react to the press.
    button.SetInteractable(true);
    button.SetTransition(ButtonTransition::SpriteSwap);
    button.SetSprites(pressed, nullptr);
    Touch(PointerPhase::Began, At(0, 0));
    EXPECT_EQ(image.GetSprite(), pressed);
    Touch(PointerPhase::Ended, At(0, 0));
    // The release has to bring back the sprite that the image had before the press.
    EXPECT_EQ(image.GetSprite(), normal);
}

TEST_F(EventSystemTest, DestroyingThePressedObjectIsSafe) {
    Image& image = MakeImage("b", canvas->GetGameObject(), {0, 0}, {100, 100});
    image.GetGameObject().AddComponent<Recorder>();
    Touch(PointerPhase::Began, At(0, 0));
    GameObject::Destroy(image.GetGameObject());
    Frames(1);  // frees it
    // The event system still follows a finger whose target has been freed. It must have let go of
    // the object, because sending up or exit to it now would use freed memory; the log therefore
    // stays at two entries.
    Touch(PointerPhase::Moved, At(10, 0));
    Touch(PointerPhase::Ended, At(10, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down"}));
    EXPECT_EQ(events->CurrentSelected(), nullptr);
}

TEST_F(EventSystemTest, ScriptedPointersAndBackKeyArriveInTheInputPhase) {
    Image& image = MakeImage("b", canvas->GetGameObject(), {0, 0}, {100, 100});
    image.GetGameObject().AddComponent<Recorder>();
    // Queued input waits for the next frame's input phase, so nothing is logged before Frames
    // runs.
    events->QueuePointer({0, At(0, 0), PointerPhase::Began});
    events->QueueBackKey();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down"}));
    EXPECT_TRUE(events->BackKeyReleased());
    Frames(1);
    // A cancelled press still gets up and exit, so the object is not left looking pressed.
    EXPECT_FALSE(events->BackKeyReleased());
    // The finger was not reported again: it is cancelled, so no click.
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down", "b.up", "b.exit"}));
}

TEST_F(EventSystemTest, PlatformTouchesAndTheBackKeyFeedTheInputPhase) {
    Input::Reset();
    Image& image = MakeImage("b", canvas->GetGameObject(), {0, 0}, {100, 100});
    auto& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    // The platform settles its touches first in the input phase, then the event system reads them.
    int settle = loop->AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
    // Switching the event system off and on puts it behind the hook just added. In the old order
    // it would read the touches before BeginFrame had settled them.
    events->SetEnabled(false);
    events->SetEnabled(true);
    Input::Touches().FingerDown(0, At(0, 0));
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    Input::Touches().FingerUp(0, At(0, 0));
    Input::PressKey(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events->BackKeyDown());
    EXPECT_FALSE(events->BackKeyReleased());
    // A release queued in the frame of the press, or while held, comes a frame later.
    Input::ReleaseKey(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(events->BackKeyDown());
    EXPECT_TRUE(events->BackKeyReleased());
    Frames(1);
    EXPECT_FALSE(events->BackKeyReleased());
    // Press and release arrive before the same frame. They are spread over two frames, down first
    // and released next, so code that polls once a frame sees both.
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(events->BackKeyDown());
    EXPECT_FALSE(events->BackKeyReleased());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(events->BackKeyReleased());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The hook and the Input state are shared beyond this object tree, so both are put back before
    // the test ends.
    loop->RemoveHook(settle);
    Input::Reset();
}

// The first taker of the frame's back key has it; the HUD behind it never sees it.
TEST_F(EventSystemTest, TheBackKeyIsConsumedByItsFirstTaker) {
    events->QueueBackKey();
    Frames(1);
    EXPECT_TRUE(events->ConsumeBackKey());
    // Taking the key uses it up for the rest of the frame, for BackKeyReleased as well.
    EXPECT_FALSE(events->ConsumeBackKey());
    EXPECT_FALSE(events->BackKeyReleased());
    events->QueueBackKey();
    Frames(1);
    EXPECT_TRUE(events->BackKeyReleased());   // a new frame's key is there again
    Frames(1);
    // A release that nobody took does not carry over into the next frame.
    EXPECT_FALSE(events->ConsumeBackKey());
}

} // namespace

namespace {

// A control lifted from its panel onto a full-screen dim layer stays where it was on screen and is the
// one that hears taps there, not the dim layer under it.
TEST_F(EventSystemTest, AControlReparentedOntoADimLayerKeepsItsScreenRectangleAndTakesTheTap) {
    GameObject& root = canvas->GetGameObject();
    // The panel spans the full width and 0..400 in y, so its centre is 200 up. The control, 50
    // above that, is centred at y = 250.
    GameObject& panel = MakeRect("panel", root, {0, 0}, {1, 0}, {0, 200}, {0, 400});
    Image& control = MakeImage("control", panel, {-300, 50}, {200, 120});
    control.GetGameObject().AddComponent<Recorder>();
    Image& dim = MakeImage("dim", root, {0, 0}, {0, 0});
    // With a size of 0, the anchors stretched to the corners make the layer cover the whole
    // canvas.
    dim.GetGameObject().GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    dim.GetGameObject().AddComponent<Recorder>();
    Frames(1);
    // Points just inside and just outside the control's rectangle.
    const glm::vec2 centre{1125 / 2.0f - 300, 200 + 50};
    // The control is 200 by 120, so its edges are 100 and 60 from the centre. Points one unit to
    // either side of them reveal a shift or change of size of more than a unit.
    const glm::vec2 inside[] = {centre + glm::vec2(-99, -59), centre + glm::vec2(99, 59)};
    const glm::vec2 outside[] = {centre + glm::vec2(-101, 0), centre + glm::vec2(0, 61)};
    auto topmost = [&](glm::vec2 p) {
        events->RaycastAll(p, hits);
        return hits.empty() ? std::string() : hits[0].gameObject->Name();
    };
    // The layer is a later sibling of the panel, so at first it covers the control.
    for (glm::vec2 p : inside) EXPECT_EQ(topmost(p), "dim") << p.x << "," << p.y;
    // Passing true keeps the world placement; otherwise the control would move with its new
    // parent's centre. As a child of the layer it is drawn after it and so hit first.
    control.GetGameObject().SetParent(&dim.GetGameObject(), true);
    Frames(1);
    for (glm::vec2 p : inside) EXPECT_EQ(topmost(p), "control") << p.x << "," << p.y;
    for (glm::vec2 p : outside) EXPECT_EQ(topmost(p), "dim") << p.x << "," << p.y;
    log.clear();
    Tap(centre);
    // Enter and exit go to the control and then to its parent, while down, up and click stop at
    // the first object that handles them. The layer therefore sees the finger arrive and leave but
    // gets no tap.
    EXPECT_EQ(log, (std::vector<std::string>{"control.enter", "dim.enter", "control.down", "control.up", "control.click",
                       "control.exit", "dim.exit"}));
}

} // namespace
