/*
 * Drives the floor-type system through a shared fixture and checks what each action leaves behind:
 * the types' state, the balance, the HUD calls, light flashes, task updates and analytics events.
 * The system keeps derived results, namely the cheapest type, the next one to unlock and the
 * fast-upgrade ad offer. A balance change through SetPoints refreshes them, but a test that writes
 * a price or the ad's loaded state directly calls CheckLastUpgrade or UpdateFastUpgrade before it
 * looks at them.
 */
#include "tower/FloorTypesSystem.h"

#include "engine/Log.h"
#include "services/AdPlacement.h"
#include "tower/FloorLoopFixture.h"

#include <cmath>

namespace KeldrinTest {
namespace {

using Keldrin::AddToQueueSource;
using Keldrin::FloorTypeSettings;
using Keldrin::HudCall;
using Keldrin::TaskType;
using Keldrin::UpgradeSource;

class FloorTypesSystemTest : public FloorLoopFixture {};

TEST_F(FloorTypesSystemTest, NewLocationOpensTypeZeroOnly) {
    ASSERT_EQ(_state.Types.size(), 8u);
    EXPECT_TRUE(Type(0).IsOpen);
    EXPECT_EQ(Type(0).Tier, 0);
    EXPECT_EQ(Type(0).PumpLevel, 1);
    EXPECT_DOUBLE_EQ(Type(0).Price, 1000.0);
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(Type(i).IsOpen) << i;
    }
    // About 1252 coins, dearer than type 0's 1000, so type 0 is the cheapest although type 1 also
    // competes.
    EXPECT_NEAR(Type(1).Price, std::pow(10.0, 3.0977679), 0.01);
    EXPECT_EQ(_types->NextForUnlock(), &Type(1));
    EXPECT_EQ(_types->Cheapest(), &Type(0));
    EXPECT_EQ(&_types->GetFirstShowFloorType(), &Type(0));
    EXPECT_FALSE(_types->IsFarmOpened());
}

TEST_F(FloorTypesSystemTest, CheapestUpgradeKeepsTiesAndLetsTheNextLockedTypeCompete) {
    // Type 1 (locked, type 0 open) competes; type 2 (type 1 locked) does not.
    Type(1).Price = 500.0;
    // Far below the other prices, so type 2 would win at once if a locked type behind another
    // locked one were let in.
    Type(2).Price = 10.0;
    _types->CheckLastUpgrade();
    EXPECT_EQ(_types->Cheapest(), &Type(1));
    // An equal price does not take the place.
    Type(0).Price = 500.0;
    _types->CheckLastUpgrade();
    EXPECT_EQ(_types->Cheapest(), &Type(1));
    // Among equal candidates below the present one the highest index wins.
    Type(0).Price = 100.0;
    Type(1).Price = 100.0;
    // Opening type 1 lets the locked type 2 compete from here on.
    Type(1).IsOpen = true;
    Type(2).Price = 100.0;
    Type(1).Price = 100.0;
    _types->CheckLastUpgrade();   // present 1 at 100: nothing strictly lower
    EXPECT_EQ(_types->Cheapest(), &Type(1));
    Type(2).Price = 50.0;
    // Types 0 and 2 now both undercut the present type 1 at 100, and the tie at 50 goes to the
    // higher index.
    Type(0).Price = 50.0;
    _types->CheckLastUpgrade();
    EXPECT_EQ(_types->Cheapest(), &Type(2));
}

// The used flag is what IsFreeFastUpgradeAllowed returns: while it is true no ad is offered. It
// clears only in an update where the upgrade is affordable and all tutorials are done.
TEST_F(FloorTypesSystemTest, FastUpgradeAdOfferByAffordabilityUseTutorialsAndVideo) {
    const struct {
        bool affordable, used, tutorialsDone, loaded;
        bool offered, usedAfter;
    } cases[] = {
        {false, false, true, true, true, false},
        {false, false, true, false, false, false},
        {false, true, true, true, false, true},
        {true, true, true, true, false, false},     // re-armed, and affordable: no ad
        {true, true, false, true, false, true},     // tutorials not done: stays used
        {true, false, true, true, false, false},
    };
    // The system is shared by all the rows, so each row first has to bring the used flag to its
    // own starting value.
    for (const auto& c : cases) {
        _ads.Loaded = c.loaded;
        _game->SetTutorialSteps(c.tutorialsDone ? _game->TutorialStepsAll() : 0);
        if (c.used) {
            _types->AllowFreeFastUpgrade();
        } else if (_types->IsFreeFastUpgradeAllowed()) {
            // The flag left by an earlier row has no direct reset here, so it is cleared the way
            // the game does it: affordable, tutorials done, then an update. The row's own tutorial
            // state is put back afterwards.
            Type(0).CanUpgrade = true;
            _game->SetTutorialSteps(_game->TutorialStepsAll());
            _types->UpdateFastUpgrade();   // re-arms
            _game->SetTutorialSteps(c.tutorialsDone ? _game->TutorialStepsAll() : 0);
        }
        // Set after the re-arming above, which overwrites CanUpgrade.
        Type(0).CanUpgrade = c.affordable;
        _types->UpdateFastUpgrade();
        EXPECT_EQ(_types->IsFastUpgradeAdOffered(), c.offered) << c.affordable << c.used << c.tutorialsDone << c.loaded;
        EXPECT_EQ(_types->IsFreeFastUpgradeAllowed(), c.usedAfter) << c.affordable << c.used << c.tutorialsDone << c.loaded;
        // The HUD is told the cheapest type in every row, whether or not the ad is offered.
        EXPECT_EQ(_ui->FastUpgradeType(), &Type(0));
        EXPECT_EQ(_ui->IsFastUpgradeAd(), c.offered);
    }
}

TEST_F(FloorTypesSystemTest, UpgradeSpendsThePriceAndReportsIt) {
    int upgraded = 0;
    // The handler captures a local by reference, so it is removed at the end of the test, before
    // that local goes away.
    auto handle = _types->TypeUpgraded.Add([&] { ++upgraded; });
    SetPoints(1500.0);
    _ui->ClearCalls();
    _types->ClickUpgrade(0);
    // The upgrade costs the price before the step: 1500 - 1000 = 500. The next price is about
    // 1016, so the fast click further down cannot be paid.
    EXPECT_DOUBLE_EQ(_state.Points, 500.0);
    EXPECT_EQ(Type(0).PumpLevel, 2);
    EXPECT_NEAR(Type(0).Price, 1016.358, 5e-3);
    EXPECT_EQ(upgraded, 1);
    // A pump step within a tier does not flash; only a change of tier does.
    EXPECT_EQ(_light->EvolveFlashes(), 0);
    EXPECT_EQ(_tasks.Updates.back(), TaskType::Tier);
    auto events = Events("floor_was_upgraded");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["floor_type"], 0);
    EXPECT_EQ(events[0]["parameters"]["source"], "UPGRADES_MENU");
    // Not enough coins and no ad: the notice, nothing else.
    _types->FastUpgradeClicked();
    EXPECT_EQ(_ui->NotEnoughCoins(), 1);
    EXPECT_EQ(Type(0).PumpLevel, 2);
    EXPECT_DOUBLE_EQ(_state.Points, 500.0);
    EXPECT_EQ(upgraded, 1);
    _types->TypeUpgraded.Remove(handle);
}

TEST_F(FloorTypesSystemTest, EvolveFlashesTheLight) {
    // Level 9 is the last one in a tier: the next upgrade moves to tier 1 and starts the pump
    // again at 0. The price is recomputed because the level was written directly.
    Type(0).PumpLevel = 9;
    Type(0).UpdatePrice();
    SetPoints(1e6);
    _types->ClickUpgrade(0);
    EXPECT_EQ(Type(0).Tier, 1);
    EXPECT_EQ(Type(0).PumpLevel, 0);
    EXPECT_EQ(Type(0).MoneyPerBlock, 5.0);
    EXPECT_EQ(_light->EvolveFlashes(), 1);
}

TEST_F(FloorTypesSystemTest, RewardedVideoUpgradesOnlyWhenFinished) {
    // The ad has to be loaded before the balance changes, since that change is what works out the
    // offer.
    _ads.Loaded = true;
    SetPoints(10.0);   // the balance change rechecks the cheapest and arms the offer
    ASSERT_TRUE(_types->IsFastUpgradeAdOffered());
    _types->FastUpgradeClicked();
    ASSERT_EQ(_ads.Placements, std::vector<Keldrin::AdPlacement>{Keldrin::AdPlacement::FastUpgrade});
    // An unfinished video gives nothing and leaves the flag unset, so the same offer can be
    // clicked again.
    _ads.Finish(false);
    EXPECT_EQ(Type(0).PumpLevel, 1);
    EXPECT_FALSE(_types->IsFreeFastUpgradeAllowed());
    _types->FastUpgradeClicked();
    _ads.Finish(true);
    EXPECT_EQ(Type(0).PumpLevel, 2);
    // The video pays for the upgrade: the balance is untouched, and the flag now holds back the
    // next offer.
    EXPECT_DOUBLE_EQ(_state.Points, 10.0);
    EXPECT_TRUE(_types->IsFreeFastUpgradeAllowed());
    EXPECT_EQ(_ui->NotEnoughCoins(), 0);
}

TEST_F(FloorTypesSystemTest, FastClickOnALockedCheapestTypeUnlocksItForCoins) {
    int opened = -1;
    auto handle = _types->TypeOpened.Add([&](int32_t i) { opened = i; });
    Type(1).Price = 1.0;   // cheaper than type 0's upgrade
    _types->CheckLastUpgrade();
    ASSERT_EQ(_types->Cheapest(), &Type(1));
    // The unlock cost comes from the exponent and not from the Price field, which was set to 1
    // only to make this type the cheapest. Charging Price would leave far more than the 7 coins
    // expected below.
    const double unlock = std::pow(10.0, Type(1).PriceExponentL());
    SetPoints(unlock + 7.0);
    _types->FastUpgradeClicked();
    EXPECT_TRUE(Type(1).IsOpen);
    EXPECT_NEAR(_state.Points, 7.0, 1e-6);   // taken directly
    // A newly opened type starts at pump level 1, like type 0 in a new location.
    EXPECT_EQ(Type(1).PumpLevel, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(_types->NextForUnlock(), &Type(2));
    EXPECT_EQ(_ui->LastOpened(), 1);
    EXPECT_EQ(_tasks.Updates.back(), TaskType::NewType);
    auto events = Events("new_type_of_floor");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["floor_type"], 1);
    _types->TypeOpened.Remove(handle);
}

TEST_F(FloorTypesSystemTest, UnlockWithoutCoinsShowsTheNoticeOrPlaysTheOfferedVideo) {
    SetPoints(10.0);
    _types->TryUnlock(Type(1), AddToQueueSource::Fast);
    EXPECT_FALSE(Type(1).IsOpen);
    EXPECT_EQ(_ui->NotEnoughCoins(), 1);
    _ads.Loaded = true;
    // Loading an ad does not change the offer by itself; this call works it out again.
    _types->UpdateFastUpgrade();
    ASSERT_TRUE(_types->IsFastUpgradeAdOffered());
    _types->TryUnlock(Type(1), AddToQueueSource::Fast);   // only the fast-upgrade source may play it
    EXPECT_TRUE(_ads.Placements.empty());
    _types->TryUnlock(Type(1), AddToQueueSource::FastUpgrade);
    // As with an upgrade, the finished video replaces the payment and the 10 coins stay.
    _ads.Finish(true);
    EXPECT_TRUE(Type(1).IsOpen);
    EXPECT_DOUBLE_EQ(_state.Points, 10.0);
}

TEST_F(FloorTypesSystemTest, UnlockingTheLastTypeHidesTheTag) {
    // Unlock is called directly, with no coins set up first. Opening in index order leaves type 7
    // as the only one locked.
    for (int i = 1; i < 7; ++i) _types->Unlock(Type(i));
    EXPECT_EQ(_types->NextForUnlock(), &Type(7));
    _ui->ClearCalls();
    _types->Unlock(Type(7));
    EXPECT_EQ(_types->NextForUnlock(), nullptr);
    ASSERT_FALSE(_ui->Calls().empty());
    // The HUD must still be called when nothing is left to unlock: the update carries -100 and the
    // HUD's next type becomes null.
    EXPECT_EQ(_ui->Calls().front(), (Keldrin::HudRecord{HudCall::UpdateNextForUnlock, -100, 0.0}));
    EXPECT_EQ(_ui->NextForUnlock(), nullptr);
}

TEST_F(FloorTypesSystemTest, BalanceChangeRefreshesAffordabilityWithoutNewPrices) {
    Type(0).Price = 5.0;   // a price the formula never gives stays as it is
    SetPoints(6.0);
    EXPECT_TRUE(Type(0).CanUpgrade);
    EXPECT_DOUBLE_EQ(Type(0).Price, 5.0);
    EXPECT_DOUBLE_EQ(_ui->Points(), 6.0);
    EXPECT_EQ(_ui->NextForUnlock(), &Type(1));
}

TEST_F(FloorTypesSystemTest, LoadKeepsTheSaveAndClampsThePump) {
    // Builds one saved type; the list below holds four, fewer than the eight types.
    auto entry = [](int tier, int pump, bool open) {
        FloorTypeSettings s;
        s.Tier = tier;
        s.Pump = pump;
        s.IsOpen = open;
        return s;
    };
    // Has to exist before the load so that it catches the messages written during it.
    Engine::LogCapture log;
    _types->Load({entry(2, 12, true), entry(0, 0, true), entry(3, -4, true), entry(1, 0, false)});
    // The pump is limited to 9 at the top. The lowest level depends on the tier: 0 becomes 1 in
    // tier 0, while -4 in tier 3 becomes 0. Types 4 to 7 are not in the save and start new and
    // locked.
    const struct { int tier, pump; bool open; } expected[] = {
        {2, 9, true}, {0, 1, true}, {3, 0, true}, {1, 0, false}, {0, 1, false}, {0, 1, false}, {0, 1, false}, {0, 1, false}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Type(i).Tier, expected[i].tier) << i;
        EXPECT_EQ(Type(i).PumpLevel, expected[i].pump) << i;
        EXPECT_EQ(Type(i).IsOpen, expected[i].open) << i;
    }
    EXPECT_TRUE(log.Contains("floor type 0"));
    EXPECT_TRUE(log.Contains("floor type 1"));
    EXPECT_TRUE(log.Contains("floor type 2"));
    // Entry 3 was valid as saved, so only the three corrected entries are logged.
    EXPECT_FALSE(log.Contains("floor type 3"));
    EXPECT_EQ(_types->NextForUnlock(), &Type(3));
    Refresh();
    EXPECT_TRUE(std::isfinite(Type(1).Price));
    // A short save leaves the rest new, type 0 open.
    _types->Load({});
    // The second load replaces the first completely: type 1, open a moment ago, is locked again.
    EXPECT_TRUE(Type(0).IsOpen);
    EXPECT_EQ(Type(0).PumpLevel, 1);
    EXPECT_FALSE(Type(1).IsOpen);
    EXPECT_EQ(_types->NextForUnlock(), &Type(1));
}

} // namespace
} // namespace KeldrinTest
