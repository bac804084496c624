#include "engine/Object.h"
#include "support/CountingAllocator.h"
#include "tower/TowerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace KeldrinTest;
using Keldrin::FloorSettings;
using Keldrin::NextLevelSettings;
using Keldrin::Sequence;

namespace {

bool Has(const BlockInfo& b, int32_t flag) { return BlockOrderMask::Has(b.Mask, flag); }

// Makes a block by hand, outside any generated order. Offset is not set here, so a test that
// depends on the landing row sets it afterwards; for instance Y 1 with Offset 1 means row 2.
BlockInfo Block(Keldrin::MeshBlock* kind, int x, int y, int z, int32_t mask = 0, const char* name = "stone") {
    BlockInfo b(kind, Entry(0, x, y, z), Keldrin::Name::Intern(name), false);
    b.Mask = mask;
    return b;
}

// Each test gets a fresh tower from TowerFixture; the helpers bring it to a known point before the
// part under test.
class SequenceTest : public TowerFixture {
protected:
    Keldrin::MeshBlock* Stone() { return _resources.Blocks().Find("stone"); }

    // A current floor in the generator, the sequence left alone.
    void MakeCurrentFloor() {
        FloorSettings s("room", "p", 0, false, false, 0, 0, false);
        // The camera tests overwrite Cur->WallsCount and the stairs test relies on the place of
        // the room's stairs, so a floor has to be current. The generated order is not passed on:
        // the camera tests give the sequence their own through Update.
        _map->PrepareNextLevel(s);
        _map->GenerateNextLevel();
    }
    // A new tower whose hall order has been released.
    void StartTower() {
        _sequence->PrepareFirstLevel();
        _sequence->StartFirstFloor();
    }
    // Hands out blocks up to and including the first that has the flag; lands each at once.
    BlockInfo BuildUntil(int32_t flag) {
        // The block is landed before its flag is tested, so the caller sees the state after
        // landing. The next floor is swapped in while its predecessor's last block is handed out,
        // so with floors queued the loop runs on into them until the flag turns up.
        while (_sequence->HasNext()) {
            BlockInfo b = _sequence->GetNextWith();
            _sequence->AddToReady(b, nullptr, true);
            if (Has(b, flag)) {
                return b;
            }
        }
        // ADD_FAILURE does not end the test, so the caller goes on with an empty block after the
        // order has run out.
        ADD_FAILURE() << "no block with flag " << flag;
        return {};
    }
};

// Between the two start calls the tower shows its plate, but its order is parked: nothing can be
// handed out and the hall is not yet in the history.
TEST_F(SequenceTest, NewTowerPlacesTheHallPlateAndParksItsOrder) {
    _sequence->PrepareFirstLevel();
    EXPECT_FALSE(_sequence->HasNext());
    EXPECT_TRUE(_sequence->HasParkedFirstFloor());
    EXPECT_TRUE(_sequence->GetFloorsHistory().empty());
    EXPECT_EQ(_map->Height, 6);
    ASSERT_NE(_map->Cur, nullptr);
    EXPECT_EQ(_map->Cur->Settings.LayoutName, "hall");
    // The 100 plate blocks stand in the grid at the base row.
    EXPECT_NE(_sequence->Cubes(9, 1, 9).Block, nullptr);
    // The plate is 10 by 10 cells, from 9 to 18 on both axes, which gives the 100 blocks.
    EXPECT_NE(_sequence->Cubes(18, 1, 18).Block, nullptr);
    EXPECT_EQ(_sequence->Cubes(9, 2, 9).Block, nullptr);
    EXPECT_EQ(_mesh.Redraws, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(_mesh.NpcSetups, 1);
    EXPECT_EQ(_building.BlocksCount, 72 + 2);
    // The ceiling (Y 5) covers rows 1 to 5.
    EXPECT_EQ(_sequence->Inner[1][9] >> 9 & 1, 1);
    EXPECT_EQ(_sequence->Inner[5][18] >> 18 & 1, 1);
    EXPECT_EQ(_sequence->Inner[6][9], 0);
    EXPECT_EQ(_sequence->Inner[1][8], 0);
}

TEST_F(SequenceTest, StartFirstFloorReleasesTheOrderAfterThePlate) {
    StartTower();
    ASSERT_TRUE(_sequence->HasNext());
    // The plate blocks belong to the hall's order, so the index starts behind them: 174 in all,
    // 100 already standing, 74 left to hand out.
    EXPECT_EQ(_sequence->GetIndex(), 100);
    EXPECT_EQ(_sequence->GetCountToEnd(), 74);
    EXPECT_EQ(_sequence->GetSequenceLength(false), 174);
    EXPECT_EQ(_sequence->GetSequenceLength(true), 74);
    ASSERT_EQ(_sequence->GetFloorsHistory().size(), 1u);
    EXPECT_EQ(_sequence->GetFloorsHistory()[0].LayoutName, "hall");
    BlockInfo first = _sequence->GetNextWith();
    EXPECT_TRUE(Has(first, BlockOrderMask::First));
    EXPECT_TRUE(Has(first, BlockOrderMask::FirstOfTheOuterWalls));
    EXPECT_EQ(first.Offset, 1);
}

TEST_F(SequenceTest, SecondStartFirstFloorInTheSameFrameChangesNothing) {
    _sequence->PrepareFirstLevel();
    _sequence->StartFirstFloor();
    _sequence->GetNextWith();
    // The order is no longer parked, so this call must neither rewind the index nor add the hall
    // to the history again. The index stays at 101, the 100 plate blocks plus the one handed out.
    _sequence->StartFirstFloor();
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 1u);
    EXPECT_EQ(_sequence->GetIndex(), 101);
    EXPECT_TRUE(_sequence->HasNext());
}

TEST_F(SequenceTest, NextFloorIsSwappedInAsTheLastBlockIsHandedOut) {
    _building.Queue.push_back(NextLevelSettings("cake", "q"));
    StartTower();
    BlockInfo last = BuildUntil(BlockOrderMask::Last);
    // No pause: the next order is there while the last block still falls.
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetIndex(), 0);
    ASSERT_EQ(_sequence->GetFloorsHistory().size(), 2u);
    EXPECT_EQ(_sequence->GetFloorsHistory()[1].LayoutName, "cake");
    EXPECT_EQ(_map->Cur->Settings.LayoutName, "cake");
    EXPECT_EQ(_building.LastBlocks, 1);
    EXPECT_EQ(last.Level, 0);
    // Offset was 1 and the hall is 5 high, so the new floor is placed from row 6. The same 5 stays
    // queued in LevelsHeights until the grid is lowered by it.
    EXPECT_EQ(_sequence->Offset, 6);
    EXPECT_EQ(_sequence->LevelsHeights, std::vector<int32_t>{5});

    // The hall's ceiling comes first; its last block completes the hall and trims the grid.
    BlockInfo ceiling = _sequence->GetNextWith();
    _sequence->AddToReady(ceiling, nullptr, true);
    EXPECT_EQ(ceiling.Offset, 6);
    EXPECT_EQ(ceiling.Parameters.Y, 0);
    BlockInfo firstOfTheFloor = BuildUntil(BlockOrderMask::FirstOfTheFloor);
    // The block was handed out with the old offset of 6, and after its landing Offset is 1.
    // Lowering therefore comes after the block has been given its offset, and it uses up the
    // queued height.
    EXPECT_EQ(firstOfTheFloor.Offset, 6);
    EXPECT_EQ(_sequence->Offset, 1);
    EXPECT_TRUE(_sequence->LevelsHeights.empty());
    EXPECT_EQ(_mesh.Swaps, (std::vector<std::pair<int32_t, int32_t>>{{5, -1}}));
    EXPECT_EQ(_mesh.Ends, (std::vector<std::pair<int32_t, int32_t>>{{5, -1}}));
    // The landed ceiling moved down with the grid: from row 6 to row 1.
    EXPECT_NE(_sequence->Cubes(ceiling.Parameters.X, 1, ceiling.Parameters.Z).Block, nullptr);
    EXPECT_EQ(_map->Height, 6);
}

// Running out of queued floors is not an error: the sequence stays empty, and each CheckForNext
// looks at the queue again. A call on an empty queue leaves the history as it is.
TEST_F(SequenceTest, WithAnEmptyQueueTheNextFloorWaitsUntilOneIsQueued) {
    StartTower();
    BuildUntil(BlockOrderMask::Last);
    EXPECT_FALSE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 1u);
    _sequence->CheckForNext();
    EXPECT_FALSE(_sequence->HasNext());
    _building.Queue.push_back(NextLevelSettings("room", "p"));
    _sequence->CheckForNext();
    EXPECT_TRUE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 2u);
}

// The history gets the new floor at the swap, but GetLastFloorSettings keeps naming the floor
// below until the new one has handed out a block. GetLastHistoryLevel gives the entry before the
// newest, and null while the hall is alone.
TEST_F(SequenceTest, LastFloorSettingsMovesOnWithTheFirstBlock) {
    _building.Queue.push_back(NextLevelSettings("cake", "p"));
    StartTower();
    EXPECT_EQ(_sequence->GetLastFloorSettings()->LayoutName, "hall");  // Already handing out
    EXPECT_EQ(_sequence->GetLastHistoryLevel(), nullptr);
    BuildUntil(BlockOrderMask::Last);
    EXPECT_EQ(_sequence->GetLastFloorSettings()->LayoutName, "hall");
    EXPECT_EQ(_sequence->GetLastHistoryLevel()->LayoutName, "hall");
    _sequence->GetNextWith();
    EXPECT_EQ(_sequence->GetLastFloorSettings()->LayoutName, "cake");
    // With two entries in the history, asking for 2 is out of range and gives null.
    EXPECT_EQ(_sequence->GetHistoryLevel(2), nullptr);
}

TEST_F(SequenceTest, HistoryGrowsOneEntryPerFloor) {
    for (const char* layout : {"room", "cake", "wide", "tall", "imposter"}) {
        _building.Queue.push_back(NextLevelSettings(layout, "p"));
    }
    StartTower();
    int blocks = BuildAll();
    EXPECT_GT(blocks, 74);
    std::vector<std::string> layouts;
    for (const FloorSettings& s : _sequence->GetFloorsHistory()) {
        layouts.push_back(s.LayoutName);
        EXPECT_FALSE(s.IsRandDelta);
    }
    EXPECT_EQ(layouts, (std::vector<std::string>{"hall", "room", "cake", "wide", "tall", "imposter"}));
    // Every floor added its height to Offset when it was left and the next one took it off again,
    // so the tower ends at the base offset however many floors it has.
    EXPECT_EQ(_sequence->Offset, 1);
    // The hall and the five queued floors each land one last block.
    EXPECT_EQ(_building.LastBlocks, 6);
}

// One column of the grid, at x 5 and z 5, is filled at filledRows before a block with this mask is
// handed out for row 1. fallenRows lists the rows knocked off, in the order the mesh is told.
struct KnockCase {
    int32_t mask;
    std::vector<int> filledRows;
    std::vector<int32_t> fallenRows;
};

class KnockTable : public SequenceTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockTable, HandedOutBlockKnocksOffWhatHoldsItsCells) {
    const KnockCase& c = GetParam();
    for (int row : c.filledRows) {
        _sequence->Cubes(5, row, 5) = Block(Stone(), 5, row, 5);
    }
    // Y 0 with the starting Offset of 1 puts the block in row 1.
    std::vector<BlockInfo> order = {Block(Stone(), 5, 0, 5, c.mask)};
    _sequence->Update(&order);
    _sequence->GetNextWith();
    std::vector<int32_t> fallen;
    for (const auto& f : _mesh.Falls) {
        fallen.push_back(f.y);
        EXPECT_EQ(_sequence->Cubes(5, f.y, 5).Block, nullptr);
    }
    EXPECT_EQ(fallen, c.fallenRows);
}

// A stairs block also clears the two rows above its own, and those go first: with rows 1 to 4
// filled, 2 and 3 fall, then 1, and row 4 stays. Without a flag only row 1 is cleared. Empty cells
// report no fall.
INSTANTIATE_TEST_SUITE_P(Masks, KnockTable,
                         ::testing::Values(KnockCase{BlockOrderMask::Stairs, {1, 2, 3, 4}, {2, 3, 1}},
                                           KnockCase{BlockOrderMask::Stairs, {3}, {3}},
                                           KnockCase{0, {1, 2, 3}, {1}},
                                           KnockCase{BlockOrderMask::FloorOrCeiling, {2}, {}},
                                           KnockCase{0, {}, {}}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(SequenceTest, CameraTurnsOnceRoundWhileTheOuterWallsAreHandedOut) {
    MakeCurrentFloor();
    // The full turn is divided by this count: 360 / 4 gives 90 degrees for each wall block.
    _map->Cur->WallsCount = 4;
    _camera.AutoRotate = true;
    std::vector<BlockInfo> order;
    order.push_back(Block(Stone(), 1, 0, 1));
    order.push_back(Block(Stone(), 1, 0, 2, BlockOrderMask::FirstOfTheOuterWalls));
    for (int i = 0; i < 4; ++i) {
        order.push_back(Block(Stone(), 1, 0, 3 + i));
    }
    _sequence->Update(&order);
    // The first block comes before the outer walls, so the camera still stands at its starting yaw
    // of 45.
    _sequence->GetNextWith();
    EXPECT_FALSE(_camera.IsRotation);
    EXPECT_FLOAT_EQ(_camera.TargetRotationY(), 45.0f);
    std::vector<float> yaws;
    std::vector<bool> rotating;
    for (int i = 0; i < 5; ++i) {
        _sequence->GetNextWith();
        yaws.push_back(_camera.TargetRotationY());
        rotating.push_back(_camera.IsRotation);
    }
    // The flagged block is itself the first of the four walls and makes the first step, from 45 to
    // 135. The fourth reaches 405, which is 45 plus a full turn, and ends the rotation; the fifth
    // block moves nothing more.
    EXPECT_EQ(yaws, (std::vector<float>{135.0f, 225.0f, 315.0f, 405.0f, 405.0f}));
    EXPECT_EQ(rotating, (std::vector<bool>{true, true, true, false, false}));
}

// IsRotation still follows the outer walls, on with the first of the two and off with the second;
// only the yaw is left alone.
TEST_F(SequenceTest, CameraKeepsItsYawWithoutAutoRotate) {
    MakeCurrentFloor();
    _map->Cur->WallsCount = 2;
    std::vector<BlockInfo> order = {Block(Stone(), 1, 0, 2, BlockOrderMask::FirstOfTheOuterWalls), Block(Stone(), 1, 0, 3)};
    _sequence->Update(&order);
    _sequence->GetNextWith();
    EXPECT_TRUE(_camera.IsRotation);
    _sequence->GetNextWith();
    EXPECT_FALSE(_camera.IsRotation);
    EXPECT_FLOAT_EQ(_camera.TargetRotationY(), 45.0f);
}

TEST_F(SequenceTest, LandedCharacterIsNotStoredButItsFlagsAct) {
    StartTower();
    BlockInfo npc = Block(Stone(), 3, 1, 3, BlockOrderMask::FirstOfTheFloor, "npc");
    npc.Offset = 1;
    int setups = _mesh.NpcSetups;
    // The block would land in row 2, Y 1 plus Offset 1. That cell stays empty, yet the flag still
    // sets off the character setup, so a floor may begin with a character.
    EXPECT_FALSE(_sequence->AddToReady(npc, nullptr, false));
    EXPECT_EQ(_sequence->Cubes(3, 2, 3).Block, nullptr);
    EXPECT_EQ(_mesh.NpcSetups, setups + 1);
}

TEST_F(SequenceTest, BlockFromAboveTheGridWindowIsIgnored) {
    StartTower();
    BlockInfo b = Block(Stone(), 3, 1, 3, BlockOrderMask::FirstOfTheFloor | BlockOrderMask::Last);
    // The sequence stands at Offset 1, so a block that carries 2 lies above the current window.
    // The landing is dropped as a whole: neither its cell nor its First or Last flag has any
    // effect.
    b.Offset = 2;
    int setups = _mesh.NpcSetups;
    EXPECT_FALSE(_sequence->AddToReady(b, nullptr, true));
    EXPECT_EQ(_sequence->Cubes(3, 3, 3).Block, nullptr);
    EXPECT_EQ(_mesh.NpcSetups, setups);
    EXPECT_EQ(_building.LastBlocks, 0);
    EXPECT_TRUE(_mesh.Swaps.empty());
}

TEST_F(SequenceTest, BonusObjectsGoToTheirSceneWithTheLastOne) {
    Engine::SceneManager::Reset();
    Engine::GameObject& a = Engine::GameObject::Create("a");
    Engine::GameObject& b = Engine::GameObject::Create("b");
    Engine::GameObject& c = Engine::GameObject::Create("c");
    StartTower();
    BlockInfo part = Block(Stone(), 3, 1, 3, BlockOrderMask::Bonus, "portal");
    BlockInfo last = Block(Stone(), 4, 1, 3, BlockOrderMask::Bonus | BlockOrderMask::Last, "portal");
    BlockInfo plain = Block(Stone(), 5, 1, 3, 0);
    // Without the Bonus flag the object is not gathered, and the result is false; the bonus blocks
    // below return true. This object is missing from the list checked further down.
    EXPECT_FALSE(_sequence->AddToReady(plain, &c, false));
    EXPECT_TRUE(_sequence->AddToReady(part, &a, false));
    EXPECT_TRUE(_bonuses.Multi.empty());
    // The Last flag closes the list: both gathered objects are passed on in landing order, with
    // the closing one named separately.
    EXPECT_TRUE(_sequence->AddToReady(last, &b, false));
    ASSERT_EQ(_bonuses.Multi.size(), 1u);
    EXPECT_EQ(_bonuses.Multi[0].first, (std::vector<Engine::GameObject*>{&a, &b}));
    EXPECT_EQ(_bonuses.Multi[0].second, &b);
    // The scene emptied the list: a lone last object goes to the single-object scene.
    EXPECT_TRUE(_sequence->AddToReady(last, &c, false));
    ASSERT_EQ(_bonuses.Single.size(), 1u);
    EXPECT_EQ(_bonuses.Single[0], std::make_pair(&c, std::string("portal")));
    Engine::SceneManager::Reset();
}

TEST_F(SequenceTest, TrimLowersTheGridAndInner) {
    StartTower();
    // Sets by hand what a swapped floor of height 5 leaves behind: a raised offset and one height
    // waiting to be taken off.
    _sequence->Offset = 6;
    _sequence->LevelsHeights = {5};
    _sequence->Cubes(3, 6, 3) = Block(Stone(), 3, 0, 3);
    _sequence->Cubes(3, 12, 3) = Block(Stone(), 3, 0, 3);  // Above what moves: left alone
    _sequence->Inner[6][3] = 1 << 3;
    _sequence->Inner[49][3] = 1 << 4;
    _sequence->Trim(false, true, 7);
    EXPECT_EQ(_sequence->Offset, 1);
    EXPECT_NE(_sequence->Cubes(3, 1, 3).Block, nullptr);
    EXPECT_EQ(_sequence->Cubes(3, 6, 3).Block, nullptr);
    EXPECT_NE(_sequence->Cubes(3, 12, 3).Block, nullptr);
    EXPECT_EQ(_sequence->Inner[1][3], 1 << 3);
    // Inner moves down over its full height, so row 49 goes to 44 and the freed top row is
    // cleared. Cubes differs: its row 12 lay outside the moved part and keeps its block.
    EXPECT_EQ(_sequence->Inner[44][3], 1 << 4);
    EXPECT_EQ(_sequence->Inner[49][3], 0);
    EXPECT_EQ(_mesh.Swaps, (std::vector<std::pair<int32_t, int32_t>>{{5, 7}}));
    EXPECT_EQ(_mesh.Ends, (std::vector<std::pair<int32_t, int32_t>>{{5, 7}}));
}

// With no height queued the mesh is still told to swap and end, with height 0, while the grid and
// Offset stay where they are.
TEST_F(SequenceTest, TrimWithoutHeightsLowersNothingAndReportsZero) {
    StartTower();
    _sequence->Cubes(3, 1, 3) = Block(Stone(), 3, 0, 3);
    _sequence->Trim(false, true, 2);
    EXPECT_EQ(_sequence->Offset, 1);
    EXPECT_NE(_sequence->Cubes(3, 1, 3).Block, nullptr);
    EXPECT_EQ(_mesh.Swaps, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
    EXPECT_EQ(_mesh.Ends, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
}

TEST_F(SequenceTest, TrimWithStairsRebuildsTheStairsMeshOnceTheGridIsHighEnough) {
    _building.Queue.push_back(NextLevelSettings("room", "p"));
    StartTower();
    BuildUntil(BlockOrderMask::Last);
    ASSERT_EQ(_sequence->Offset, 6);
    // The room was swapped in when the hall's last block was handed out, so Cur is already the
    // floor whose stairs the mesh is built for.
    const Keldrin::FloorType& cur = *_map->Cur;
    BuildUntil(BlockOrderMask::FirstOfTheFloor);
    ASSERT_EQ(_mesh.StairsMeshes.size(), 1u);
    // The area reaches 2 cells before the stairs and 5 beyond them, kept within 0 and 30. The
    // upper row is 5, one less than the Offset of 6, so the mesh is made from the grid before it
    // is lowered.
    EXPECT_EQ(_mesh.StairsMeshes[0], (std::vector<int32_t>{std::max(0, cur.StairsOrigin.x - 2), std::min(30, cur.StairsOrigin.x + cur.StairsX + 5), 1, 5,
                                                           std::max(0, cur.StairsOrigin.y - 2), std::min(30, cur.StairsOrigin.y + cur.StairsZ + 5)}));
}

// Rows run from 1 to Offset - 1. Offset 3 gives 1 to 2 and is the lowest that yields a mesh; at
// Offset 2 both ends would be 1, and nothing is built.
TEST_F(SequenceTest, StairsMeshNeedsTwoRowsUnderTheFloor) {
    // The room's stairs stand on (10, 10) and (11, 10): the mesh spans x 8-15 and z 8-14.
    struct Case {
        int32_t offset;
        std::vector<std::vector<int32_t>> meshes;
    };
    const Case cases[] = {
        {1, {}},
        {2, {}},
        {3, {{8, 16, 1, 2, 8, 15}}},
        {7, {{8, 16, 1, 6, 8, 15}}},
    };
    MakeCurrentFloor();
    for (const Case& c : cases) {
        _mesh.StairsMeshes.clear();
        _sequence->Offset = c.offset;
        _sequence->Trim(true, false, 0);
        EXPECT_EQ(_mesh.StairsMeshes, c.meshes) << c.offset;
    }
}

// Clearing puts index, Offset, Cubes and Inner back to their starting state. The floor list
// survives, so the tower's record is not lost with its grid.
TEST_F(SequenceTest, ClearEmptiesTheGridAndOrderButKeepsTheHistory) {
    StartTower();
    _sequence->Clear();
    EXPECT_FALSE(_sequence->HasNext());
    EXPECT_EQ(_sequence->GetIndex(), 0);
    EXPECT_EQ(_sequence->Offset, 1);
    EXPECT_EQ(_sequence->Cubes(9, 1, 9).Block, nullptr);
    EXPECT_EQ(_sequence->Inner[1][9], 0);
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 1u);
}

TEST_F(SequenceTest, EmptySequenceRefusesToHandOut) {
    try {
        _sequence->GetNext();
        // FAIL leaves the test by returning, not by throwing, so the handler below sees only the
        // exception from GetNext.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence is empty");
    }
}

// script holds the values the random source gives back, and ranges the bounds the code must ask
// for, in the same order. The remaining fields are the settings that should come out of them.
struct RecipeCase {
    const char* layout;
    std::vector<double> script;
    std::vector<std::pair<double, double>> ranges;
    int deg;
    bool flipX, flipZ, fixed;
};

class RecipeTable : public SequenceTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(RecipeTable, LiveFloorsTurnByUpToHalfATurn) {
    const RecipeCase& c = GetParam();
    StartTower();
    // The hall is built out with nothing queued before the script is installed, so the scripted
    // values go to the new floor and not to the hall.
    BuildUntil(BlockOrderMask::Last);
    auto script = std::make_shared<Engine::ScriptedRandom>(5);
    for (double v : c.script) {
        script->Push(v);
    }
    Engine::Random::SetSource(script);
    _building.Queue.push_back(NextLevelSettings(c.layout, "p"));
    _sequence->CheckForNext();
    // Preparing the floor may draw more numbers after the recipe; only the leading draws are
    // compared.
    ASSERT_GE(script->Draws().size(), c.ranges.size());
    for (size_t i = 0; i < c.ranges.size(); ++i) {
        EXPECT_EQ(script->Draws()[i].min, c.ranges[i].first) << i;
        EXPECT_EQ(script->Draws()[i].max, c.ranges[i].second) << i;
    }
    const FloorSettings& s = _sequence->GetFloorsHistory().back();
    EXPECT_EQ(s.LayoutName, c.layout);
    EXPECT_EQ(s.Deg, c.deg);
    EXPECT_EQ(s.FlipX, c.flipX);
    EXPECT_EQ(s.FlipZ, c.flipZ);
    EXPECT_EQ(s.IsFixedRotation, c.fixed);
    EXPECT_FALSE(s.IsRandDelta);
}

// The first draw times 90 is the turn, so 2 gives 180, and as the upper bound 3 is exclusive, 270
// cannot come up. A flip draw of 0 means flipped. The imposter layout keeps its flips off whatever
// is drawn, and a fourth draw from 1 to 2 replaces the turn: 2 gives 180 although the first draw
// was 1.
INSTANTIATE_TEST_SUITE_P(Layouts, RecipeTable,
                         ::testing::Values(RecipeCase{"cake", {2, 0, 1}, {{0, 3}, {0, 2}, {0, 2}}, 180, true, false, false},
                                           RecipeCase{"cake", {0, 1, 0}, {{0, 3}, {0, 2}, {0, 2}}, 0, false, true, false},
                                           RecipeCase{"imposter", {1, 0, 0, 2}, {{0, 3}, {0, 2}, {0, 2}, {1, 3}}, 180, false, false, true},
                                           RecipeCase{"imposter", {2, 1, 1, 1}, {{0, 3}, {0, 2}, {0, 2}, {1, 3}}, 90, false, false, true}),
                         [](const auto& param) { return std::string(param.param.layout) + std::to_string(param.index); });

TEST_F(SequenceTest, BoughtFloorsAddTenRandomRecipes) {
    _sequence->AddToHistory();
    EXPECT_EQ(_sequence->GetFloorsHistory().size(), 10u);
}

// The history and flag positions of a seeded tower of 50 floors after the hall.
std::vector<std::string> SeededRun(Keldrin::ResourcesController& resources, uint64_t seed) {
    // Seeding comes before the queue is filled, because the layouts and palettes are drawn from
    // the same source as the floors themselves.
    Engine::Random::InitState(seed);
    Keldrin::TowerState state;
    FakeBuilding building;
    FakeMesh mesh;
    FakeBonuses bonuses;
    std::unique_ptr<Sequence> sequence;
    // Generator and sequence need each other. The lazy handle captures the still empty pointer by
    // reference, so the generator can be built first, as long as it does not use the handle before
    // the assignment below.
    Keldrin::MapGenerator map(resources, Engine::Lazy<Sequence>([&]() -> Sequence& { return *sequence; }));
    map.SetBlocks(resources.Blocks());
    sequence = std::make_unique<Sequence>(map, state, resources, Engine::Lazy<Keldrin::FloorBuildingSystem>([&]() -> Keldrin::FloorBuildingSystem& { return building; }),
                                          Engine::Lazy<Keldrin::BonusesSystem>([&]() -> Keldrin::BonusesSystem& { return bonuses; }),
                                          Engine::Lazy<Keldrin::MeshController>([&]() -> Keldrin::MeshController& { return mesh; }));
    const auto& groups = resources.AllLayouts();
    for (int i = 0; i < 50; ++i) {
        const std::string& group = groups.Order[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(groups.Order.size())))];
        const std::vector<std::string>& names = *groups.Types.Find(group);
        building.Queue.push_back(NextLevelSettings(names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))],
                                                   resources.GetRandomPaletteForTier(0)));
    }
    sequence->PrepareFirstLevel();
    sequence->StartFirstFloor();
    std::vector<std::string> out;
    int handed = 0;
    while (sequence->HasNext()) {
        BlockInfo b = sequence->GetNextWith();
        sequence->AddToReady(b, nullptr, true);
        if (BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheFloor) || BlockOrderMask::Has(b.Mask, BlockOrderMask::Last)) {
            // Each entry holds the number of blocks handed out before this one, its flags and its
            // cell, so a single extra, missing or moved block changes the result.
            out.push_back(std::to_string(handed) + " " + std::to_string(b.Mask) + " " + std::to_string(b.Parameters.X) + "," +
                          std::to_string(b.Parameters.Z));
        }
        ++handed;
    }
    for (const FloorSettings& s : sequence->GetFloorsHistory()) {
        out.push_back(s.ToString());
    }
    EXPECT_EQ(sequence->GetFloorsHistory().size(), 51u);
    return out;
}

// Each run gets its own resources controller, so nothing that one run leaves in it can influence
// the next. The run with another seed shows that the equality does not come from a constant
// result.
TEST_F(SequenceTest, SeededTowerOfFiftyFloorsIsReproducible) {
    Keldrin::ResourcesController first;
    first.Construct({});
    first.Create();
    std::vector<std::string> a = SeededRun(first, 1234);
    Keldrin::ResourcesController second;
    second.Construct({});
    second.Create();
    std::vector<std::string> b = SeededRun(second, 1234);
    EXPECT_EQ(a, b);
    // The hall counts among the 51 last blocks and the 51 history entries, but it has no
    // FirstOfTheFloor block, so there are 50 starts and 152 entries in all.
    EXPECT_EQ(a.size(), 51u + 51u + 50u);  // Floor starts, ends and the history
    Keldrin::ResourcesController third;
    third.Construct({});
    third.Create();
    EXPECT_NE(SeededRun(third, 99), a);
}

TEST_F(SequenceTest, PreparingAFloorAndItsOrderAllocatesNothingAfterWarmUp) {
    const std::vector<NextLevelSettings> floors = {{"room", "p"}, {"wide", "q"}, {"tall", "p"}, {"cake", "q"}, {"imposter", "p"}, {"bonus_chest", "p"}};
    // Warm-up: every layout and palette once through the live path, twice over.
    for (int round = 0; round < 2; ++round) {
        for (const NextLevelSettings& f : floors) {
            _building.Queue.push_back(f);
        }
    }
    StartTower();
    BuildAll();
    // The hall plus two rounds of six floors. A lower count would mean that some layout was never
    // warmed up.
    ASSERT_EQ(_sequence->GetFloorsHistory().size(), 13u);

    for (const NextLevelSettings& f : floors) {
        // The settings own strings, so they are made before the counter starts and do not count.
        FloorSettings s(f.Layout, f.Palette, 90, true, false, 0, 0, true);
        AllocationCounter counter;
        _map->PrepareNextLevel(s);
        // The order comes back by reference to the vector, so taking it here makes no copy that
        // would be counted.
        std::vector<BlockInfo>& order = _map->GenerateNextLevel();
        EXPECT_EQ(counter.Count(), 0) << f.Layout;
        EXPECT_FALSE(order.empty());
    }
}

TEST_F(SequenceTest, ContainerMakesTheGeneratorAndSequenceWithLazyHandles) {
    Engine::Scope scope;
    scope.Build([&](Engine::ContainerBuilder& b) {
        b.RegisterInstance<Keldrin::ResourcesController>(_resources);
        b.RegisterInstance<Keldrin::TowerState>(_state);
        b.RegisterInstance<Keldrin::FloorBuildingSystem>(_building);
        b.RegisterInstance<Keldrin::BonusesSystem>(_bonuses);
        b.RegisterInstance<Keldrin::MeshController>(_mesh);
        b.RegisterLazy<Keldrin::FloorBuildingSystem>();
        b.RegisterLazy<Keldrin::BonusesSystem>();
        b.RegisterLazy<Keldrin::MeshController>();
        // The generator takes the sequence as a lazy handle while the sequence takes the generator
        // itself. Without this registration the container could not resolve the two around their
        // cycle.
        b.RegisterLazy<Sequence>();
        b.Register<Keldrin::MapGenerator>();
        b.Register<Sequence>();
    });
    Keldrin::MapGenerator& map = scope.GetResolver().Resolve<Keldrin::MapGenerator>();
    Sequence& sequence = scope.GetResolver().Resolve<Sequence>();
    // The container only builds the generator; its blocks have to be set before the first floor is
    // prepared.
    map.SetBlocks(_resources.Blocks());
    _building.Queue.push_back(NextLevelSettings("room", "p"));
    sequence.PrepareFirstLevel();
    sequence.StartFirstFloor();
    while (sequence.HasNext()) {
        sequence.AddToReady(sequence.GetNextWith(), nullptr, true);
    }
    EXPECT_EQ(sequence.GetFloorsHistory().size(), 2u);
    EXPECT_EQ(_building.LastBlocks, 2);
}

} // namespace
