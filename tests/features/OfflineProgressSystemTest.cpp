/*
 * Checks what the tower earns while the player is away. The time away becomes a block budget,
 * AddFloors spends it on the current floor and then on the queue, and the sum is either paid at
 * once or offered with a choice of multiples whose coins are paid on landing. The base fixture
 * rebuilds the sequence and the building around a mesh that only counts blocks, so the expected
 * sums can be worked out from the block count. The resume tests add a local time server, whose
 * time is compared with the game clock to decide whether AddFloors runs.
 */
#include "features/OfflineProgressSystem.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "features/GameClock.h"
#include "features/ServerTimeClient.h"
#include "tools/timeserver/TimeServer.h"
#include "tower/FloorLoopFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace KeldrinTest;
using Keldrin::FloorSettings;
using Keldrin::OfflineProgress;
using Keldrin::OfflineProgressSystem;

namespace {

// Blocks placed at once keep only their grid cells here.
class PlacingMesh : public FakeMesh {
public:
    void CreateBlockWithoutFall(BlockInfo& info, bool isNpc) override { (void)info, (void)isNpc; ++Placed; }
    void TranslatePlanes(float offset, bool withStairs) override { (void)offset, (void)withStairs; }
    void DisableFallingBlocks() override {}
    int Placed = 0;
};

FloorSettings Room() { return FloorSettings("room", "p", 0, false, false, 0, 0, false); }

class OfflineProgressTest : public FloorLoopFixture {
protected:
    void SetUp() override {
        FloorLoopFixture::SetUp();
        Engine::Dispatcher::SetMainThread();
        // The sequence and the building need each other, so each gets an accessor that is resolved
        // on use. Between the reset below and the new building, its accessor would dereference a
        // null pointer, so constructing the Sequence must not call it.
        auto mesh = Engine::Lazy<Keldrin::MeshController>([this]() -> Keldrin::MeshController& { return _placing; });
        auto building = Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return *_building; });
        auto sequence = Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; });
        _building.reset();
        _sequence = std::make_unique<Keldrin::Sequence>(*_map, _state, _resources, building,
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return *_bonuses; }), mesh);
        _building = std::make_unique<Keldrin::FloorBuildingSystem>(_state, *_economy, *_ui, mesh, _resources, *_types, _tasks,
            *_tapChallenge, _milestones, *_tournament, *_bonuses, *_doubleMoney, sequence, *_map);
        _placing.SetCamera(&_camera);
        _offline = std::make_unique<OfflineProgressSystem>(*_economy, _state, _gameClock, _serverTime, *_ui, mesh, *_game,
            *_tapChallenge, building, sequence);
        // A tower whose current room has handed out 30 blocks.
        _sequence->DrawHistory({Room(), Room()}, 30);
        // Baselines are read after the history is drawn, and the block counter is cleared, so that
        // tests see only what AddFloors changes.
        _remaining = _sequence->GetCountToEnd();
        _index = _sequence->GetIndex();
        _placing.Placed = 0;
        _levels = _state.LevelsCount.Value;
        Keldrin::Analytics::FirebaseLoaded();
        Keldrin::Analytics::AppMetricaLoaded();
    }
    void TearDown() override {
        _offline.reset();
        _building.reset();
        Keldrin::ServerTimeClient::SetHost({});
        FloorLoopFixture::TearDown();
    }

    // Keeps the queue and its icon strip in step; a bonus floor gets no icon.
    void Queue(std::vector<int32_t> heads) {
        for (int32_t h : heads) {
            _state.Queue().Put(h);
            if (h != Keldrin::TypeFloor::BonusFloor) _ui->AddToFloorsQueue(h, nullptr, false);
        }
    }
    // Settles rewards that are still running before reading the points. The result is the running
    // total and not the change since the last call.
    double Paid() {
        _economy->PayRunningRewards();
        return _state.Points.Value;
    }
    void Choose(OfflineProgress::ClickAction action) { _ui->ChooseOffline(action, {100.0f, 200.0f}); }

    PlacingMesh _placing;
    Keldrin::GameClock _gameClock;
    Keldrin::ServerTimeClient _serverTime;
    std::unique_ptr<OfflineProgressSystem> _offline;
    int _remaining = 0;
    int _index = 0;
    int _levels = 0;
};

TEST(OfflineBudget, SecondsTimesFourTruncatedAndClamped) {
    struct Case {
        float seconds;
        int32_t blocks;
    };
    // Four blocks a second, cut toward zero: 5.3 seconds give 21.2 and so 21, and 0.2 give 0.8 and
    // so 0. The clamp has to come before the conversion, because turning a float outside the range
    // of int32_t into one is undefined.
    for (const Case& c : {Case{10.0f, 40}, Case{5.3f, 21}, Case{0.2f, 0}, Case{-3.0f, 0},
                          Case{536870912.0f, INT_MAX},    // 4 x 2^29 = 2^31
                          Case{536870880.0f, 2147483520}, // the float just below: 2^31 - 128
                          Case{3.0e9f, INT_MAX}}) {
        EXPECT_EQ(OfflineProgressSystem::Budget(c.seconds), c.blocks) << c.seconds;
    }
}

TEST_F(OfflineProgressTest, TenSecondsPlaceFortyBlocksOfTheCurrentFloorAndOfferThem) {
    Queue({1, 0, 2});
    // The budget of 40 has to end inside the current floor; otherwise floors would be taken from
    // the queue and the per-block price could change.
    ASSERT_GT(_remaining, 40);
    const double perBlock = _state.Current->MoneyPerBlock * _state.LevelsMultiplier.Value;
    _offline->AddFloors(10.0f, true);

    EXPECT_EQ(_placing.Placed, 40);
    EXPECT_EQ(_sequence->GetIndex(), _index + 40);
    EXPECT_EQ(_state.Queue().Count(), 3);
    ASSERT_EQ(_ui->OfflineOffers().size(), 1u);
    const auto& offer = _ui->OfflineOffers().front();
    EXPECT_DOUBLE_EQ(offer.Money, 40.0 * perBlock);
    EXPECT_DOUBLE_EQ(offer.Multiplier, 5.0);
    EXPECT_TRUE(_ui->IsDarkerOverUIShown());
    EXPECT_TRUE(_offline->IsGrantWaiting());
    EXPECT_DOUBLE_EQ(_state.Points.Value, 0.0);   // Nothing before the choice
}

TEST_F(OfflineProgressTest, LongAbsenceUsesUpTheQueueAndStopsThere) {
    Queue({1, Keldrin::TypeFloor::OddFloor, 0});
    _state.BonusFloorType->MoneyPerBlock = 0.0;
    _offline->AddFloors(3600.0f * 24.0f, true);

    EXPECT_TRUE(_state.Queue().Empty());
    EXPECT_TRUE(_ui->QueueStrip().empty());
    // Three queued floors were begun, and each adds one level; the floor already under way was
    // counted before.
    EXPECT_EQ(_state.LevelsCount.Value, _levels + 3);
    EXPECT_FALSE(_sequence->HasNext());            // The last floor is finished; the budget's rest is lost
    ASSERT_EQ(_ui->OfflineOffers().size(), 1u);
    EXPECT_GT(_ui->OfflineOffers().front().Money, 0.0);
}

TEST_F(OfflineProgressTest, AQueuedBonusFloorTakesNoIconFromTheStrip) {
    Queue({Keldrin::TypeFloor::BonusFloor, 0});
    _offline->AddFloors(3600.0f * 24.0f, true);
    EXPECT_TRUE(_state.Queue().Empty());
    // Only the ordinary floor had an icon.
    EXPECT_TRUE(_ui->QueueStrip().empty());
    // An empty strip alone would not show a removal too many, so the calls are counted: two
    // floors, one icon.
    int removals = 0;
    for (const auto& call : _ui->Calls()) removals += call.Call == Keldrin::HudCall::RemoveFirstFromTheQueue ? 1 : 0;
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(_state.LevelsCount.Value, _levels + 2);
}

TEST_F(OfflineProgressTest, EmptyQueueFinishesOnlyTheCurrentFloor) {
    const double perBlock = _state.Current->MoneyPerBlock * _state.LevelsMultiplier.Value;
    _offline->AddFloors(3600.0f, true);
    // An hour allows 14400 blocks, but building stops at the end of the floor, and so does the
    // pay.
    EXPECT_EQ(_placing.Placed, _remaining);
    EXPECT_EQ(_state.LevelsCount.Value, _levels);
    ASSERT_EQ(_ui->OfflineOffers().size(), 1u);
    EXPECT_DOUBLE_EQ(_ui->OfflineOffers().front().Money, _remaining * perBlock);
}

TEST_F(OfflineProgressTest, NoCoinsMeansNothingAtAll) {
    for (auto& type : _state.Types) type->MoneyPerBlock = 0.0;
    _state.Current->MoneyPerBlock = 0.0;
    // Without money there is no grant at all, so the resources have to stay as they were too.
    const auto resources = _state.ResourceAmounts;
    _offline->AddFloors(10.0f, true);
    EXPECT_TRUE(_ui->OfflineOffers().empty());
    EXPECT_FALSE(_ui->IsDarkerOverUIShown());
    EXPECT_FALSE(_offline->IsGrantWaiting());
    EXPECT_DOUBLE_EQ(Paid(), 0.0);
    EXPECT_EQ(_state.ResourceAmounts, resources);
}

TEST_F(OfflineProgressTest, WithoutTheOfferThePlainAmountIsPaidAtOnce) {
    const double perBlock = _state.Current->MoneyPerBlock * _state.LevelsMultiplier.Value;
    _offline->AddFloors(10.0f, false);
    EXPECT_TRUE(_ui->OfflineOffers().empty());
    EXPECT_DOUBLE_EQ(Paid(), 40.0 * perBlock);
}

struct ChoiceCase {
    const char* name;
    OfflineProgress::ClickAction action;
    int gems;
    double mult;          // 0: nothing paid, popup stays
    int gemsAfter;
    const char* event;    // "offline_ad_watch" action, none when not sent
};

class ChoiceTable : public OfflineProgressTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTable, EachChoicePaysItsMultipleOnceOnArrival) {
    const ChoiceCase& c = GetParam();
    {
        _game->SetHard(c.gems);
        const double perBlock = _state.Current->MoneyPerBlock * _state.LevelsMultiplier.Value;
        _offline->AddFloors(10.0f, true);
        ASSERT_EQ(_ui->OfflineOffers().size(), 1u);
        EXPECT_DOUBLE_EQ(_ui->OfflineOffers().front().Multiplier, 5.0);   // Shown whatever is chosen
        _ui->HoldCoinFlights(true);
        // A copy, since the choice removes the offer from the list and a reference into it would
        // dangle.
        auto confirmed = _ui->OfflineOffers().front().Confirmed;
        Choose(c.action);
        // Gems are taken at the choice and not on landing; ten are needed, so nine leave the offer
        // open.
        EXPECT_EQ(_game->Hard(), c.gemsAfter);
        auto events = Events("offline_ad_watch");
        if (c.mult == 0.0) {
            EXPECT_EQ(_ui->OfflineOffers().size(), 1u);
            EXPECT_TRUE(_ui->CoinFlights().empty());
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(_offline->IsGrantWaiting());
            return;
        }
        EXPECT_TRUE(_ui->OfflineOffers().empty());
        ASSERT_EQ(_ui->CoinFlights().size(), 1u);
        EXPECT_EQ(_ui->CoinFlights()[0].From, glm::vec2(100.0f, 200.0f));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["parameters"].dump(), std::string(R"({"action":")") + c.event + "\"}");
        EXPECT_DOUBLE_EQ(Paid(), 0.0);               // Paid when the coins arrive
        int collected = 0;
        _offline->GrantCollected.Add([&] { ++collected; });
        _ui->LandCoinFlights();
        EXPECT_DOUBLE_EQ(Paid(), 40.0 * perBlock * c.mult);
        EXPECT_EQ(collected, 1);
        EXPECT_FALSE(_offline->IsGrantWaiting());
        // A later choice or a late video answer of the same grant pays nothing more.
        confirmed(OfflineProgress::ClickAction::Ad, {0.0f, 0.0f});
        confirmed(OfflineProgress::ClickAction::Gems, {0.0f, 0.0f});
        _ui->LandCoinFlights();
        EXPECT_DOUBLE_EQ(Paid(), 40.0 * perBlock * c.mult);
        EXPECT_EQ(_game->Hard(), c.gemsAfter);
        // Landed flights stay in this list, so a size of one means that no second flight was
        // started.
        EXPECT_EQ(_ui->CoinFlights().size(), 1u);
    }
}

// The name of each case becomes part of the test name, which googletest limits to letters, digits
// and underscores. The last case has no event because the test returns before reading it.
INSTANTIATE_TEST_SUITE_P(Choices, ChoiceTable,
    ::testing::Values(ChoiceCase{"plain", OfflineProgress::ClickAction::Nothing, 10, 1.0, 10, "NOTHING"},
                      ChoiceCase{"video", OfflineProgress::ClickAction::Ad, 10, 3.0, 10, "AD"},
                      ChoiceCase{"gems", OfflineProgress::ClickAction::Gems, 10, 5.0, 0, "GEMS"},
                      ChoiceCase{"gemsShort", OfflineProgress::ClickAction::Gems, 9, 0.0, 9, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OfflineProgressTexts, CoinsThenEachPositiveResourceOnASmallerLine) {
    std::string out;
    OfflineProgress::FillAmounts(out, 1500.0, {0.0, 0.0, 0.0}, 1.0);
    EXPECT_EQ(out, "<sprite=\"coin_icon\" index=0> 1.5K");
    // Amounts are multiplied first: 1500 x 5 is 7.5K, 20 x 5 is 100 and 7 x 5 is 35. Zero entries
    // are left out, the sprite number is the position in the list, and the old content of the
    // string is replaced.
    OfflineProgress::FillAmounts(out, 1500.0, {0.0, 20.0, 0.0, 7.0}, 5.0);
    EXPECT_EQ(out, "<sprite=\"coin_icon\" index=0> 7.5K\n<size=70><sprite=1> 100  <sprite=3> 35</size>");
}

// The return from the background, against a loopback time server.
class ResumeTest : public OfflineProgressTest {
protected:
    void SetUp() override {
        OfflineProgressTest::SetUp();
        _server.Start();
        _server.SetTime(Tools::TimeOfDay{2026, 12, 26, 10, 0, 0});
        _now = *Keldrin::ServerTimeClient::ToTicks(2026, 12, 26, 10, 0, 0);
        Keldrin::ServerTimeClient::SetHost(_server.BaseUrl());
    }
    void Resume() {
        // The dispatcher is pumped on this thread until the task completes, and the limit of 30
        // seconds turns a hang into a failure.
        auto task = _offline->ResumeAfterPause();
        ASSERT_TRUE(Engine::Dispatcher::RunUntil([&] { return task.IsCompleted(); }, 30.0));
    }
    Tools::TimeServer _server;
    int64_t _now = 0;
};

TEST_F(ResumeTest, AwayLongerThanFiveSecondsCatchesUpAndBuilds) {
    struct Case {
        const char* name;
        double away;
        bool started;
        bool paysOut;
    };
    for (const Case& c : {Case{"fiveSeconds", 5.0, true, false}, Case{"tenSeconds", 10.0, true, true},
                          Case{"clockStopped", 100.0, false, false}}) {
        SCOPED_TRACE(c.name);
        // Assigned in place, because the system under test holds a reference to this clock.
        _gameClock = Keldrin::GameClock();
        if (c.started) {
            // The start lies two seconds further back, and the tick makes up for them: for ten
            // seconds away the clock starts 12 seconds before _now and then stands 10 seconds
            // before it.
            _gameClock.Start(_now - static_cast<int64_t>((c.away + 2.0) * Keldrin::GameClock::TicksPerSecond));
            _gameClock.Tick(2.0f);
        }
        const int calls = _offline->AddFloorsCalls();
        Resume();
        // Exactly five seconds are not enough. The counter runs on across the cases, so the
        // difference is compared.
        EXPECT_EQ(_offline->AddFloorsCalls() - calls, c.paysOut ? 1 : 0);
        EXPECT_TRUE(_gameClock.IsStarted());
        if (c.paysOut) {
            // After the pay-out the clock stands at server time, so the same absence is not
            // counted again at the next return.
            EXPECT_EQ(_gameClock.Now(), _now);
            EXPECT_FLOAT_EQ(_offline->LastBudget(), static_cast<float>(c.away * 4.0));
        }
        if (!c.started) {
            // A stopped clock gives no earlier time to measure from, so it is only started at the
            // server's time.
            EXPECT_EQ(_gameClock.StartTicks(), _now);
        }
        EXPECT_FALSE(_placing.IsPaused());
        EXPECT_FALSE(_ui->IsLoadingShown());
    }
}

TEST_F(ResumeTest, ARunningTapChallengeIsHiddenBeforeTheCatchUp) {
    _gameClock.Start(_now - 60 * Keldrin::GameClock::TicksPerSecond);
    _state.Mode = Keldrin::GameMode::Tap;
    Resume();
    EXPECT_EQ(_tapChallenge->Hides(), 1);
    EXPECT_EQ(_state.Mode, Keldrin::GameMode::Auto);
}

TEST_F(ResumeTest, APauseItDidNotMakeOutlastsIt) {
    _gameClock.Start(_now - 60 * Keldrin::GameClock::TicksPerSecond);
    _placing.Pause();   // A bonus floor waits for its scene
    // Only a pause that the return set itself may be lifted; this one belongs to another owner.
    Resume();
    EXPECT_TRUE(_placing.IsPaused());
}

TEST_F(ResumeTest, NoAnswerGrantsNothingAndKeepsTheAnchor) {
    // Without a host there is no server time and the absence cannot be measured. The start stays,
    // so that a later return with an answer can still count it.
    Keldrin::ServerTimeClient::SetHost({});
    Engine::LogCapture log;
    const int64_t start = _now - 60 * Keldrin::GameClock::TicksPerSecond;
    _gameClock.Start(start);
    Resume();
    EXPECT_EQ(_offline->AddFloorsCalls(), 0);
    EXPECT_EQ(_gameClock.StartTicks(), start);
    EXPECT_FALSE(_placing.IsPaused());
}

} // namespace
