// The HUD controller's popup queue over the dim layer, the back key acting on release, and the coin
// counter redrawn once after a frame.
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "core/ManagedDouble.h"
#include "ui/CounterText.h"
#include "ui/Darker.h"
#include "ui/InterfaceLayouts.h"
#include "ui/MessagePopup.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Keldrin::Darker;
using Keldrin::UIController;

// Builds the canvas, event system, dim layer and controller by hand, so a test can script popups
// and back-key presses one frame at a time. The pointers refer to scene objects and are set anew
// in SetUp() for each test.
class PopupQueueTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        // Done before the tests load their layouts, which bring components such as MessagePopup
        // and QuitConfirmPopup with them.
        Keldrin::RegisterInterfaceLayoutTypes();
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
        _events = &_canvas->AddComponent<Engine::UI::EventSystem>();
        _events->SetBackKeySource([] { return false; });   // Only scripted presses
        auto& dim = MakeImage("_darkerOverUI", *_canvas, {0.0f, 0.0f}, {1125.0f, 2436.0f}).GetGameObject();
        _darker = &dim.AddComponent<Darker>();
        // The layer starts hidden; opening the first popup is what switches it on.
        dim.SetActive(false);
        _ui = &GameObject::Create("UIController", _canvas).AddComponent<UIController>();
        _ui->SetDarkers(_darker, nullptr);
    }
    void TearDown() override {
        // The base fixture goes down first, while the shipped root is still in force, and only
        // then does the earlier root return.
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    Engine::UI::Button& MakeButton(const std::string& name) {
        return GameObject::Create(name, _canvas).AddComponent<Engine::UI::Button>();
    }
    // An opener that notes its popup's name and hands back its close button.
    UIController::Opener Opener(std::vector<std::string>& opened, const std::string& name, Engine::UI::Button* close) {
        // The list is captured by reference and has to live as long as the opener may still run;
        // the name and the button pointer are copied.
        return [&opened, name, close] { opened.push_back(name); return close; };
    }
    // A queued press is handled when the event system next runs, so one frame follows it before
    // anything is checked.
    void Back() {
        _events->QueueBackKey();
        Frames(1, 0.02);
    }

    GameObject* _canvas = nullptr;
    Engine::UI::EventSystem* _events = nullptr;
    Darker* _darker = nullptr;
    UIController* _ui = nullptr;
    std::string _oldRoot;
};

TEST_F(PopupQueueTest, ThreePopupsInOneFrameOpenInTurnOverOneDimLayer) {
    std::vector<std::string> opened;
    auto& a = MakeButton("A");
    auto& b = MakeButton("B");
    auto& c = MakeButton("C");
    _ui->ShowOverDarkerOverUI(Opener(opened, "A", &a));
    _ui->ShowOverDarkerOverUI(Opener(opened, "B", &b), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    _ui->ShowOverDarkerOverUI(Opener(opened, "C", &c));
    // With nothing open, the first opener ran inside its own call; the other two are only stored
    // until their turn.
    EXPECT_EQ(opened, std::vector<std::string>{"A"});
    EXPECT_EQ(_ui->QueuedPopups(), 2u);
    // The button an opener returns becomes LastHide(), the one the back key will press.
    EXPECT_EQ(_ui->LastHide(), &a);
    EXPECT_TRUE(_ui->IsMusicTurnedDown());
    EXPECT_TRUE(_darker->GetGameObject().ActiveSelf());
    // Three alpha a second: 0.3 after 0.1 s, held at 0.5 from 1/6 s on.
    Frames(1, 0.1);
    EXPECT_NEAR(_darker->Alpha(), 0.3f, 1e-4f);
    Frames(1, 0.1);
    // 0.2 s at three a second would make 0.6, so the fade stops at its limit and counts as
    // finished.
    EXPECT_FLOAT_EQ(_darker->Alpha(), 0.5f);
    EXPECT_FALSE(_darker->IsFading());

    // The next one takes over without the layer flickering; the first tint stays.
    _ui->HideDarkerOverUI();
    // Hiding opens the next popup within the same call, so there is no frame in which the layer is
    // down.
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(_ui->LastHide(), &b);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(_darker->Alpha(), 0.5f);
    // B asked for red, yet the red channel is still 0: a tint passed while the layer is already up
    // is not applied.
    EXPECT_FLOAT_EQ(Own<Engine::UI::Image>(_darker->GetGameObject()).RendererColor().r, 0.0f);
    _ui->HideDarkerOverUI();
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(_ui->IsDarkerOverUIShown());

    _ui->HideDarkerOverUI();
    // With the queue empty the state changes at once: no popup, no remembered button, music back
    // up. Only the picture lags behind, fading from 0.5 to 0.2 in 0.1 s and reaching 0 before 0.2
    // s, when the object is switched off.
    EXPECT_FALSE(_ui->IsDarkerOverUIShown());
    EXPECT_EQ(_ui->LastHide(), nullptr);
    EXPECT_FALSE(_ui->IsMusicTurnedDown());
    Frames(1, 0.1);
    EXPECT_NEAR(_darker->Alpha(), 0.2f, 1e-4f);
    Frames(1, 0.1);
    EXPECT_FALSE(_darker->GetGameObject().ActiveSelf());
    _ui->HideDarkerOverUI();   // Idle: nothing happens
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(PopupQueueTest, AThrowingOpenerIsLoggedAndTheQueueGoesOn) {
    std::vector<std::string> opened;
    auto& a = MakeButton("A");
    auto& c = MakeButton("C");
    Engine::LogCapture log;
    _ui->ShowOverDarkerOverUI(Opener(opened, "A", &a));
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void and would not fit the opener's type.
    _ui->ShowOverDarkerOverUI([]() -> Engine::UI::Button* { throw std::runtime_error("broken popup"); });
    _ui->ShowOverDarkerOverUI(Opener(opened, "C", &c));
    // Closing A reaches the broken opener and goes on to C in the same call. A popup that failed
    // to open has no close button, so a queue that stopped there would have nothing to move it on.
    _ui->HideDarkerOverUI();
    EXPECT_TRUE(log.Contains("broken popup"));
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(_ui->LastHide(), &c);
    _ui->HideDarkerOverUI();
    EXPECT_FALSE(_ui->IsDarkerOverUIShown());

    // Alone, it leaves no dim layer up and no later popup waiting.
    _ui->ShowOverDarkerOverUI([]() -> Engine::UI::Button* { throw std::runtime_error("broken again"); });
    // Nothing came up, so the dim layer and the lowered music are taken back before the call
    // returns.
    EXPECT_FALSE(_ui->IsDarkerOverUIShown());
    EXPECT_FALSE(_ui->IsMusicTurnedDown());
    // D opens at once, which shows that the failed popup no longer counts as open. A null close
    // button is accepted too.
    _ui->ShowOverDarkerOverUI(Opener(opened, "D", nullptr));
    EXPECT_EQ(opened.back(), "D");
}

TEST_F(PopupQueueTest, TheBackKeyClosesWhatIsOpenOrAsksToQuit) {
    auto& popup = Own<Keldrin::MessagePopup>(Engine::UI::Layout::Load("MessagePopup", _canvas));
    auto& quitObject = Engine::UI::Layout::Load("QuitConfirmPopup", _canvas);
    auto& quit = Own<Keldrin::QuitConfirmPopup>(quitObject);
    _ui->SetPopups(&popup, &quit);
    auto& close = MakeButton("Close");
    int pressed = 0;
    close.OnClick().Add([&] { ++pressed; });
    close.SetInteractable(false);   // Pressed all the same
    Frames(1, 0.02);

    // A message on screen takes the press before anything else.
    _ui->SetLastHide(&close);
    popup.Show("", "hello");
    Frames(1, 0.02);
    Back();
    EXPECT_FALSE(popup.IsShown());
    // The message used up the press, so the remembered button is neither pressed nor forgotten.
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(_ui->LastHide(), &close);

    // Blocked: nothing.
    _ui->BlockLastHide = true;
    // While blocked, the press is dropped whole: it reaches neither the remembered button nor the
    // quit question, and the button is still remembered afterwards.
    Back();
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(quitObject.ActiveSelf());
    _ui->BlockLastHide = false;

    // The remembered button is pressed once and forgotten.
    Back();
    EXPECT_EQ(pressed, 1);
    // Forgetting the button is what lets the next press fall through to the quit question.
    EXPECT_EQ(_ui->LastHide(), nullptr);

    // Nothing open: the quit question over the dim layer; a second press says yes.
    Back();
    EXPECT_TRUE(quitObject.ActiveSelf());
    EXPECT_TRUE(_ui->IsDarkerOverUIShown());
    // The question registers Yes, not No, as the button to press, which is why one more back press
    // quits.
    EXPECT_EQ(_ui->LastHide(), quit.YesButton());
    EXPECT_FALSE(loop->QuitRequestedFlag());
    Back();
    EXPECT_TRUE(loop->QuitRequestedFlag());
}

TEST_F(PopupQueueTest, NoClosesTheQuitQuestionAndTheDimLayer) {
    auto& quitObject = Engine::UI::Layout::Load("QuitConfirmPopup", _canvas);
    // No message popup is given here, so the press goes straight to the quit question.
    _ui->SetPopups(nullptr, &Own<Keldrin::QuitConfirmPopup>(quitObject));
    Frames(1, 0.02);
    Back();
    ASSERT_TRUE(quitObject.ActiveSelf());
    Frames(1, 0.02);
    Part<Engine::UI::Button>(quitObject, "Panel/No").InvokeClick();
    EXPECT_FALSE(quitObject.ActiveSelf());
    // Answering No takes down the dim layer along with the popup, or the game would stay darkened
    // with nothing left to close.
    EXPECT_FALSE(_ui->IsDarkerOverUIShown());
    EXPECT_FALSE(loop->QuitRequestedFlag());
}

TEST_F(PopupQueueTest, ThreeBalancesInOneFrameRedrawTheCoinCounterOnceWithTheLast) {
    auto& label = GameObject::Create("Coins", _canvas);
    auto& text = label.AddComponent<Engine::UI::Text>();
    auto& counter = label.AddComponent<Keldrin::CounterText>();
    _ui->SetCounters(&counter, nullptr);
    // Each call replaces the amount waiting for the end of the frame, so 10 and 2500 are never
    // drawn.
    _ui->UpdatePoints(Keldrin::ManagedDouble(10.0));
    _ui->UpdatePoints(Keldrin::ManagedDouble(2500.0));
    _ui->UpdatePoints(Keldrin::ManagedDouble(1250000.0));
    EXPECT_EQ(counter.Redraws(), 0);   // Nothing before the frame ends
    Frames(1, 0.05);
    EXPECT_EQ(counter.Redraws(), 1);
    EXPECT_EQ(text.GetText(), "1.25M");   // Thousands of thousands, two decimals at most
    // The redraw raises the scale to 1.2. The next 0.05 s take off 0.05, giving 1.15, and the ten
    // frames after that leave it resting at exactly 1.
    EXPECT_FLOAT_EQ(counter.Scale(), 1.2f);
    Frames(1, 0.05);
    EXPECT_EQ(counter.Redraws(), 1);   // No change, no redraw
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 1.15f, 1e-4f);
    Frames(10, 0.05);
    EXPECT_FLOAT_EQ(counter.Scale(), 1.0f);
}

TEST_F(PopupQueueTest, CounterIndexesOutsideTheRowAreRefusedWithAWarning) {
    auto& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Engine::Camera>();
    // Index 9 is the last of the ten counters and yields a real ray, unlike the default one
    // returned for refused indexes. The camera tagged above has to exist for this.
    EXPECT_NE(_ui->GetCounterPos(9).direction, Engine::Ray{}.direction);
    Engine::LogCapture log;
    _ui->UpdateResources(std::vector<Keldrin::ManagedDouble>(8, Keldrin::ManagedDouble(5.0)));
    // Taken after the valid update, so an equal value at the end shows that no refused call
    // counted as a change.
    const uint32_t version = _ui->Version();
    // One below the row, the first index past its end, and one far outside.
    for (int32_t index : {-1, 10, 42}) {
        _ui->UpdateResource(index, 7.0, {});
        const Engine::Ray ray = _ui->GetCounterPos(index);
        EXPECT_EQ(ray.direction, Engine::Ray{}.direction);
        EXPECT_EQ(ray.origin, Engine::Ray{}.origin);
    }
    EXPECT_EQ(_ui->Version(), version);
    EXPECT_EQ(_ui->Resources(), std::vector<double>(8, 5.0));
    EXPECT_TRUE(log.Contains("No resource counter 10"));
    // Too many amounts are cut down to the ten the row can show, with a warning, instead of being
    // refused as a whole.
    _ui->UpdateResources(std::vector<Keldrin::ManagedDouble>(12, Keldrin::ManagedDouble(1.0)));
    EXPECT_EQ(_ui->Resources().size(), 10u);
    EXPECT_TRUE(log.Contains("12 resource amounts"));
}

} // namespace

namespace {

TEST_F(PopupQueueTest, TheBonusRingCyclesTheHuesOnceASecondAndOtherFloorsShowItWhite) {
    _ui->UpdateCurrentFloorProgress(-1);
    EXPECT_TRUE(_ui->IsBonusIconShown());
    EXPECT_TRUE(_ui->IsRingColorAnimated());
    // Hue = ping-pong of twice the game time: 0.25 s is half way up (cyan), 0.5 s the top (red
    // again), 0.75 s half way down (cyan), 1 s the start.
    struct Step { int frames; glm::vec4 colour; };
    // Five frames of 0.05 s make each step a quarter of a second. At 0.75 s the doubled time is
    // 1.5, which folds back to 0.5, the same cyan as at 0.25 s; hues 0 and 1 are both red.
    const Step steps[] = {
        {5, {0.0f, 1.0f, 1.0f, 1.0f}},
        {5, {1.0f, 0.0f, 0.0f, 1.0f}},
        {5, {0.0f, 1.0f, 1.0f, 1.0f}},
        {5, {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    float at = 0.0f;
    for (const Step& step : steps) {
        Frames(step.frames, 0.05);
        at += 0.05f * static_cast<float>(step.frames);
        SCOPED_TRACE(at);
        const glm::vec4 c = _ui->RingColor();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], step.colour[i], 1e-3f);
    }
    _ui->UpdateCurrentFloorProgress(2);
    EXPECT_FALSE(_ui->IsBonusIconShown());
    EXPECT_FALSE(_ui->IsRingColorAnimated());
    EXPECT_EQ(_ui->RingColor(), glm::vec4(1.0f));
    // Further frames show that the cycle has stopped, not just been painted over once.
    Frames(3, 0.05);
    EXPECT_EQ(_ui->RingColor(), glm::vec4(1.0f));
    // Sets the ring cycling again, so that the white below must come from the change to -2.
    _ui->UpdateCurrentFloorProgress(-1);
    _ui->UpdateCurrentFloorProgress(-2);   // The odd floor: white ring, no bonus icon
    EXPECT_FALSE(_ui->IsBonusIconShown());
    EXPECT_EQ(_ui->RingColor(), glm::vec4(1.0f));
}

} // namespace
