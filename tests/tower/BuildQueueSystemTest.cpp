/*
 * Checks how the row of quick-build slots is filled and what a click or a hold on it does to the
 * queue, the resources and the points. A test sets the type flags and amounts by hand, calls the
 * queue system, then reads the result from the shared state, from the recording UI and from the
 * logged events. Flags and amounts have to be in place before the row is updated, because the row
 * is worked out from them. The last test repeats the frequent calls and requires that they
 * allocate no memory.
 */
#include "tower/BuildQueueSystem.h"

#include "support/CountingAllocator.h"
#include "tower/FloorLoopFixture.h"

namespace KeldrinTest {
namespace {

using Keldrin::AddToQueueSource;
using Keldrin::TypeFloor;

// Helpers that put the floor types and resources into a known state and turn the row into plain
// numbers.
class BuildQueueSystemTest : public FloorLoopFixture {
protected:
    // Opens types 0 to open - 1; the flags are set as given, nothing recomputed.
    void Open(int open, std::initializer_list<int> notBuildable = {}) {
        // All eight types are written, closed ones included, so nothing carries over from an
        // earlier case.
        for (int i = 0; i < 8; ++i) {
            Type(i).IsOpen = i < open;
            Type(i).CanBuild = i < open;
        }
        for (int i : notBuildable) Type(i).CanBuild = false;
    }
    // Reads the row as type indices, with 99 for an empty slot. The odd floor shows up as -2.
    std::vector<int> Slots() const {
        std::vector<int> out;
        for (TypeFloor* t : _queue->LastFastBuild()) out.push_back(t ? t->Index : 99);
        return out;
    }
    void SetResources(double r0, double r1) {
        _state.ResourceAmounts[0] = r0;
        _state.ResourceAmounts[1] = r1;
    }
};

TEST_F(BuildQueueSystemTest, SlotsByBuildabilityLockAndCoins) {
    // A locked type gets a slot once the points reach half its price. Type 3 costs about 79169, so
    // half + 1 shows it and 30000 does not.
    const double half = std::pow(10.0, Type(3).PriceExponentL()) / 2.0;   // 39584.6
    const struct {
        int open;
        std::vector<int> notBuildable;
        double points;
        bool odd;
        std::vector<int> slots;   // 99: empty
    } cases[] = {
        {3, {}, half + 1.0, false, {2, 1, 0, 3, 99}},
        {3, {}, 30000.0, false, {2, 1, 0, 99, 99}},
        {3, {1}, half + 1.0, false, {2, 0, 3, 1, 99}},
        {3, {1}, 30000.0, false, {2, 0, 1, 99, 99}},
        {3, {}, half + 1.0, true, {-2, 2, 1, 0, 3}},
        {8, {6, 2}, 0.0, false, {7, 5, 4, 3, 1}},
        {1, {0}, 0.0, false, {0, 99, 99, 99, 99}},
    };
    // Order of the five slots: the odd floor, buildable types from the highest down, the next
    // locked type, then open types that cannot be built. With 3 open, 1 not buildable and enough
    // points this gives 2, 0, 3, 1, empty. With 8 open and 6 and 2 not buildable, the buildable 7,
    // 5, 4, 3, 1 fill the row and 0 drops out.
    for (const auto& c : cases) {
        Open(c.open);
        // Open takes an initializer list, which a vector cannot become, so the flags are cleared
        // here.
        for (int i : c.notBuildable) Type(i).CanBuild = false;
        _state.Points = c.points;
        _bonuses->SetOddShown(c.odd);
        _queue->UpdateFastBuildButtons();
        EXPECT_EQ(Slots(), c.slots) << c.open << " " << c.points << " " << c.odd;
        EXPECT_EQ(_ui->FastBuildSlots(), _queue->LastFastBuild());
    }
}

TEST_F(BuildQueueSystemTest, AnUnchangedRowIsNotRedrawn) {
    Open(2);
    _queue->UpdateFastBuildButtons();
    const int drawn = _ui->FastBuildChanges();
    _queue->UpdateFastBuildButtons();
    EXPECT_EQ(_ui->FastBuildChanges(), drawn);
    Type(1).CanBuild = false;   // same slots, same order: 1 moves behind 0
    _queue->UpdateFastBuildButtons();
    EXPECT_EQ(_ui->FastBuildChanges(), drawn + 1);
    // Accepting the odd floor refreshes the row through the event.
    _bonuses->SetOddShown(true);
    _bonuses->OddFloorQueued.Raise();
    EXPECT_EQ(_ui->FastBuildChanges(), drawn + 2);
    EXPECT_EQ(Slots().front(), -2);
}

TEST_F(BuildQueueSystemTest, QueueingPaysTheCostsAndAFullQueuePaysNothing) {
    _types->Unlock(Type(1));
    SetResources(200.0, 0.0);
    Type(1).UpdateCanBuild();
    // Drops what unlocking recorded, so the checks below see only the clicks.
    _ui->ClearCalls();
    for (int i = 0; i < 5; ++i) {
        _queue->Click(Type(1), nullptr, AddToQueueSource::Fast);
    }
    EXPECT_EQ(_state.Queue().ToArray(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    // Each floor costs 20 of resource 0, so five take 200 down to 100. That would still pay for a
    // sixth, so the next click is refused for the full queue alone.
    EXPECT_DOUBLE_EQ(_state.ResourceAmounts[0], 100.0);
    EXPECT_EQ(_ui->QueueStrip(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(_ui->Resources()[0], 100.0);
    _queue->Click(Type(1), nullptr, AddToQueueSource::BuildMenu);
    EXPECT_EQ(_ui->FullQueueNotices(), 1);
    EXPECT_EQ(_state.Queue().Count(), 5);
    EXPECT_DOUBLE_EQ(_state.ResourceAmounts[0], 100.0);
    auto events = Events("add_to_queue");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["parameters"]["floor_type"], 1);
    EXPECT_EQ(events[0]["parameters"]["source"], "FAST");
    EXPECT_EQ(std::count(_tasks.Updates.begin(), _tasks.Updates.end(), Keldrin::TaskType::Resources), 5);
    EXPECT_TRUE(_queue->HasTwoOrMore());
}

TEST_F(BuildQueueSystemTest, TheFirstLackingResourceIsShown) {
    _types->Unlock(Type(1));
    _types->Unlock(Type(2));
    // Type 2 needs 30 of resource 0 and 10 of resource 1. In the first case both are short and
    // resource 0 is reported; in the second 40 covers the 30 and resource 1 is reported.
    const struct { double r0, r1; int lacking; double have, need; } cases[] = {
        {5.0, 0.0, 0, 5.0, 30.0},
        {40.0, 3.0, 1, 3.0, 10.0},
    };
    for (const auto& c : cases) {
        SetResources(c.r0, c.r1);
        _queue->Click(Type(2), nullptr, AddToQueueSource::Fast);
        EXPECT_EQ(_ui->LackingResource(), c.lacking);
        EXPECT_DOUBLE_EQ(_ui->LackingHave(), c.have);
        EXPECT_DOUBLE_EQ(_ui->LackingNeed(), c.need);
        EXPECT_TRUE(_state.Queue().Empty());
        // A refused click takes nothing, not even the resource that would have sufficed.
        EXPECT_DOUBLE_EQ(_state.ResourceAmounts[0], c.r0);
        EXPECT_DOUBLE_EQ(_state.ResourceAmounts[1], c.r1);
    }
}

TEST_F(BuildQueueSystemTest, ALockedTypeIsUnlockedAndTheOddFloorOpensItsOffer) {
    _state.Points = 2000.0;
    // Clicking a locked type spends points to open it and queues nothing; building it takes
    // another click.
    _queue->Click(Type(1), nullptr, AddToQueueSource::Fast);
    EXPECT_TRUE(Type(1).IsOpen);
    EXPECT_TRUE(_state.Queue().Empty());
    EXPECT_NEAR(_state.Points, 2000.0 - std::pow(10.0, Type(1).PriceExponentL()), 1e-6);
    _queue->Click(*_state.OddFloorType(), nullptr, AddToQueueSource::Fast);
    EXPECT_EQ(_bonuses->OddPopups(), 1);
    EXPECT_TRUE(_state.Queue().Empty());
}

TEST_F(BuildQueueSystemTest, QueueingTheFirstFloorOfANewTowerStartsIt) {
    _mesh.Pause();
    // Leaves the first floor parked until something is queued. The click then releases it and ends
    // the pause, while the queued entry stays in the queue.
    _sequence->PrepareFirstLevel();
    ASSERT_TRUE(_sequence->HasParkedFirstFloor());
    _queue->Click(Type(0), nullptr, AddToQueueSource::Fast);
    EXPECT_FALSE(_sequence->HasParkedFirstFloor());
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_FALSE(_mesh.IsPaused());
    EXPECT_EQ(_state.Queue().ToArray(), std::vector<int32_t>{0});
    EXPECT_FALSE(_queue->HasTwoOrMore());
}

TEST_F(BuildQueueSystemTest, HoldingWithNothingToBuild) {
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetSource(scripted);
    // Nothing affordable: no hint.
    Open(2, {0, 1});
    _queue->UpdateFastBuildButtons();
    _queue->HoldWithNothingToBuild();
    EXPECT_EQ(_ui->Hints(), 0);
    // Slots 1, 0 buildable and the locked 2 affordable: the second of the three collected.
    Open(2);
    Type(2).CanUpgrade = true;
    _state.Points = 1e9;
    _queue->UpdateFastBuildButtons();
    ASSERT_EQ(Slots(), (std::vector<int>{1, 0, 2, 99, 99}));
    // The scripted draw picks index 1 of the collected 1, 0, 2, which is type 0. The hint reports
    // its slot, also 1, and not the type.
    scripted->Push(1);
    _queue->HoldWithNothingToBuild();
    EXPECT_EQ(_ui->Hints(), 1);
    EXPECT_EQ(_ui->HintSlot(), 1);
    EXPECT_TRUE(_state.Queue().Empty());
    // The hold manager queues slot 1 when the odd floor holds slot 0.
    _holdManager->IsEnabled = true;
    _bonuses->SetOddShown(true);
    // Enough for type 1, which costs 20. With the odd floor in front the row reads -2, 1, 0, so
    // slot 1 holds type 1.
    SetResources(100.0, 0.0);
    _queue->HoldWithNothingToBuild();
    EXPECT_EQ(_state.Queue().ToArray(), std::vector<int32_t>{1});
    EXPECT_EQ(_bonuses->OddPopups(), 0);
    EXPECT_EQ(Events("add_to_queue").back()["parameters"]["source"], "HOLD_MANAGER");
    // With floors queued it does nothing.
    _queue->HoldWithNothingToBuild();
    EXPECT_EQ(_state.Queue().Count(), 1);
    EXPECT_EQ(_ui->Hints(), 1);
}

TEST_F(BuildQueueSystemTest, SlotsLandingsAndResourcesAllocateNothingAfterWarmUp) {
    // Recording grows lists of its own, which would be counted as allocations.
    _ui->RecordCalls(false);
    _types->Unlock(Type(1));
    _types->Unlock(Type(2));
    _state.Current = _state.Types[2];
    // The 52 blocks added below, 2 in warm-up and 50 counted, stay under this 100.
    _building->SetBlocksCount(100);
    for (int warm = 0; warm < 2; ++warm) {
        _queue->UpdateFastBuildButtons();
        _building->AddBlock();
        _building->ResourceFlew(0, 1.0);
        _ui->UpdateResources(_state.ResourceAmounts);
    }
    _tasks.Updates.reserve(_tasks.Updates.size() + 100);   // the recording stand-in's own list
    // Created after the warm-up and the reserve, so that growth of reused buffers stays out of the
    // count.
    AllocationCounter counter;
    for (int i = 0; i < 50; ++i) {
        Type(1).CanBuild = i % 2 == 0;   // the row changes every time
        _queue->UpdateFastBuildButtons();
        _building->AddBlock();
        _building->ResourceFlew(i % 8, 2.5);
    }
    EXPECT_EQ(counter.Count(), 0);
}

} // namespace
} // namespace KeldrinTest
