/*
 * Drives the HUD controller through its public calls and checks the flags and counts it reports
 * back. Each test builds its own controller as a component of a new "hud" object, so hold,
 * progress and queue state start fresh.
 */
#include "ui/UIController.h"

#include "core/Localization.h"
#include "support/EngineFixture.h"

namespace Keldrin {
namespace {

class UIControllerTest : public TestSupport::EngineFixture {
protected:
    UIController& Make() { return Engine::GameObject::Create("hud").AddComponent<UIController>(); }
};

TEST_F(UIControllerTest, HoldHidesTheGlobalProgressUnlessItIsGoneForGood) {
    UIController& ui = Make();
    ui.HoldOn();
    EXPECT_TRUE(ui.IsHoldLook());
    EXPECT_FALSE(ui.IsGlobalProgressShown());
    ui.HoldOff();
    EXPECT_TRUE(ui.IsGlobalProgressShown());
    // Hiding outlasts a hold: the first HoldOff brought the progress back, but from here a full
    // hold cycle leaves it hidden until ShowForeverGlobalProgress.
    ui.HideGlobalProgress();
    ui.HoldOn();
    ui.HoldOff();
    EXPECT_FALSE(ui.IsGlobalProgressShown());
    ui.ShowForeverGlobalProgress();
    EXPECT_TRUE(ui.IsGlobalProgressShown());
}

TEST_F(UIControllerTest, FloorProgressQueueAndReset) {
    UIController& ui = Make();
    ui.FillCurrentFloorProgress(3, 12);
    EXPECT_FLOAT_EQ(ui.CurrentFloorProgress(), 0.25f);
    ui.FillCurrentFloorProgress(3, 0);   // a floor without blocks shows empty, never a division by zero
    EXPECT_FLOAT_EQ(ui.CurrentFloorProgress(), 0.0f);
    ui.AddToFloorsQueue(2, nullptr, false);
    ui.AddToFloorsQueue(-2, nullptr, true);
    // Two icons went in and one comes out, which leaves one for Reset to clear.
    ui.RemoveFirstFromTheQueue(true);
    EXPECT_EQ(ui.QueueIcons(), 1);
    ui.ShowMapAlert();
    ui.Reset();
    EXPECT_EQ(ui.QueueIcons(), 0);
    EXPECT_FALSE(ui.IsMapAlertShown());
    ui.RemoveFirstFromTheQueue(false);
    EXPECT_EQ(ui.QueueIcons(), 0);
}

} // namespace
} // namespace Keldrin
