#include "engine/Log.h"
#include "engine/ObjectHandle.h"
#include "tower/FloorLoopFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace KeldrinTest;
using Keldrin::FloorSettings;

namespace {

// The tower controller's side of the redraw, recorded: placed blocks, scenery moves, settling.
class RedrawMesh : public FakeMesh {
public:
    struct Placed {
        BlockInfo info;
        bool isNpc;
        int32_t height;   // The generator's grid height at the time
        int floor;        // The test's floor counter at the time
        int levels;       // Floors counted at the time
    };
    void CreateBlockWithoutFall(BlockInfo& info, bool isNpc) override {
        // What the controller fills in: the block's own object and its vertical mirror.
        if (Object) {
            info.Mesh = Engine::ObjectHandle::Of(*Object);
        }
        info.YUp = true;
        Placed.push_back({info, isNpc, Map ? Map->Height : -1, Floor, State ? State->LevelsCount.Value : -1});
    }
    void TranslatePlanes(float offset, bool withStairs) override { Planes.emplace_back(offset, withStairs); }
    void DisableFallingBlocks() override { ++Settled; }

    std::vector<Placed> Placed;
    std::vector<std::pair<float, bool>> Planes;
    int Settled = 0;
    Keldrin::MapGenerator* Map = nullptr;
    Keldrin::TowerState* State = nullptr;
    Engine::GameObject* Object = nullptr;
    int Floor = 0;
};

FloorSettings Room() { return FloorSettings("room", "p", 0, false, false, 0, 0, false); }
std::vector<FloorSettings> Rooms(int n) { return std::vector<FloorSettings>(static_cast<size_t>(n), Room()); }

// The floor loop with the sequence and the floor life cycle talking to the recording controller.
class RedrawTest : public FloorLoopFixture {
protected:
    void SetUp() override {
        FloorLoopFixture::SetUp();
        auto mesh = Engine::Lazy<Keldrin::MeshController>([this]() -> Keldrin::MeshController& { return _redraw; });
        auto building = Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return *_building; });
        auto sequence = Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *_sequence; });
        _building.reset();
        _sequence = std::make_unique<Keldrin::Sequence>(*_map, _state, _resources, building,
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return *_bonuses; }), mesh);
        _building = std::make_unique<Keldrin::FloorBuildingSystem>(_state, *_economy, *_ui, mesh, _resources, *_types, _tasks,
            *_tapChallenge, _milestones, *_tournament, *_bonuses, *_doubleMoney, sequence, *_map);
        _redraw.SetCamera(&_camera);
        _redraw.Map = _map.get();
        _redraw.State = &_state;
        _redraw.Object = &Engine::GameObject::Create("block object");
        Keldrin::Analytics::FirebaseLoaded();
        Keldrin::Analytics::AppMetricaLoaded();
    }
    void TearDown() override {
        _building.reset();
        FloorLoopFixture::TearDown();
    }

    int Length() { return _sequence->GetSequenceLength(false); }
    // Old floors bake one by one (their own height, the floor count when drawn); the second-to-last
    // trims with no height queued as its first own block lands; the last floor's first own block, after
    // the hundred ceiling blocks of the floor below, bakes the second-to-last.
    std::vector<std::pair<int32_t, int32_t>> ExpectedSwaps(int n, bool pastCeiling) const {
        std::vector<std::pair<int32_t, int32_t>> swaps;
        const int s = std::max(n - 42, 0);
        for (int i = s; i < n - 2; ++i) {
            if (i == s && s > 0) {
                continue;   // The lowest drawn floor only serves as the floor below
            }
            swaps.emplace_back(5, i + 1);
        }
        if (n >= 2) {
            swaps.emplace_back(0, n - 2);
        }
        if (n == 1) {
            swaps.emplace_back(0, 0);
        } else if (pastCeiling) {
            swaps.emplace_back(5, n - 1);
        }
        return swaps;
    }
    std::vector<int> FinishedLevels() {
        std::vector<int> levels;
        for (const auto& e : Events("floor_was_built")) {
            levels.push_back(e["parameters"]["level"].get<int>());
        }
        return levels;
    }

    RedrawMesh _redraw;
};

struct HistoryCase {
    int floors;
    int lastFloorCount;
    int counted;        // Floors counted once the redraw is done
    size_t planes;      // Scenery moves for floors below the window
};

class HistoryTable : public RedrawTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTable, CountsBakesAndPlacesTheTopOfTheTower) {
    const HistoryCase& c = GetParam();
    {
        _sequence->DrawHistory(Rooms(c.floors), c.lastFloorCount);
        EXPECT_EQ(_state.LevelsCount.Value, c.counted);
        EXPECT_EQ(_sequence->GetFloorsHistory().size(), static_cast<size_t>(c.floors));
        EXPECT_EQ(_sequence->GetIndex(), c.lastFloorCount);
        EXPECT_TRUE(_sequence->HasNext());
        EXPECT_EQ(_map->Height, 6);
        ASSERT_EQ(_redraw.Planes.size(), c.planes);
        if (c.planes) {
            EXPECT_FLOAT_EQ(_redraw.Planes[0].first, 3.65f);
            EXPECT_TRUE(_redraw.Planes[0].second);
        }
        EXPECT_EQ(_redraw.Swaps, ExpectedSwaps(c.floors, c.lastFloorCount > 100));
        // Only the last two floors get objects: the whole second-to-last, the handed-out blocks of the last.
        int ofLast = 0, ofSecondToLast = 0, ofOlder = 0;
        for (const auto& p : _redraw.Placed) {
            (p.levels == c.counted ? ofLast : p.levels == c.counted - 1 ? ofSecondToLast : ofOlder) += 1;
        }
        // Entries the merge of a ceiling with the plate above emptied are handed out without an object.
        EXPECT_LE(ofLast, c.lastFloorCount);
        EXPECT_GE(ofLast, c.lastFloorCount * 9 / 10);
        EXPECT_EQ(ofOlder, 0);
        EXPECT_EQ(ofSecondToLast > 100, c.floors > 1);
        if (c.floors == 1) {
            EXPECT_EQ(_redraw.Placed.front().height, 5);
        }
        // The progress ring shows the floor under construction.
        EXPECT_EQ(_building->BlocksCount(), Length());
        EXPECT_EQ(_building->FalledBlocks(), c.lastFloorCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, HistoryTable,
                         ::testing::Values(HistoryCase{1, 30, 1, 0}, HistoryCase{2, 30, 2, 0}, HistoryCase{2, 150, 2, 0},
                                           HistoryCase{42, 150, 42, 0}, HistoryCase{43, 30, 43, 1}));

class UnstartedTable : public RedrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnstartedTable, UnstartedFloorIsNotCountedAndPlacesNothing) {
    const int n = GetParam();
    {
        _sequence->DrawHistory(Rooms(n), 0);
        EXPECT_EQ(_state.LevelsCount.Value, n - 1);
        EXPECT_EQ(_sequence->GetIndex(), 0);
        EXPECT_TRUE(_sequence->HasNext());
        // Of the last floor nothing: for two floors, exactly the second-to-last's order.
        const int lastFloorBlocks = static_cast<int>(_redraw.Placed.size());
        if (n == 1) {
            EXPECT_EQ(lastFloorBlocks, 0);
            EXPECT_EQ(_map->Height, 6);
        } else {
            EXPECT_GT(lastFloorBlocks, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, UnstartedTable, ::testing::Values(1, 2));

TEST_F(RedrawTest, CurrentFloorHoldsTheFirstBlocksOfItsOrderAsTheControllerFilledThem) {
    _sequence->DrawHistory(Rooms(2), 30);
    const size_t first = _redraw.Placed.size() - 30;
    std::vector<BlockInfo> placed;
    for (size_t i = first; i < _redraw.Placed.size(); ++i) {
        placed.push_back(_redraw.Placed[i].info);
    }
    // The order goes on with block 31: hand out the rest and it must not repeat a placed cell.
    std::set<std::tuple<int, int, int>> cells;
    for (const BlockInfo& b : placed) {
        if (b.Block->Type == Keldrin::BlockModelType::Npc) {
            continue;
        }
        const int row = b.Parameters.Y + b.Offset;
        cells.insert({b.Parameters.X, row - (b.Offset - _sequence->Offset), b.Parameters.Z});
    }
    for (const BlockInfo& b : placed) {
        if (b.Block->Type == Keldrin::BlockModelType::Npc) {
            continue;
        }
        // The grid was lowered once, by the floor below, when the first block of the floor was placed.
        const int row = b.Parameters.Y + _sequence->Offset;
        const BlockInfo& cell = _sequence->Cubes(b.Parameters.X, row, b.Parameters.Z);
        ASSERT_NE(cell.Block, nullptr) << b.Parameters.X << "," << row << "," << b.Parameters.Z;
        EXPECT_EQ(cell.Name, b.Name);
        EXPECT_TRUE(cell.YUp);
        EXPECT_EQ(cell.Mesh.Get(), _redraw.Object);
    }
    EXPECT_EQ(_sequence->GetIndex(), 30);
    BlockInfo next = _sequence->GetNext();
    const int row = next.Parameters.Y + next.Offset;
    EXPECT_EQ(_sequence->Cubes(next.Parameters.X, row, next.Parameters.Z).Block, nullptr);
}

TEST_F(RedrawTest, RestoredFloorPastItsLastBlockPreparesTheNextFromTheQueue) {
    _state.Queue().Put(1);
    _sequence->DrawHistory(Rooms(2), 9999);
    EXPECT_EQ(_state.LevelsCount.Value, 2);
    ASSERT_EQ(_sequence->GetFloorsHistory().size(), 3u);
    EXPECT_EQ(_sequence->GetFloorsHistory()[2].LayoutName, "wide");
    EXPECT_EQ(_sequence->GetIndex(), 0);
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_map->Cur->Settings.LayoutName, "wide");
}

TEST_F(RedrawTest, RestoredFinishedFloorWithNothingQueuedWaits) {
    _sequence->DrawHistory(Rooms(2), 9999);
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 2u);
    EXPECT_FALSE(_sequence->HasNext());
    // Queuing a floor later starts it.
    _state.Queue().Put(0);
    _sequence->CheckForNext();
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 3u);
}

struct UnknownCase {
    const char* name;
    int badIndex;       // Of four floors
    int lastFloorCount;
    bool queued;
};

class UnknownLayoutTable : public RedrawTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownLayoutTable, LoggedSkippedAndKeptInTheHistory) {
    const UnknownCase& c = GetParam();
    {
        std::vector<FloorSettings> history = Rooms(4);
        history[static_cast<size_t>(c.badIndex)].LayoutName = "demolished";
        if (c.queued) {
            _state.Queue().Put(1);
        }
        std::vector<std::string> errors;
        auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
        ASSERT_NO_THROW(_sequence->DrawHistory(history, c.lastFloorCount));
        Engine::Log::RemoveSink(sink);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Saved floor " + std::to_string(c.badIndex)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("\"demolished\""), std::string::npos);
        EXPECT_NE(errors[0].find("\"p\""), std::string::npos);
        EXPECT_EQ(_state.LevelsCount.Value, 4);
        // The saved floors come back unchanged, the bad one included.
        const auto& saved = _sequence->GetFloorsHistory();
        ASSERT_GE(saved.size(), 4u);
        EXPECT_EQ(saved[static_cast<size_t>(c.badIndex)].LayoutName, "demolished");
        EXPECT_EQ(saved[static_cast<size_t>(c.badIndex)].PaletteName, "p");
        if (c.badIndex == 3) {
            EXPECT_EQ(saved.size(), c.queued ? 5u : 4u);
            EXPECT_EQ(_sequence->HasNext(), c.queued);
            if (c.queued) {
                EXPECT_EQ(_map->Cur->Settings.LayoutName, "wide");
                // Started on top of the finished floor below: one height queued for the trim.
                EXPECT_EQ(_sequence->LevelsHeights, (std::vector<int32_t>{5}));
            }
        } else {
            EXPECT_EQ(saved.size(), 4u);
            EXPECT_TRUE(_sequence->HasNext());
            EXPECT_EQ(_sequence->GetIndex(), 30);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, UnknownLayoutTable,
                         ::testing::Values(UnknownCase{"old", 0, 30, false}, UnknownCase{"secondToLast", 2, 30, false},
                                           UnknownCase{"current", 3, 30, true}, UnknownCase{"currentNothingQueued", 3, 30, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A prepared floor never waits for a current floor that isn't there.
TEST_F(RedrawTest, PreparedFloorStartsWithoutAFloorBelow) {
    std::vector<FloorSettings> history = {Room()};
    history[0].PaletteName = "faded";
    _state.Queue().Put(0);
    _sequence->DrawHistory(history, 12);
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 2u);
    EXPECT_EQ(_sequence->Offset, 1);
    EXPECT_TRUE(_sequence->LevelsHeights.empty());
    // Nothing left parked: the next queued floor is prepared in its turn.
    _state.Queue().Put(0);
    int handedOut = 0;
    while (_sequence->HasNext() && handedOut < 2000) {
        BlockInfo b = _sequence->GetNextWith();
        ++handedOut;
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::First)) {
            _building->FirstBlockOfTheFloor();   // Takes the floor off the queue, as block creation does
        }
        if (_sequence->GetFloorsHistory().size() == 3u) {
            break;
        }
    }
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 3u);
}

class DrawCountTest : public RedrawTest {
protected:
    // A tower whose current room has handed out k blocks.
    void StartAt(int k) {
        _sequence->DrawHistory(Rooms(2), k);
        _redraw.Placed.clear();
        _remaining = Length() - k;
    }
    void Run(int count, int nextLevels, int floors) {
        _floors = floors;
        _sequence->DrawCount(
            count, nextLevels,
            [this]() -> std::optional<FloorSettings> {
                ++_asked;
                if (_floors == 0) return std::nullopt;
                --_floors;
                ++_redraw.Floor;
                return Room();
            },
            [this](int32_t n) { _reports.push_back(n); }, [this] { ++_npcs; });
    }
    int Sum() const {
        int s = 0;
        for (int n : _reports) s += n;
        return s;
    }
    int NpcObjects() const {
        int n = 0;
        for (const auto& p : _redraw.Placed) n += p.info.Block->Type == Keldrin::BlockModelType::Npc ? 1 : 0;
        return n;
    }

    int _remaining = 0;
    int _floors = 0;
    int _asked = 0;
    int _npcs = 0;
    std::vector<int32_t> _reports;
};

TEST_F(DrawCountTest, BudgetInsideTheFloor) {
    StartAt(30);
    Run(10, 5, 3);
    EXPECT_EQ(_reports, (std::vector<int32_t>{10}));
    EXPECT_EQ(_sequence->GetIndex(), 40);
    EXPECT_EQ(_asked, 0);
    EXPECT_EQ(_redraw.Placed.size(), 10u);
    EXPECT_EQ(_building->FalledBlocks(), 40);
}

TEST_F(DrawCountTest, CrossingFloorsReportsEachFloorAsItIsLeft) {
    StartAt(30);
    const int first = _remaining;
    Run(first + 50, 5, 3);
    EXPECT_EQ(_reports, (std::vector<int32_t>{first, 50}));
    EXPECT_EQ(Sum(), first + 50);
    EXPECT_EQ(_sequence->GetIndex(), 50);
    EXPECT_EQ(_asked, 1);
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 3u);
    // Every block got its object; each character its share.
    EXPECT_EQ(_redraw.Placed.size(), static_cast<size_t>(first + 50));
    EXPECT_EQ(_npcs, NpcObjects());
}

TEST_F(DrawCountTest, GetNextRunningDryStopsAfterTheLastFloor) {
    StartAt(0);
    const int first = _remaining;
    Run(100000, 5, 1);
    const int second = Length();
    EXPECT_EQ(_reports, (std::vector<int32_t>{first, second}));
    EXPECT_EQ(_asked, 2);
    EXPECT_EQ(_sequence->GetIndex(), second);
    // Each room has one character.
    EXPECT_EQ(_npcs, 2);
    EXPECT_EQ(FinishedLevels().size(), 2u);
}

struct NothingCase {
    const char* name;
    int count;
    bool order;
};

class NothingTable : public DrawCountTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingTable, NothingForNoBudgetOrNoOrder) {
    const NothingCase& c = GetParam();
    {
        if (c.order) {
            StartAt(30);
        }
        const int index = _sequence->GetIndex();
        const size_t history = _sequence->GetFloorsHistory().size();
        const int levels = _state.LevelsCount;
        Run(c.count, 5, 3);
        EXPECT_TRUE(_reports.empty());
        EXPECT_EQ(_asked, 0);
        EXPECT_EQ(_npcs, 0);
        EXPECT_TRUE(_redraw.Placed.empty());
        EXPECT_EQ(_sequence->GetIndex(), index);
        EXPECT_EQ(_sequence->GetFloorsHistory().size(), history);
        EXPECT_EQ(_state.LevelsCount.Value, levels);
    }
}

INSTANTIATE_TEST_SUITE_P(Budgets, NothingTable,
                         ::testing::Values(NothingCase{"zero", 0, true}, NothingCase{"negative", -5, true},
                                           NothingCase{"noOrder", 100, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Over many floors only the last ones get objects, characters only the last: with 8 floors to come and
// a budget for all of them, floor k expects (8 - k) x 1200 blocks after it, fewer than its own blocks
// plus 1200 only from floor 7 on, and fewer than its own blocks only on floor 8.
TEST_F(DrawCountTest, LongFastForwardMakesObjectsOnlyForTheLastFloors) {
    StartAt(0);
    const int floors = 8;
    Run(100000, floors, floors);
    EXPECT_EQ(_asked, floors + 1);
    EXPECT_EQ(_reports.size(), static_cast<size_t>(floors + 1));
    EXPECT_EQ(_npcs, floors + 1);   // One character a room
    std::set<int> withObjects;
    for (const auto& p : _redraw.Placed) {
        withObjects.insert(p.floor);
        EXPECT_EQ(p.isNpc, p.floor == floors) << "floor " << p.floor;
    }
    EXPECT_EQ(withObjects, (std::set<int>{7, 8}));
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), static_cast<size_t>(2 + floors));
    EXPECT_FALSE(_sequence->HasNext());
}

class AddFloorsTest : public RedrawTest {};

struct PackCase {
    int atFloors, bought;
    size_t planes;
    std::vector<std::pair<int32_t, int32_t>> swaps;   // (height, level) of each bake
};

class PackTable : public AddFloorsTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PackTable, PacksBeyondTheWindowAreCountedTheRestDrawn) {
    const PackCase& c = GetParam();
    {
        _sequence->DrawHistory(Rooms(c.atFloors), 30);
        _redraw.Planes.clear();
        _redraw.Swaps.clear();
        const size_t before = FinishedLevels().size();
        _building->AddFloors(c.bought);
        EXPECT_EQ(_state.LevelsCount.Value, c.atFloors + c.bought);
        EXPECT_EQ(_sequence->GetFloorsHistory().size(), static_cast<size_t>(c.atFloors + c.bought));
        ASSERT_EQ(_redraw.Planes.size(), c.planes);
        if (c.planes) {
            EXPECT_FLOAT_EQ(_redraw.Planes[0].first, 2 * 3.65f);
        }
        EXPECT_EQ(_redraw.Settled, 1);
        // The floor under construction is reported finished, then every bought floor.
        std::vector<int> finished = FinishedLevels();
        ASSERT_GE(finished.size(), before + 1);
        EXPECT_EQ(finished[before], c.atFloors);
        EXPECT_FALSE(_redraw.IsPaused());
        EXPECT_EQ(_building->FalledBlocks(), 1000);
        // The two floors held in the grid bake first, then every drawn floor but the last as it is
        // drawn; the last one's first own block trims with nothing queued. Nothing is queued after.
        EXPECT_EQ(_redraw.Swaps, c.swaps);
        EXPECT_FALSE(_sequence->HasNext());
    }
}

// At 100 floors 3 are drawn and 2 only counted (floors 101 and 102); at 10 both are drawn.
INSTANTIATE_TEST_SUITE_P(Packs, PackTable,
                         ::testing::Values(PackCase{100, 5, 1, {{5, 99}, {5, 100}, {5, 103}, {5, 104}, {0, 104}}},
                                           PackCase{10, 2, 0, {{5, 7}, {5, 8}, {5, 11}, {0, 11}}}));

struct BoughtCase {
    const char* name;
    std::vector<int32_t> queue;
    bool type0Open, type1Open;
    double resource0;
    int type;
    double resource0After;
};

class BoughtTable : public AddFloorsTest, public ::testing::WithParamInterface<BoughtCase> {};

TEST_P(BoughtTable, QueueFirstThenTheBestAffordableType) {
    const BoughtCase& c = GetParam();
    {
        for (int32_t e : c.queue) _state.Queue().Put(e);
        Type(0).IsOpen = c.type0Open;
        Type(1).IsOpen = c.type1Open;
        _state.ResourceAmounts[0] = c.resource0;
        const double points = _state.Points;
        std::vector<double> before;
        for (const auto& amount : _state.ResourceAmounts) before.push_back(amount.Value);
        FloorSettings s = _building->GetRandomNextFloorAndAddMoneyAndResources();
        // The floor's type yields its profit in its own resource.
        for (size_t r = 1; r < before.size(); ++r) {
            const double profit = static_cast<int>(r) == c.type ? Type(c.type).Profit : 0.0;
            const double paid = 0.0;
            EXPECT_DOUBLE_EQ(_state.ResourceAmounts[r].Value, before[r] + profit + paid) << "resource " << r;
        }
        EXPECT_TRUE(_state.Queue().Empty());
        if (c.type == 1) {
            // Paid at the type's present price in resource 0.
            ASSERT_EQ(Type(1).Costs.count(0), 1u);
            EXPECT_LT(Type(1).Costs.at(0), 0.0);
            EXPECT_DOUBLE_EQ(_state.ResourceAmounts[0].Value, c.resource0 + Type(1).Costs.at(0));
        } else {
            EXPECT_DOUBLE_EQ(_state.ResourceAmounts[0].Value, c.resource0After);
        }
        EXPECT_DOUBLE_EQ(_state.Points.Value, points + Type(c.type).MoneyPerFloor() * _state.LevelsMultiplier);
        EXPECT_TRUE(s.IsRandDelta);
        EXPECT_EQ(s.DeltaX, 0);
    }
}

// Type 0 yields 10 of resource 0 a floor and costs nothing; type 1 costs some of resource 0.
INSTANTIATE_TEST_SUITE_P(Types, BoughtTable,
                         ::testing::Values(BoughtCase{"queuedTypeMarkersDropped", {-1, -2, 2}, true, false, 0.0, 2, 0.0},
                                           BoughtCase{"highestAffordablePaid", {}, true, true, 1000.0, 1, 0.0},
                                           BoughtCase{"unaffordableGivesType0", {}, true, true, 1.0, 0, 11.0},
                                           BoughtCase{"nothingOpenGivesType0Unpaid", {}, false, true, 1.0, 0, 11.0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AddFloorsTest, BoughtFloorsMayTurnThreeQuarters) {
    std::set<int32_t> turns;
    for (int i = 0; i < 64; ++i) {
        turns.insert(_building->GetRandomNextFloorAndAddMoneyAndResources().Deg);
    }
    EXPECT_EQ(turns, (std::set<int32_t>{0, 90, 180, 270}));
}

} // namespace
