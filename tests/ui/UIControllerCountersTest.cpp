// The HUD's counters as rays from the main camera: coins at the top-left corner, each resource
// counter a row below it.
#include "ui/UIController.h"

#include "core/GameSceneTypes.h"

#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class UIControllerCountersTest : public TestSupport::EngineFixture {};

TEST_F(UIControllerCountersTest, RaysGoThroughTheTopLeftCornerOfTheScreen) {
    Keldrin::UIController ui;
    // No camera: a ray that goes nowhere in particular, not a crash.
    EXPECT_EQ(ui.PointsCounterPos().origin, glm::vec3(0.0f));
    auto& o = Engine::GameObject::Create("Main Camera");
    o.SetTag("MainCamera");
    o.AddComponent<Engine::Camera>();
    o.GetTransform().SetPosition({0.0f, 5.0f, -10.0f});   // Looking along +z
    const Engine::Ray coins = ui.PointsCounterPos();
    const Engine::Ray first = ui.GetCounterPos(0);
    const Engine::Ray second = ui.GetCounterPos(1);
    EXPECT_NEAR(glm::length(coins.origin - glm::vec3(0.0f, 5.0f, -10.0f)), 0.0f, 1.0f);   // From the camera
    // Up and to the left of the view's middle, ahead of the camera.
    EXPECT_LT(coins.direction.x, 0.0f);
    EXPECT_GT(coins.direction.y, 0.0f);
    EXPECT_GT(coins.direction.z, 0.0f);
    // The resource rows lie below the coins, in the same column.
    EXPECT_LT(first.direction.y, coins.direction.y);
    EXPECT_LT(second.direction.y, first.direction.y);
    EXPECT_NEAR(first.direction.x / first.direction.z, coins.direction.x / coins.direction.z, 1e-4f);
}

} // namespace
