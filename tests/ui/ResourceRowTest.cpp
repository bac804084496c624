// The resource row of the shipped main canvas: ten counters (P - 220) / 9 apart, the row as wide as
// the highest open type's counter needs, the HUD controller's rays through the counters' icons.
#include "ui/FloorLoopHud.h"

#include "core/Localization.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/InterfaceLayouts.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Loads the shipped canvas and joins its HUD to a controller made by hand. The tests change the
// controller and read the effect from the HUD, or ask the controller for rays and compare them
// with the icons' positions.
class ResourceRowTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        RegisterInterfaceLayoutTypes();
        _root = &Engine::UI::Layout::Load("GameCanvas");
        _hud = _root->GetComponent<FloorLoopHud>();
        ASSERT_NE(_hud, nullptr);
        _ui = &Engine::GameObject::Create("UIController").AddComponent<UIController>();
        _ui->SetHud(_hud);   // links once the controller is injected: here by hand
        _hud->Link(*_ui, {}, {}, {});
        Frames(2);
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    // Types 0 to highest open, the amounts 10, 20, ...
    void Open(int32_t highest) {
        // All eight types and amounts are passed whatever is open; highest only sets each type's
        // open flag. Open(2) opens types 0, 1 and 2 and still passes the amounts 10 to 80.
        std::vector<std::shared_ptr<TypeFloor>> types;
        std::vector<ManagedDouble> amounts;
        for (int32_t i = 0; i < 8; ++i) {
            types.push_back(std::make_shared<TypeFloor>(i, false, false, i <= highest));
            amounts.emplace_back(10.0 * (i + 1));
        }
        _ui->UpdateTypes(types, amounts, 1.0);
        _ui->UpdateResources(amounts);
        // Ends with a frame so that the callers can read the updated row straight away.
        Frames(1);
    }

    Engine::GameObject* _root = nullptr;
    FloorLoopHud* _hud = nullptr;
    UIController* _ui = nullptr;
    std::string _oldRoot;
};

TEST_F(ResourceRowTest, CountersStandAHundredApartAndTheRowGrowsWithTheOpenTypes) {
    EXPECT_NEAR(_hud->ResourceCounterWidth(), (1125.0f - 220.0f) / 9.0f, 1e-3f);   // ≈ 100.6
    EXPECT_NEAR(_hud->ResourceCounterWidth(), 100.56f, 0.01f);
    for (int32_t i : {0, 1, 9}) {
        // Text and icon share one x: 60 for counter 0, about 160.6 for counter 1 and 965 for
        // counter 9, since nine gaps add up to 905.
        EXPECT_NEAR(_hud->ResourceText(i).GetRectTransform().AnchoredPosition().x, 100.556f * static_cast<float>(i) + 60.0f, 0.01f) << i;
        EXPECT_NEAR(_hud->ResourceIcon(i).GetRectTransform().AnchoredPosition().x, 100.556f * static_cast<float>(i) + 60.0f, 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(_hud->ResourceRow().SizeDelta().x, 120.0f);   // nothing open yet
    Open(0);
    EXPECT_FLOAT_EQ(_hud->ResourceRow().SizeDelta().x, 120.0f);
    // The row is 120 wide both with nothing open and with type 0 alone, so the width cannot tell
    // the two apart; the active counter does.
    EXPECT_TRUE(_hud->ResourceText(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(_hud->ResourceText(1).GetGameObject().ActiveSelf());
    Open(2);
    // Two gaps beyond the first counter: 201.1 + 120 = 321.1.
    EXPECT_NEAR(_hud->ResourceRow().SizeDelta().x, 2.0f * 100.556f + 120.0f, 0.01f);
    // Goes through all ten counters although only eight types exist; the last two have no type
    // behind them and must stay off.
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(_hud->ResourceText(i).GetGameObject().ActiveSelf(), i <= 2) << i;
        EXPECT_EQ(_hud->ResourceIcon(i).GetGameObject().ActiveSelf(), i <= 2) << i;
    }
    // Type 2 holds 10 × (2 + 1) = 30.
    EXPECT_EQ(_hud->ResourceText(2).GetText(), "30");
    _ui->Reset();
    Frames(1);
    // Resetting closes the types as well, so the row shrinks to its smallest width and even
    // counter 0 goes.
    EXPECT_FLOAT_EQ(_hud->ResourceRow().SizeDelta().x, 120.0f);
    EXPECT_FALSE(_hud->ResourceText(0).GetGameObject().ActiveSelf());
}

TEST_F(ResourceRowTest, RaysGoThroughTheCoinIconAndEachCounterIcon) {
    auto& o = Engine::GameObject::Create("Main Camera");
    // The rays are cast from the camera found by this tag, so it has to exist before the first one
    // is requested.
    o.SetTag("MainCamera");
    o.AddComponent<Engine::Camera>();
    const glm::vec3 coin = _hud->CoinIcon().GetTransform().Position();
    // The icon's x and y serve as the screen point unchanged, with no conversion in between.
    EXPECT_EQ(_ui->GetCoinIconScreenPosition(), glm::vec2(coin));
    const Engine::Ray toCoin = _ui->PointsCounterPos();
    const Engine::Ray expected = Engine::Camera::Main()->ScreenPointToRay(glm::vec2(coin));
    EXPECT_NEAR(glm::distance(toCoin.direction, expected.direction), 0.0f, 1e-5f);
    // No type was opened in this test, so the rays must not depend on a counter being in use.
    for (int32_t i : {0, 2, 9}) {
        const glm::vec3 icon = _hud->ResourceIcon(i).GetTransform().Position();
        const Engine::Ray ray = _ui->GetCounterPos(i);
        EXPECT_NEAR(glm::distance(ray.direction, Engine::Camera::Main()->ScreenPointToRay(glm::vec2(icon)).direction), 0.0f, 1e-5f) << i;
    }
    // The row runs to the right, under the coins.
    const glm::vec3 first = _hud->ResourceIcon(0).GetTransform().Position();
    const glm::vec3 third = _hud->ResourceIcon(2).GetTransform().Position();
    // Two gaps of 100.556 make 201.1.
    EXPECT_NEAR(third.x - first.x, 2.0f * 100.556f, 0.05f);
    EXPECT_FLOAT_EQ(first.y, third.y);
    EXPECT_LT(first.y, coin.y);
}

} // namespace
} // namespace Keldrin
