/*
 * Checks how finished floors turn into milestone and landmark rewards, from the constant tables up
 * to the popup that shows them. MilestonesSystem gets a floor count through Load or FloorFinished,
 * moves the progress bar and queues reward popups; pressing a popup starts a gem flight, and the
 * landing adds the gems and records the id. The fixture holds flights in the air, so a test can
 * look at the state between press and landing. It shares one UI, game, map and mesh among
 * successive systems, and only the set of reached ids passes from one system to the next.
 */
#include "features/MilestonesSystem.h"

#include "core/GameController.h"
#include "core/Localization.h"
#include "engine/Object.h"
#include "features/Landmark.h"
#include "features/Map.h"
#include "features/MilestoneLandmarkPopup.h"
#include "features/Milestones.h"
#include "tower/MeshController.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <memory>

namespace Keldrin {
namespace {

TEST(MilestonesSystemTest, MilestonesAndLandmarksOfBothLocations) {
    struct M {
        int location, index, start, end, id;
    } milestones[] = {{0, 0, 0, 300, 1}, {0, 1, 300, 600, 2}, {0, 2, 600, 1000, 3},
                      {1, 0, 0, 300, 4}, {1, 1, 300, 600, 5}, {1, 2, 600, 1000, 6}};
    for (const M& m : milestones) {
        const auto* item = Milestones::Items[static_cast<size_t>(m.location)][static_cast<size_t>(m.index)];
        EXPECT_EQ(item->Start, m.start);
        EXPECT_EQ(item->End, m.end);
        EXPECT_EQ(item->Id, m.id);
        EXPECT_EQ(item->Reward, 10);
    }
    EXPECT_EQ(Milestones::Items[0][0], &Milestones::Clouds);
    EXPECT_EQ(Milestones::Items[1][2], &Milestones::Mars);
    const int heights[] = {14, 24, 35, 46, 81, 103, 135, 158, 207};
    ASSERT_EQ(Landmark::All[0].size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Landmark::All[0][i].Height, heights[i]);
        EXPECT_EQ(Landmark::All[0][i].Id, 200 + static_cast<int>(i));
        EXPECT_EQ(Landmark::All[0][i].Reward, 2);
    }
    EXPECT_EQ(Landmark::All[0][8].Id, Landmark::BurjKhalifa);
    EXPECT_TRUE(Landmark::All[1].empty());
    // A landmark's place on the bar is its height as a share of the milestone: 14 floors of 300
    // are about 0.047.
    EXPECT_EQ(Landmark::All[0][0].MilestoneHeight(Milestones::Clouds), 14.0f / 300.0f);
}

// With no UI there is nothing to claim, so the id of a finished milestone is recorded at once
// instead of after a popup. At 300 the current milestone becomes 300 to 600, where no landmark
// stands because the highest is 207, hence the null.
TEST(MilestonesSystemTest, WithoutCollaboratorsFollowsTheCountOfItsLocation) {
    MilestonesSystem system;
    system.Load(0);
    EXPECT_EQ(system.Current(), &Milestones::Clouds);
    ASSERT_NE(system.NextLandmark(), nullptr);
    EXPECT_EQ(system.NextLandmark()->Height, 14);
    system.FloorFinished(300);
    EXPECT_TRUE(system.ReachedIds().Contains(1));
    EXPECT_EQ(system.Current(), &Milestones::Space);
    EXPECT_EQ(system.NextLandmark(), nullptr);
}

class MilestonesFixture : public ::testing::Test {
protected:
    MilestonesFixture() {
        auto& root = Engine::GameObject::Create("root");
        _ui = &root.AddComponent<UIController>();
        _game = &root.AddComponent<GameController>();
        _map = &root.AddComponent<Map>();
        _mesh = &root.AddComponent<MeshController>();
        _ui->_map = _map;
        // Gems stay in flight until LandCoinFlights is called, which separates the press from the
        // payment.
        _ui->HoldCoinFlights(true);
        Restart();
    }

    // A new run: a fresh system keeps only what the location record saved.
    void Restart() {
        // Copied by value before the old system is destroyed further down. On the first call, from
        // the constructor, there is no system yet and the set is empty.
        OrderedSet<int32_t> saved = _system ? _system->ReachedIds() : OrderedSet<int32_t>{};
        _ui->ClearRewardPopups();
        _system = std::make_unique<MilestonesSystem>(*_ui, *_game, Engine::Lazy<MeshController>([this]() -> MeshController& { return *_mesh; }));
        _reachedEvents = 0;
        _system->Reached += [this] { ++_reachedEvents; };
        _system->SetReached(saved);
    }
    // Everything up to floor n paid, as if claimed long ago.
    void ReachedBelow(int n) {
        // The bound is inclusive, and the set is built from nothing, without the ids recorded so
        // far. With 13 it is empty, with 299 it holds the nine landmarks, and 300 adds milestone
        // 1.
        OrderedSet<int32_t> ids;
        for (const Landmark& l : Landmark::All[0]) {
            if (l.Height <= n) ids.Add(l.Id);
        }
        for (const auto* m : Milestones::Items[0]) {
            if (m->End <= n) ids.Add(m->Id);
        }
        _system->SetReached(ids);
    }

    UIController* _ui = nullptr;
    GameController* _game = nullptr;
    Map* _map = nullptr;
    MeshController* _mesh = nullptr;
    std::unique_ptr<MilestonesSystem> _system;
    int _reachedEvents = 0;
};

TEST_F(MilestonesFixture, LoadPlacesTheBarForTheCount) {
    // The landmark column is the id minus 200, or -1 when the milestone has none ahead. Progress
    // is measured inside the current milestone: 450 floors lie 150 into the span 300 to 600, which
    // gives 0.5 with 150 left. At 1000 no milestone follows, so the last one stays current and the
    // bar is hidden.
    const struct Case {
        int location, floors, current, landmark, landmarkLeft;
        size_t dashes;
        bool hidden;
        float progress;
        int floorsLeft;
    } cases[] = {
        {0, 0, 1, 0, 14, 9, false, 0.0f, 300},
        {0, 300, 2, -1, 0, 0, false, 0.0f, 300},
        {0, 450, 2, -1, 0, 0, false, 0.5f, 150},
        {0, 1000, 3, -1, 0, 0, true, 0.0f, 0},
        {1, 0, 4, -1, 0, 0, false, 0.0f, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        // Each case needs its own UI, because the bar hidden for good at 1000 floors would
        // otherwise stay hidden for the case after it.
        UIController& ui = Engine::GameObject::Create("hud").AddComponent<UIController>();
        _game->SetLocationTables(c.location);
        MilestonesSystem system(ui, *_game, {});
        // With everything already paid Load queues no popup. The first case still expects landmark
        // 0, so the bar follows the floor count and not the paid ids.
        OrderedSet<int32_t> all{200, 201, 202, 203, 204, 205, 206, 207, 208, 1, 2, 3, 4, 5, 6};
        system.SetReached(all);
        system.Load(c.floors);
        ASSERT_NE(system.Current(), nullptr);
        EXPECT_EQ(system.Current()->Id, c.current);
        EXPECT_EQ(ui.Bar().NextIcon, c.current);
        EXPECT_EQ(ui.Bar().LandmarkIcon, c.landmark);
        EXPECT_EQ(system.NextLandmark() ? system.NextLandmark()->Id - 200 : -1, c.landmark);
        EXPECT_EQ(ui.Bar().Dashes.size(), c.dashes);
        EXPECT_EQ(ui.IsGlobalProgressHiddenForGood(), c.hidden);
        if (!c.hidden) {
            EXPECT_EQ(ui.Bar().Progress, c.progress);
            EXPECT_EQ(ui.Bar().FloorsLeft, c.floorsLeft);
            EXPECT_EQ(ui.Bar().MilestoneId, c.current);
        }
        if (c.landmark >= 0) {
            EXPECT_EQ(ui.Bar().LandmarkFloorsLeft, c.landmarkLeft);
            EXPECT_EQ(ui.Bar().LandmarkHeight, 14.0f / 300.0f);
            EXPECT_EQ(ui.Bar().Dashes.front(), 14.0f / 300.0f);
            EXPECT_EQ(ui.Bar().Dashes.back(), 207.0f / 300.0f);
        }
        EXPECT_TRUE(ui.RewardPopups().empty());
    }
    _game->SetLocationTables(0);
}

// The reward passes through three states: reached, with the popup queued and the bar already on
// the next landmark; claimed, with the gems in flight; and paid, with the gems added and the id
// recorded.
TEST_F(MilestonesFixture, ALandmarkIsPaidWhenItsGemsArrive) {
    _system->Load(13);
    _system->FloorFinished(14);
    ASSERT_EQ(_ui->RewardPopups().size(), 1u);
    EXPECT_EQ(_ui->RewardPopups().front().LandmarkItem->Id, Landmark::Pisa);
    EXPECT_EQ(_reachedEvents, 1);
    EXPECT_EQ(_system->NextLandmark()->Id, Landmark::BigBen);
    EXPECT_EQ(_ui->Bar().LandmarkIcon, 1);
    EXPECT_EQ(_ui->Bar().LandmarkFloorsLeft, 10);
    EXPECT_TRUE(_map->Unlocked().empty());

    _mesh->Pause();
    _ui->PressRewardPopup({40.0f, 70.0f});
    ASSERT_EQ(_ui->CoinFlights().size(), 1u);
    EXPECT_EQ(_ui->CoinFlights()[0].From, glm::vec2(40.0f, 70.0f));
    EXPECT_EQ(_ui->CoinFlights()[0].Type, PullCoinType::Hard);
    EXPECT_TRUE(_mesh->IsPaused());   // A landmark leaves the builder alone
    EXPECT_EQ(_game->Hard(), 0);
    // The id is recorded with the payment and not with the press, so a reward whose gems never
    // landed still counts as unpaid.
    EXPECT_FALSE(_system->ReachedIds().Contains(Landmark::Pisa));
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 2);
    EXPECT_EQ(_system->ReachedIds(), (OrderedSet<int32_t>{Landmark::Pisa}));
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 2);
}

TEST_F(MilestonesFixture, AMilestoneClaimResumesTheBuilderAtOnceAndPaysOnArrival) {
    ReachedBelow(299);
    _system->Load(299);
    _mesh->Pause();
    _system->FloorFinished(300);
    ASSERT_EQ(_ui->RewardPopups().size(), 1u);
    EXPECT_EQ(_ui->RewardPopups().front().MilestoneItem, &Milestones::Clouds);
    EXPECT_EQ(_map->Unlocked(), (std::vector<int>{1}));
    EXPECT_EQ(_reachedEvents, 1);
    EXPECT_EQ(_system->Current(), &Milestones::Space);
    EXPECT_EQ(_ui->Bar().Progress, 0.0f);
    EXPECT_EQ(_ui->Bar().FloorsLeft, 300);
    EXPECT_EQ(_ui->Bar().NextIcon, 2);
    EXPECT_TRUE(_mesh->IsPaused());

    _ui->PressRewardPopup({0.0f, 0.0f});
    EXPECT_FALSE(_mesh->IsPaused());
    EXPECT_EQ(_game->Hard(), 0);
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 10);
    EXPECT_TRUE(_system->ReachedIds().Contains(Milestones::Clouds.Id));
}

TEST_F(MilestonesFixture, AMilestoneAlreadyPaidQueuesNothingAndBuildingGoesOn) {
    ReachedBelow(300);
    _system->Load(299);
    _mesh->Pause();
    _system->FloorFinished(300);
    EXPECT_TRUE(_ui->RewardPopups().empty());
    EXPECT_EQ(_reachedEvents, 0);
    EXPECT_TRUE(_map->Unlocked().empty());
    EXPECT_EQ(_system->Current(), &Milestones::Space);
    // No popup means no press to resume the builder, so FloorFinished has to do it; otherwise
    // building would stay paused.
    EXPECT_FALSE(_mesh->IsPaused());
}

TEST_F(MilestonesFixture, ALandmarkJumpedOverIsPaidAtTheMilestonesEnd) {
    ReachedBelow(13);
    _system->Load(10);
    _system->FloorFinished(20);   // Floors bought at once never report 14
    EXPECT_TRUE(_ui->RewardPopups().empty());
    EXPECT_EQ(_system->NextLandmark()->Id, Landmark::Pisa);
    _system->FloorFinished(300);
    // The milestone's popup comes first here, the reverse of the order after Load. Only the
    // landmark that was still next is caught up: heights 24 to 207 were passed in the same jump
    // and queue no popup of their own.
    ASSERT_EQ(_ui->RewardPopups().size(), 2u);
    EXPECT_EQ(_ui->RewardPopups()[0].MilestoneItem, &Milestones::Clouds);
    EXPECT_EQ(_ui->RewardPopups()[1].LandmarkItem->Id, Landmark::Pisa);
    EXPECT_EQ(_reachedEvents, 2);
    EXPECT_EQ(_system->NextLandmark(), nullptr);
    EXPECT_EQ(_ui->Bar().LandmarkIcon, -1);
}

TEST_F(MilestonesFixture, ARestartBeforeTheClaimOffersItAgainOnce) {
    _system->Load(13);
    _system->FloorFinished(14);
    Restart();   // The run ended with the popup still up
    // Nothing was paid before the restart, so there is no saved id and the landmark has to be
    // offered again.
    EXPECT_TRUE(_system->ReachedIds().empty());
    _system->Load(14);
    _system->Load(14);   // The count is loaded again after offline floors
    // One popup after two loads: a reward already waiting is not queued twice.
    ASSERT_EQ(_ui->RewardPopups().size(), 1u);
    EXPECT_EQ(_ui->RewardPopups().front().LandmarkItem->Id, Landmark::Pisa);
    EXPECT_EQ(_reachedEvents, 0);   // Missions heard of it in the first run
    _ui->PressRewardPopup({0.0f, 0.0f});
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 2);
    _system->Load(14);
    EXPECT_TRUE(_ui->RewardPopups().empty());
    Restart();
    _system->Load(14);
    EXPECT_TRUE(_ui->RewardPopups().empty());
    EXPECT_EQ(_system->ReachedIds(), (OrderedSet<int32_t>{Landmark::Pisa}));
}

TEST_F(MilestonesFixture, ALoadedCountOffersEverythingUnpaidBelowItLowestFirst) {
    _system->Load(300);
    ASSERT_EQ(_ui->RewardPopups().size(), 10u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(_ui->RewardPopups()[i].LandmarkItem->Id, 200 + static_cast<int>(i));
    }
    EXPECT_EQ(_ui->RewardPopups()[9].MilestoneItem, &Milestones::Clouds);
    _mesh->Pause();
    for (int i = 0; i < 10; ++i) {
        _ui->PressRewardPopup({0.0f, 0.0f});
    }
    EXPECT_TRUE(_mesh->IsPaused());   // The builder was never stopped for these
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 9 * 2 + 10);
    EXPECT_EQ(_system->ReachedIds().size(), 10u);
}

TEST_F(MilestonesFixture, TheMoonHasMilestonesOnly) {
    _game->SetLocationTables(1);
    // The system was built before the location changed, yet Load picks up the new tables.
    _system->Load(0);
    EXPECT_EQ(_ui->Bar().LandmarkIcon, -1);
    EXPECT_TRUE(_ui->Bar().Dashes.empty());
    const int ends[] = {300, 600, 1000};
    const int ids[] = {4, 5, 6};
    for (int i = 0; i < 3; ++i) {
        // Every floor is reported, 1 to 300, then 301 to 600, then 601 to 1000, and the press in
        // each round empties the queue so that the next round again finds one popup.
        for (int n = i == 0 ? 1 : ends[i - 1] + 1; n <= ends[i]; ++n) {
            _system->FloorFinished(n);
        }
        ASSERT_EQ(_ui->RewardPopups().size(), 1u);
        EXPECT_EQ(_ui->RewardPopups().front().MilestoneItem->Id, ids[i]);
        _ui->PressRewardPopup({0.0f, 0.0f});
    }
    EXPECT_EQ(_reachedEvents, 3);
    EXPECT_TRUE(_ui->IsGlobalProgressHiddenForGood());
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 30);
    EXPECT_EQ(_system->ReachedIds(), (OrderedSet<int32_t>{4, 5, 6}));
    _game->SetLocationTables(0);
}

} // namespace
} // namespace Keldrin

namespace Keldrin {
namespace {

TEST(MilestoneLandmarkPopupTest, TheTwoVariantsAndTheButton) {
    auto& popup = Engine::GameObject::Create("popup").AddComponent<MilestoneLandmarkPopup>();
    std::vector<std::string> calls;
    popup._rewardTextPosition = {3.0f, 4.0f};
    popup.Show(Milestones::Space, [&](glm::vec2 at) { calls.push_back("clicked " + std::to_string(static_cast<int>(at.x))); },
        [&] { calls.push_back("closed"); });
    EXPECT_TRUE(popup.ShowsMilestone());
    EXPECT_EQ(popup.MilestoneIcons(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(popup.RewardText(), "10<sprite=2>");
    popup.PressButton();
    // The second press finds the popup closed and must not call back again, or the reward would be
    // claimed twice.
    popup.PressButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked 3", "closed"}));
    EXPECT_FALSE(popup.IsShown());

    Landmark eiffel{81, 204, 2, "Eiffel", "tall"};
    // A null click callback is accepted, and Hide still reports the close, which makes the third
    // entry in the log.
    popup.Show(eiffel, nullptr, [&] { calls.push_back("closed"); });
    EXPECT_FALSE(popup.ShowsMilestone());
    EXPECT_EQ(popup.LandmarkIcon(), 4);
    EXPECT_EQ(popup.Name(), "Eiffel!");
    EXPECT_EQ(popup.Description(), "tall");
    EXPECT_EQ(popup.RewardText(), "2<sprite=2>");
    popup.Hide();
    EXPECT_EQ(calls.size(), 3u);
}

} // namespace
} // namespace Keldrin
