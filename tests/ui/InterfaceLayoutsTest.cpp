/*
 * Loads the shipped interface layouts under a test canvas and drives the popups and overlays they
 * hold. The fixture sets the resource root and registers the component types before a layout is
 * loaded. One test walks the whole layout folder looking for load errors; the others take the
 * component on a layout's root, call it as the game would, step time with Frames and read the
 * resulting object tree. Time is simulated, so a wait of thirty seconds costs only about a hundred
 * and twenty frames.
 */
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "core/Localization.h"
#include "engine/SystemLanguage.h"
#include "tower/ResourcesController.h"
#include "consent/GDPRWindowController.h"
#include "services/PlaceholderAdView.h"
#include "ui/InterfaceLayouts.h"
#include "ui/Loading.h"
#include "ui/MessagePopup.h"
#include "ui/NoInternet.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/TimeToAd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::UI::Layout;

// Each test gets a fresh canvas, and loaded layouts become its children. The old resource root is
// restored after the base fixture has shut down.
class InterfaceLayoutsTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        Keldrin::RegisterInterfaceLayoutTypes();
        Vantor::GDPRWindowController::RegisterLayoutTypes();   // The terms popup's layout is shipped too
        Keldrin::PlaceholderAdView::RegisterLayoutType();      // And the desktop's placeholder ad
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    template <typename T>
    T& Load(const char* path) {
        // Looks for T on the layout's root object only, not among its children. It throws when T
        // is missing, since a reference cannot stand for nothing.
        GameObject& root = Layout::Load(path, _canvas);
        T* c = root.GetComponent<T>();
        if (!c) throw std::runtime_error(std::string("no component on ") + path);
        return *c;
    }
    GameObject* _canvas = nullptr;
    std::string _oldRoot;
};

TEST_F(InterfaceLayoutsTest, EveryShippedLayoutLoadsAndBinds) {
    std::filesystem::path folder = std::filesystem::path(Engine::Resources::Root()) / "UI/Layouts";
    std::vector<std::string> loaded;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file into the name Load takes: "Templates/TextPoint.json" under the folder
        // becomes "Templates/TextPoint". The generic form keeps forward slashes on each platform,
        // which the prefix test below relies on.
        std::string path = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        SCOPED_TRACE(path);
        // A new capture for each file ties a logged complaint to the layout that caused it.
        Engine::LogCapture log;
        // Stays null when the load throws, so the loop can report that layout and go on to the
        // next.
        GameObject* root = nullptr;
        EXPECT_NO_THROW(root = &Layout::Load(path, _canvas));
        // Pooled and cloned pieces wait inactive until a copy is taken.
        if (root && path.starts_with("Templates/") && path != "Templates/PopupFrame" && path != "Templates/LippedButton") {
            EXPECT_FALSE(root->ActiveSelf());
        }
        EXPECT_FALSE(log.Contains("[Layout]")) << path;
        loaded.push_back(path);
    }
    // The loop checks only what it finds, so a layout removed from the folder would go unnoticed
    // without this list.
    for (const char* expected : {"MessagePopup", "QuitConfirmPopup", "NoInternet", "TimeToAd", "Loading",
                                 "Templates/PopupFrame", "Templates/LippedButton", "Templates/TextPoint",
                                 "Templates/TextPointIcon", "Templates/FlyingIcon", "Services/PlaceholderAd"}) {
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), expected), loaded.end()) << expected;
    }
}

TEST_F(InterfaceLayoutsTest, MessagesTakeTurnsWithoutTheFrameClosingBetween) {
    auto& popup = Load<Keldrin::MessagePopup>("MessagePopup");
    GameObject& root = popup.GetGameObject();
    std::vector<std::string> order;
    // The callback notes the message showing at the moment it runs. It must already be the second
    // one, which proves the next message is in place before the first one's callback is called.
    popup.Show("", "first", [&] { order.push_back("first closed, showing " + popup.Message()); });
    // The popup is already up, so this message waits its turn and does not replace the first.
    popup.Show("Saving", "second");
    Frames(1, 0.1);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(Child(root, "Panel/Ribbon/Title").ActiveSelf());   // An empty title hides its row
    EXPECT_EQ(Part<Engine::UI::Text>(root, "Panel/Message").GetText(), "first");
    Part<Engine::UI::Button>(root, "Panel/Ok").InvokeClick();
    EXPECT_EQ(order, (std::vector<std::string>{"first closed, showing second"}));
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(Child(root, "Panel/Ribbon/Title").ActiveSelf());
    EXPECT_EQ(Part<Engine::UI::Text>(root, "Panel/Ribbon/Title").GetText(), "Saving");
    // The pop-in runs on real time: it plays while the game's time stands still.
    Engine::Time::SetTimeScale(0.0f);
    Frames(4, 0.1);
    EXPECT_NEAR(Child(root, "Panel").GetTransform().LocalScale().x, 1.0f, 1e-4f);
    // The time scale is global and must go back to 1 for the code that follows.
    Engine::Time::SetTimeScale(1.0f);
    // A tap on the dim background closes it; one on the panel does not.
    Engine::UI::PointerEventData tap;
    // The popup tells the two taps apart by the object under the pointer: the panel here, its own
    // root further down.
    tap.pointerEnter = &Child(root, "Panel");
    popup.OnPointerClick(tap);
    EXPECT_TRUE(popup.IsShown());
    tap.pointerEnter = &root;
    popup.OnPointerClick(tap);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(InterfaceLayoutsTest, QuitConfirmationNoClosesAndYesEndsTheLoop) {
    auto& quit = Load<Keldrin::QuitConfirmPopup>("QuitConfirmPopup");
    int closed = 0;
    // No must run the callback once and leave the loop running; Yes, further down, must raise the
    // loop's quit flag. That flag is what the test reads, so nothing really exits.
    quit.Show([&] { ++closed; });
    Frames(1, 0.1);
    ASSERT_NE(quit.YesButton(), nullptr);
    Part<Engine::UI::Button>(quit.GetGameObject(), "Panel/No").InvokeClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(quit.GetGameObject().ActiveSelf());
    EXPECT_FALSE(loop->QuitRequestedFlag());
    // An empty callback is accepted here.
    quit.Show({});
    quit.YesButton()->InvokeClick();
    EXPECT_TRUE(loop->QuitRequestedFlag());
}

TEST_F(InterfaceLayoutsTest, TheCountdownReadsThreeTwoOneZeroAndIgnoresASecondShow) {
    auto& ad = Load<Keldrin::TimeToAd>("TimeToAd");
    auto& text = Part<Engine::UI::Text>(ad.GetGameObject(), "Text");
    ad.Show(3.0f);
    std::vector<int> seen;
    for (int i = 0; i < 50; ++i) {
        Frames(1, 0.1);
        // Only changes are kept, so the fifty frames shrink to the order in which the numbers
        // appeared.
        if (seen.empty() || seen.back() != ad.ShownSeconds()) seen.push_back(ad.ShownSeconds());
        // This comes 1.3 s in, when 3 is already past. A restart would bring 3 back into the list
        // and break the expected 3, 2, 1, 0. The frames run on to 5 s, which also shows that the
        // count stops at 0.
        if (i == 12) ad.Show(3.0f);   // Changes nothing
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_NE(text.GetText().find('0'), std::string::npos);
    ad.Hide();
    // The object is looked at only after 0.4 s, which leaves time for hiding to finish.
    Frames(4, 0.1);
    EXPECT_FALSE(ad.GetGameObject().ActiveSelf());
    ad.Hide();   // Hidden: nothing
}

TEST_F(InterfaceLayoutsTest, TheConnectionCoverFollowsReachabilityWithinAFrame) {
    auto& cover = Load<Keldrin::NoInternet>("NoInternet");
    bool reachable = true;
    // The lambda reads the local flag by reference, so changing the flag is enough to cut or
    // restore the connection for the next frame.
    cover.SetReachability([&] { return reachable; });
    GameObject& foreground = Child(cover.GetGameObject(), "Foreground");
    Frames(1, 0.1);
    EXPECT_FALSE(foreground.ActiveSelf());
    reachable = false;
    Frames(1, 0.1);
    EXPECT_TRUE(foreground.ActiveSelf());
    float before = Child(cover.GetGameObject(), "Foreground/Panel/Spinner").GetTransform().LocalEulerAngles().z;
    Frames(1, 0.1);   // −180° a second: 18° clockwise
    float after = Child(cover.GetGameObject(), "Foreground/Panel/Spinner").GetTransform().LocalEulerAngles().z;
    // Adding 360 before the remainder covers a turn through zero: from 10° to 352° the sum is 10 -
    // 352 + 360 = 18.
    EXPECT_NEAR(std::fmod(before - after + 360.0f, 360.0f), 18.0f, 1e-2f);
    reachable = true;
    Frames(1, 0.1);
    EXPECT_FALSE(foreground.ActiveSelf());
}

TEST_F(InterfaceLayoutsTest, LoadingHidesItselfAfterThirtySecondsAndAnEmptyBlockListWarnsOnce) {
    // Construct is not called, so there is no block list and no localized word: the text is dots
    // alone.
    auto& loading = Load<Keldrin::Loading>("Loading");
    Engine::LogCapture log;
    loading.Show();
    GameObject& inner = Child(loading.GetGameObject(), "Inner");
    Frames(1, 0.25);
    EXPECT_TRUE(inner.ActiveSelf());
    Frames(1, 0.25);
    EXPECT_EQ(loading.ShownText(), ".");   // A word with the dots after it; no table here
    // The dots grow by one each half second: one at 0.5 s, three at 1.5 s, and none again at 2 s.
    Frames(4, 0.25);
    EXPECT_EQ(loading.ShownText(), "...");
    Frames(2, 0.25);
    EXPECT_EQ(loading.ShownText(), "");
    Frames(110, 0.25);   // 29.5 s so far
    EXPECT_TRUE(loading.GetGameObject().ActiveSelf());
    // These frames reach 30.25 s, past the limit, and the overlay goes without a call to Hide.
    Frames(3, 0.25);
    EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
    EXPECT_FALSE(inner.ActiveSelf());
    // One warning for the whole thirty seconds, not one for each time a block was due; -1 means
    // that no block was ever picked.
    EXPECT_EQ(log.Count("loading list"), 1u);
    EXPECT_EQ(loading.LastBlockIndex(), -1);
    // Its block camera draws only the "Blocks" layer into the image's texture, and only while shown.
    Engine::Camera* camera = loading.PreviewCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->CullingMask(), 1u << Engine::Layers::Blocks);
    EXPECT_EQ(Part<Engine::UI::RawImage>(loading.GetGameObject(), "Inner/Block").GetTexture(), camera->TargetTexture());
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    // Showing again after the overlay hid itself must switch the camera back on at once, without a
    // frame in between.
    loading.Show();
    EXPECT_TRUE(camera->IsActiveAndEnabled());
}

TEST_F(InterfaceLayoutsTest, LoadingCyclesTheLoadingListEveryTwoSecondsWithItsDots) {
    auto& data = Engine::GameObject::Create("Data");
    auto& resources = data.AddComponent<Keldrin::ResourcesController>(Keldrin::ResourcesController::Links{});
    auto& localization = data.AddComponent<Keldrin::Localization>();
    localization.Init(Engine::SystemLanguage::English);
    const std::vector<std::string>& list = resources.GetLoadingBlocks();
    // With a single block the index would never change, and there would be no cycle to see.
    ASSERT_GE(list.size(), 2u);
    auto& loading = Load<Keldrin::Loading>("Loading");
    // The links are handed over before Show, so the first block already comes from the list.
    loading.Construct(resources, localization);
    loading.Show();
    Frames(1, 0.25);
    EXPECT_EQ(loading.LastBlockIndex(), 0);
    EXPECT_EQ(loading.ShownText(), localization.Loading());
    Frames(1, 0.25);
    EXPECT_EQ(loading.ShownText(), localization.Loading() + ".");
    // Block 0 has been seen above, so the list of changes starts with it.
    std::vector<int> changes{0};
    // Below zero after 2 s, so a block lasts 2.25 s in frames of 0.25 s; a little over one cycle.
    for (int i = 0; i < 9 * int(list.size()) + 2; ++i) {
        Frames(1, 0.25);
        if (loading.LastBlockIndex() != changes.back()) changes.push_back(loading.LastBlockIndex());
    }
    // With two blocks the loop runs 20 frames, room for two changes nine frames apart but not for
    // a third, so the list reads 0, 1, 0. The last entry proves that the index wraps round to the
    // start.
    ASSERT_EQ(changes.size(), list.size() + 1);
    for (size_t k = 0; k < changes.size(); ++k) EXPECT_EQ(changes[k], int(k % list.size()));
}

} // namespace
