// The floor loop through the real game scene and files: the least HUD's slots queue floors, idle
// emission builds them, coins and resources arrive, a bonus floor comes as floor 10.
#include "ui/FastUpgrade.h"
#include "ui/FloorLoopHud.h"

#include "core/Extensions.h"
#include "core/LocalSettings.h"
#include "core/SaveFiles.h"
#include "core/PlayingFixture.h"
#include "engine/Dispatcher.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/AnalyticsEvents.h"
#include "support/TempFolder.h"

#include <functional>

namespace Keldrin {
namespace {

class FloorLoopSceneTest : public PlayingFixture {
protected:
    void StartGame() {
        // No time server: the clock stays unstarted, nothing waits; no interstitial stops the time.
        ServicesConfig config;
        config.Ads.Interstitial = LocalAdAnswer::NoFill;
        Install(config);
        Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
        Engine::SceneManager::LoadScene(GameScenes::GameIndex);
        Frames(1);
    }
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1, 0.1);
        }
        return done();
    }
    TowerState& State() { return Game<TowerState>(); }
    std::vector<Engine::Json> Events(const std::string& name, bool mobile) { return TestSupport::AnalyticsEvents(name, mobile); }
};

TEST_F(FloorLoopSceneTest, SlotTapsQueueFloorsThatIdleEmissionBuildsWithABonusFloorAtTen) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return !Game<LevelsController>().IsLoading(); }, 50));
    UIController& ui = Game<UIController>();
    ui.RecordCalls(true);
    Frames(1);
    // A new tower: only the hall's type in the row, its slot tagged for the touch reader.
    FastNewFloor& first = Hud().Slot(0);
    ASSERT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(first.Type(), State().Types[0].get());
    EXPECT_TRUE(first.GetGameObject().CompareTag("FastBuild"));
    for (int i = 1; i < FloorLoopHud::Slots; ++i) {
        EXPECT_FALSE(Hud().Slot(i).GetGameObject().ActiveSelf()) << i;
    }
    EXPECT_TRUE(Game<MeshController>().IsPaused());
    // The location's initialisation set the hold speed of type 0 at pump 1; clearing reset the bonuses.
    EXPECT_EQ(Game<MeshController>().HoldSpeed(), 33);
    EXPECT_EQ(Game<BonusesSystem>().Resets(), 1);
    EXPECT_EQ(ui.VisibleCounters(), 1);

    for (int i = 0; i < 5; ++i) {
        Tap(SlotPoint(0));
    }
    EXPECT_EQ(Events("add_to_queue", false).size(), 5u);
    EXPECT_FALSE(Game<MeshController>().IsPaused());
    EXPECT_EQ(State().LevelsCount + State().Queue().Count(), 5);   // the first is being built

    // Idle emission builds the five floors.
    Sequence& sequence = Game<Sequence>();
    ASSERT_TRUE(RunUntil([&] { return State().LevelsCount == 5 && State().Queue().Empty() && !sequence.HasNext(); }, 40000));
    EXPECT_EQ(ui.LevelsCounter(), 5);
    EXPECT_TRUE(ui.QueueStrip().empty());
    const auto starts = Events("level_start", true);
    ASSERT_EQ(starts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(starts[static_cast<size_t>(i)]["parameters"]["level"], i + 1);
    }
    // Five more: floor 10 is a bonus floor and the fifth queued floor follows it as floor 11.
    for (int i = 0; i < 5; ++i) {
        Tap(SlotPoint(0));
    }
    ASSERT_TRUE(RunUntil([&] { return State().LevelsCount == 11 && State().Queue().Empty() && !sequence.HasNext(); }, 40000));
    const auto all = Events("level_start", true);
    ASSERT_EQ(all.size(), 11u);
    const auto finishes = Events("level_finish", true);
    ASSERT_EQ(finishes.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)]["parameters"]["level"], i + 1);
        EXPECT_EQ(finishes[static_cast<size_t>(i)]["parameters"]["level"], i + 1);
    }
    int bonusRings = 0;
    for (const HudRecord& r : ui.Calls()) {
        if (r.Call == HudCall::UpdateCurrentFloorProgress && r.Index == -1) ++bonusRings;
    }
    EXPECT_EQ(bonusRings, 1);
    EXPECT_EQ(Game<BonusesSystem>().BonusesShown(), 1);
    EXPECT_EQ(State().Current->Index, 0);
    EXPECT_EQ(ui.LevelsCounter(), 11);

    // The counters show the balance and the resources as they are (landing coins come with the landing effects).
    Frames(1);
    EXPECT_DOUBLE_EQ(ui.Points(), State().Points.Value);
    EXPECT_EQ(Hud().PointsText().GetText(), Extensions::ToKMB(State().Points.Value));
    ASSERT_FALSE(ui.Resources().empty());
    EXPECT_DOUBLE_EQ(ui.Resources()[0], State().ResourceAmounts[0].Value);

    // Unlock the next type through its slot and upgrade through the fast-upgrade button.
    Game<Economy>().AddPoints(1e6);
    Tap({270.0f, 700.0f});   // a touch off the row refreshes it
    EXPECT_DOUBLE_EQ(ui.Points(), State().Points.Value);
    int locked = -1;
    for (int i = 0; i < FloorLoopHud::Slots; ++i) {
        FastNewFloor& slot = Hud().Slot(i);
        if (slot.GetGameObject().ActiveSelf() && slot.Type() && !slot.Type()->IsOpen) locked = i;
    }
    ASSERT_EQ(locked, 1);
    EXPECT_TRUE(Hud().PriceTag().GetGameObject().ActiveSelf());
    Tap(SlotPoint(locked));
    EXPECT_TRUE(State().Types[1]->IsOpen);
    ASSERT_EQ(Events("new_type_of_floor", false).size(), 1u);
    EXPECT_EQ(Events("new_type_of_floor", false)[0]["parameters"]["floor_type"], 1);
    Frames(1);
    TypeFloor* cheapest = Game<FloorTypesSystem>().Cheapest();
    ASSERT_NE(cheapest, nullptr);
    const int levelBefore = cheapest->Level();
    ASSERT_NE(ui.GetFloorTypeWidgets().Upgrade, nullptr);
    Tap(glm::vec2(ui.GetFloorTypeWidgets().Upgrade->Button().GetTransform().Position()));
    EXPECT_EQ(cheapest->Level(), levelBefore + 1);
    const auto upgrades = Events("floor_was_upgraded", false);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0]["parameters"]["source"], "FAST");
}

} // namespace
} // namespace Keldrin
