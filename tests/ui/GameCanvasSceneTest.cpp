// The game scene's main canvas as BuildGame makes it: the sections in their drawing order, and the
// HUD controller driving its overlays.
#include "core/PlayingFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tower/CubeMesh.h"
#include "ui/Darker.h"
#include "ui/Loading.h"
#include "ui/TimeToAd.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Builds the whole game scene on top of PlayingFixture and reaches its canvas through the HUD
// controller. The services are installed before the scene loads, with interstitials set to answer
// no fill.
class GameCanvasSceneTest : public PlayingFixture {
protected:
    void SetUp() override {
        PlayingFixture::SetUp();
        ServicesConfig config;
        config.Ads.Interstitial = LocalAdAnswer::NoFill;
        Install(config);
        LoadGameScene();
        Frames(1);
    }
    Engine::GameObject& Canvas() { return Hud().GetGameObject(); }
    // Throws rather than returning null, so a renamed or missing section fails the test with its
    // name.
    Engine::GameObject& UiChild(const char* name) {
        Engine::Transform* t = Canvas().GetTransform().Find(name);
        if (!t) throw std::runtime_error(std::string("no ") + name);
        return t->GetGameObject();
    }
};

TEST_F(GameCanvasSceneTest, SectionsDrawInTheirOrderOnOneCanvas) {
    ASSERT_NE(Canvas().GetComponent<Engine::UI::Canvas>(), nullptr);
    std::vector<std::string> names;
    for (Engine::GameObject* child : Canvas().Children()) names.push_back(child->Name());
    const std::vector<std::string> order{"EventSystem", "ScreenEffects", "TopBar", "FloorsQueue", "ResourceRow",
        "LeftColumn", "RightColumn", "BottomPanel", "RisingTexts", "_darkBackground", "DirectMenus", "_darkerOverUI",
        "QueuedPopups", "FlyingCoins", "MessagePopup", "NoInternet", "Loading", "TimeToAd"};
    // Stops the test if there are fewer children than names, because the range below would
    // otherwise run past the end. Children after the eighteen listed are allowed.
    ASSERT_GE(names.size(), order.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(order.size())), order);
    UIController& ui = Game<UIController>();
    // Addresses are compared, so the controller must hold this canvas's own overlays and not
    // others of the same kind.
    EXPECT_EQ(&ui.DarkerOverUI()->GetGameObject(), &UiChild("_darkerOverUI"));
    EXPECT_EQ(&ui.DarkBackground()->GetGameObject(), &UiChild("_darkBackground"));
}

TEST_F(GameCanvasSceneTest, LoadingAndTheCountdownShowWhenTheControllerSaysSo) {
    UIController& ui = Game<UIController>();
    Engine::GameObject& loading = UiChild("Loading");
    ui.ShowLoading();
    Frames(1);
    EXPECT_TRUE(loading.ActiveSelf());
    // Its block is seen by the overlay's own camera only.
    const CubeMesh* block = nullptr;
    for (CubeMesh* cube : loading.GetComponentsInChildren<CubeMesh>(true)) block = cube;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetGameObject().Layer(), Engine::Layers::Blocks);
    // A culling mask has one bit per layer: the Blocks bit must be clear in the main camera and
    // set in the preview camera, or the block would show in the wrong picture.
    EXPECT_EQ(Engine::Camera::Main()->CullingMask() & (1u << Engine::Layers::Blocks), 0u);
    auto* overlay = loading.GetComponent<Loading>();
    ASSERT_NE(overlay, nullptr);
    const Engine::Camera* preview = overlay->PreviewCamera();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->CullingMask() & (1u << Engine::Layers::Blocks), 0u);
    // No frame is run after hiding: the overlay must be inactive as soon as the call returns.
    ui.HideLoading();
    EXPECT_FALSE(loading.ActiveSelf());

    ui.ShowTimeToAd(3.0f);
    // After 0.05 s of the three seconds the countdown must still read 3, not 2.
    Frames(1, 0.05);
    auto* countdown = UiChild("TimeToAd").GetComponent<TimeToAd>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->IsShowing());
    EXPECT_EQ(countdown->ShownSeconds(), 3);
    ui.HideTimeToAd();
    EXPECT_FALSE(countdown->IsShowing());
}

} // namespace
} // namespace Keldrin
