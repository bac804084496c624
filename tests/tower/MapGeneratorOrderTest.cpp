/*
 * Checks the order in which a tower floor's blocks are handed out for building, and the mask flags
 * that mark its turning points. Tests make floors from layouts built in code, then inspect the
 * list that GenerateNextLevel or RegenerateSequence returns. With no floor below, the list runs
 * plate, stairs, outer walls, inner walls, doors, furniture, bonus objects; with one below, that
 * floor's ceiling comes first and can absorb plate blocks. The list is one shared buffer, so a
 * reference from an earlier build shows the contents of the latest one.
 */
#include "tower/TowerFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeldrinTest;
using Keldrin::FloorSettings;
using Keldrin::FloorType;
using Keldrin::MapGenerator;

namespace {

bool Has(const BlockInfo& b, int32_t flag) { return BlockOrderMask::Has(b.Mask, flag); }

// Positions of the blocks of an order that carry a flag.
std::vector<size_t> With(const std::vector<BlockInfo>& order, int32_t flag) {
    // Positions come out in ascending order, so comparing the result with a one-element vector
    // proves both where the flag sits and that no other block carries it.
    std::vector<size_t> at;
    for (size_t i = 0; i < order.size(); ++i) {
        if (Has(order[i], flag)) {
            at.push_back(i);
        }
    }
    return at;
}

class MapGeneratorOrderTest : public TowerFixture {
protected:
    // Create leaves the new floor in ForNext; Cur stays the floor below until GenerateNextLevel is
    // called. The settings are local here, so a shift that Create writes into them is lost to the
    // caller.
    FloorType& Make(const Floor& floor, const char* layout, int dx = 0, int dz = 0) {
        FloorSettings s(layout, "p", 0, false, false, dx, dz, false);
        return _map->Create(floor, s);
    }
    // Makes the floor and its order on top of the current one.
    std::vector<BlockInfo>& Build(const Floor& floor, const char* layout, int dx = 0, int dz = 0) {
        Make(floor, layout, dx, dz);
        return _map->GenerateNextLevel();
    }
};

struct FirstFlagCase {
    const char* layout;
    bool firstOfTheFloor;
};

class FirstFlagTable : public MapGeneratorOrderTest, public ::testing::WithParamInterface<FirstFlagCase> {};

TEST_P(FirstFlagTable, OrderWithoutAFloorBelow) {
    Floor floor = Room(6, 6, 6, true);
    floor.Layout.Bonus.push_back(Entry(Cage, 2, 1, 2));
    std::vector<BlockInfo>& order = Build(floor, GetParam().layout);
    // Plate, stairs, outer walls, furniture, bonus object.
    ASSERT_EQ(order.size(), 36u + 10u + 40u + 2u + 1u);
    EXPECT_TRUE(Has(order.front(), BlockOrderMask::First));
    EXPECT_EQ(Has(order.front(), BlockOrderMask::FirstOfTheFloor), GetParam().firstOfTheFloor);
    EXPECT_EQ(With(order, BlockOrderMask::First), std::vector<size_t>{0});
    // The indices follow from the group sizes: the plate fills 0 to 35 and the ten stairs 36 to
    // 45, so the outer walls begin at 36 + 10 = 46. The 40 walls are the 20 edge cells of a 6 by 6
    // square, two layers high.
    EXPECT_EQ(With(order, BlockOrderMask::LastOfTheFloor), std::vector<size_t>{35});
    EXPECT_EQ(With(order, BlockOrderMask::FirstOfTheOuterWalls), std::vector<size_t>{46});
    EXPECT_EQ(With(order, BlockOrderMask::Last), std::vector<size_t>{order.size() - 1});
    EXPECT_EQ(With(order, BlockOrderMask::Stairs).size(), 10u);
    EXPECT_EQ(With(order, BlockOrderMask::Stairs).front(), 36u);
    EXPECT_TRUE(Has(order.back(), BlockOrderMask::Bonus));
    for (size_t i = 0; i < 36; ++i) {
        EXPECT_TRUE(Has(order[i], BlockOrderMask::FloorOrCeiling)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FirstFlagTable, ::testing::Values(FirstFlagCase{"room", true}, FirstFlagCase{"hall", false}),
                         [](const auto& param) { return std::string(param.param.layout); });

// A 3 x 2 "cake" floor, 4 layers high, with its shift and its snake drawn from a script. Worked out
// by hand: the shift (-3, 2) puts the layout's cell (0, 0) on (10, 15); corner 3 with lines of
// constant z gives the snake (12,16) (11,16) (10,16) (10,15) (11,15) (12,15).
TEST_F(MapGeneratorOrderTest, SmallFloorIsBuiltInTheOrderOfItsRules) {
    auto script = std::make_shared<Engine::ScriptedRandom>();
    // The draws are consumed in this order: shift in x, shift in z, the snake's corner, then the
    // direction of its lines. Another order would move the floor or turn the path that the
    // expected steps follow.
    script->Push({-3, 2, 3, 1});
    Engine::Random::SetSource(script);
    // Only the cell the stairs land on lies under a ceiling below.
    _sequence->Inner[static_cast<size_t>(_sequence->Offset)][15] = 1 << 12;
    Floor floor;
    floor.Size = {3, 4, 2};
    // The list order differs from the expected build order, so a generator that merely copied the
    // lists would fail. Cell (1, 1) is absent, which leaves a gap in the plate at (11, 16).
    floor.Layout.Floor = {Entry(Stone, 2, 0, 1), Entry(Stone, 0, 0, 0), Entry(Stone, 1, 0, 0), Entry(Stone, 2, 0, 0), Entry(Stone, 0, 0, 1)};
    floor.Layout.Stairs = {Entry(Stone, 2, -2, 0), Entry(Stone, 0, 0, 1), Entry(Stone, 0, -1, 1)};
    floor.Layout.OuterWalls = {Entry(Glass, 0, 1, 0), Entry(Glass, 0, 2, 0), Entry(Glass, 1, 1, 0), Entry(Glass, 2, 1, 1), Entry(Glass, 2, 1, 0)};
    floor.Layout.InnerWalls = {Entry(Stone, 1, 1, 1)};
    floor.Layout.Doors = {Entry(Stone, 0, 1, 0)};
    floor.Layout.Furniture = {Entry(Chair, 1, 2, 0), Entry(Chair, 1, 1, 0), Entry(Chair, 2, 1, 1)};
    floor.Layout.Bonus = {Entry(Cage, 0, 1, 1), Entry(Cage, 2, 1, 0)};
    FloorSettings s("cake", "p", 0, false, false, 0, 0, true);
    _map->Create(floor, s);
    std::vector<BlockInfo>& order = _map->GenerateNextLevel();

    // The shift is drawn before the snake.
    std::vector<std::pair<double, double>> ranges;
    for (const auto& d : script->Draws()) {
        ranges.push_back({d.min, d.max});
    }
    EXPECT_EQ(ranges, (std::vector<std::pair<double, double>>{{-5, 5}, {-5, 5}, {0, 4}, {0, 2}}));

    const int32_t Plate = BlockOrderMask::FloorOrCeiling;
    struct Step {
        int x, y, z;
        int32_t mask;
    };
    const Step expected[] = {
        // Floor plate: the snake backwards; (11, 16) has no plate block.
        {12, 0, 15, Plate | BlockOrderMask::First | BlockOrderMask::FirstOfTheFloor},
        {11, 0, 15, Plate},
        {10, 0, 15, Plate},
        {10, 0, 16, Plate},
        {12, 0, 16, Plate | BlockOrderMask::LastOfTheFloor},
        // Stairs by x, then z, then key height.
        {10, -1, 16, BlockOrderMask::Stairs},
        {10, 0, 16, BlockOrderMask::Stairs},
        {12, -2, 15, BlockOrderMask::Stairs},
        // Outer walls along the walk from (12, 16), the wall nearest to (12, 17); layers upward.
        {12, 1, 16, BlockOrderMask::FirstOfTheOuterWalls},
        {12, 1, 15, 0},
        {11, 1, 15, 0},
        {10, 1, 15, 0},
        {10, 2, 15, 0},
        // Inner walls, doors, then furniture along the snake.
        {11, 1, 16, 0},
        {10, 1, 15, 0},
        {12, 1, 16, 0},
        {11, 1, 15, 0},
        {11, 2, 15, 0},
        // Bonus objects in list order.
        {10, 1, 16, BlockOrderMask::Bonus},
        {12, 1, 15, BlockOrderMask::Bonus | BlockOrderMask::Last},
    };
    ASSERT_EQ(order.size(), std::size(expected));
    for (size_t i = 0; i < order.size(); ++i) {
        const BlockType& p = order[i].Parameters;
        EXPECT_EQ(glm::ivec3(p.X, p.Y, p.Z), glm::ivec3(expected[i].x, expected[i].y, expected[i].z)) << i;
        EXPECT_EQ(order[i].Mask, expected[i].mask) << i;
    }
    // The settings went in with zero shifts; Create writes the drawn ones back into the caller's
    // object.
    EXPECT_EQ(s.DeltaX, -3);
    EXPECT_EQ(s.DeltaZ, 2);
}

TEST_F(MapGeneratorOrderTest, PlateGrowsFromTheMiddleAndStairsColumnsBottomUp) {
    Floor floor = Room(4, 6, 4, true);
    std::vector<BlockInfo>& order = Build(floor, "room");
    const FloorType& f = *_map->Cur;
    for (size_t i = 0; i < 16; ++i) {
        // The plate follows the spiral from its last cell to its first. A spiral cell packs its
        // place as x * 100 + z, so (12, 13) is 1213.
        int32_t cell = f.Spiral[f.Spiral.size() - 1 - i];
        EXPECT_EQ(order[i].Parameters.X * 100 + order[i].Parameters.Z, cell) << i;
    }
    // Stairs: x 13 then 14, each column from key height 1 upward.
    for (size_t i = 0; i < 10; ++i) {
        // The ten stairs start right after the 16 plate blocks. Index 0 gives x 13 and y -4, index
        // 4 gives y 0, and index 5 starts the second column at x 14 and y -4 again.
        const BlockInfo& b = order[16 + i];
        EXPECT_EQ(b.Parameters.X, i < 5 ? 13 : 14);
        EXPECT_EQ(b.Parameters.Y, static_cast<int>(i % 5) - 4);
    }
}

TEST_F(MapGeneratorOrderTest, OuterWallsFollowTheWalkAndLayersGoUp) {
    Floor floor = Room(4, 6, 4, false);
    std::vector<BlockInfo>& order = Build(floor, "room");
    const FloorType& f = *_map->Cur;
    // Without stairs the outer walls start right after the 4 by 4 plate. The running index
    // advances once per layer, so both layers of a cell must come before the next cell of the
    // walk.
    size_t at = 16;
    for (int32_t cell : f.OuterWallsSpiral) {
        for (int y = 1; y <= 2; ++y, ++at) {
            ASSERT_LT(at, order.size());
            EXPECT_EQ(order[at].Parameters.X * 100 + order[at].Parameters.Z, cell);
            EXPECT_EQ(order[at].Parameters.Y, y);
        }
    }
    EXPECT_TRUE(Has(order[16], BlockOrderMask::FirstOfTheOuterWalls));
}

TEST_F(MapGeneratorOrderTest, CeilingBelowStartsTheOrder) {
    Build(Room(6, 6, 6, false), "room");
    std::vector<BlockInfo>& order = Build(Room(4, 6, 4, false), "room");
    // The lower ceiling's 36 cells come first; 16 of them take the new plate's blocks.
    EXPECT_EQ(With(order, BlockOrderMask::FirstOfTheFloor), std::vector<size_t>{35});
    EXPECT_EQ(With(order, BlockOrderMask::LastOfTheFloor), std::vector<size_t>{35});  // Every plate cell merged
    EXPECT_TRUE(Has(order.front(), BlockOrderMask::First));
    EXPECT_FALSE(Has(order.front(), BlockOrderMask::FirstOfTheFloor));
    for (size_t i = 0; i < 36; ++i) {
        // The ceiling blocks are listed as row 0 of the new floor with its offset 5, so they share
        // a row with the new plate.
        EXPECT_EQ(order[i].Parameters.Y, 0) << i;
        EXPECT_EQ(order[i].Offset, 5) << i;
    }
    EXPECT_EQ(_map->Cur->Floor.Count(), 0);
}

TEST_F(MapGeneratorOrderTest, NewPlateBlockOnTheCeilingIsBuiltOnceInTheNewKind) {
    Build(Room(6, 6, 6, false), "room");
    Floor upper = Room(6, 6, 6, false);
    for (BlockType& b : upper.Layout.Floor) {
        b.Id = Glass;
    }
    upper.Layout.Floor.push_back(Entry(Stone, 0, 0, 0));  // Replaces the glass at its cell
    std::vector<BlockInfo>& order = Build(upper, "room");
    size_t plate = 0;
    for (const BlockInfo& b : order) {
        if (Has(b, BlockOrderMask::FloorOrCeiling)) {
            ++plate;
            EXPECT_EQ(b.Parameters.Y, 0);
        }
    }
    EXPECT_EQ(plate, 36u);
    EXPECT_EQ(order[0].Name, "stone");  // The corner cell (11, 11) comes first
    EXPECT_EQ(order[1].Name, "glass");
    // After GenerateNextLevel the new floor is Cur and the floor below has moved to ForNext, so
    // this reads the lower floor's ceiling, which took on the new kinds.
    EXPECT_EQ(_map->ForNext->Ceiling.Get(11, 11).Name, "stone");
    EXPECT_EQ(_map->ForNext->Ceiling.Get(12, 12).Name, "glass");
    EXPECT_EQ(_map->ForNext->Ceiling.Get(12, 12).Parameters.Y, 5);  // Keeps the ceiling's height
}

TEST_F(MapGeneratorOrderTest, WallIndexKeepsTheCeilingBlockAndLeavesThePlate) {
    Build(Room(6, 6, 6, false), "room");
    Floor upper = Room(6, 6, 6, false);
    upper.Layout.Floor[0].Id = Glass;
    // A plate block whose id is listed in Walls does not replace the ceiling block's kind, yet it
    // still leaves the plate, so the ceiling's stone is what gets built there.
    upper.Walls = {Glass};
    std::vector<BlockInfo>& order = Build(upper, "room");
    EXPECT_EQ(_map->ForNext->Ceiling.Get(11, 11).Name, "stone");
    EXPECT_EQ(_map->Cur->Floor.Count(), 0);
    EXPECT_EQ(With(order, BlockOrderMask::LastOfTheFloor), std::vector<size_t>{35});
}

TEST_F(MapGeneratorOrderTest, CeilingOpensOverTheNewStairs) {
    Build(Room(6, 6, 6, false), "room");
    Floor upper = Room(6, 6, 6, true);
    // No plate over the stairs cells (1, 1) and (2, 1): the ceiling below opens there.
    std::erase_if(upper.Layout.Floor, [](const BlockType& b) { return b.Z == 1 && (b.X == 1 || b.X == 2); });
    std::vector<BlockInfo>& order = Build(upper, "room");
    // Two of the 36 ceiling cells are gone, so the last one is at 33. A 6-wide room starts at 11,
    // which turns layout cells (1, 1) and (2, 1) into (12, 12) and (13, 12).
    EXPECT_EQ(With(order, BlockOrderMask::FirstOfTheFloor), std::vector<size_t>{33});
    EXPECT_EQ(_map->ForNext->Ceiling.Count(), 34);
    for (size_t i = 0; i < 34; ++i) {
        EXPECT_FALSE(order[i].Parameters.Z == 12 && (order[i].Parameters.X == 12 || order[i].Parameters.X == 13));
    }
}

TEST_F(MapGeneratorOrderTest, SingleBlockFloor) {
    struct Case {
        const char* layout;
        int32_t mask;
    };
    // One block is at once the start and the end, so its flags have to be combined, not
    // overwritten. The hall lacks only FirstOfTheFloor.
    for (Case c : {Case{"room", BlockOrderMask::FloorOrCeiling | BlockOrderMask::First | BlockOrderMask::FirstOfTheFloor |
                                    BlockOrderMask::LastOfTheFloor | BlockOrderMask::Last},
                   Case{"hall", BlockOrderMask::FloorOrCeiling | BlockOrderMask::First | BlockOrderMask::LastOfTheFloor |
                                    BlockOrderMask::Last}}) {
        Floor floor;
        floor.Size = {1, 6, 1};
        floor.Layout.Floor.push_back(Entry(Stone, 0, 0, 0));
        FloorSettings s(c.layout, "p", 0, false, false, 0, 0, false);
        FloorType& f = _map->Create(floor, s);
        std::vector<BlockInfo>& order = MapGenerator::RegenerateSequence(f, nullptr);
        ASSERT_EQ(order.size(), 1u) << c.layout;
        EXPECT_EQ(order[0].Mask, c.mask) << c.layout;
    }
}

TEST_F(MapGeneratorOrderTest, FloorMadeForDrawingGivesItsCeilingInMapOrder) {
    FloorSettings below("room", "p", 0, false, false, 0, 0, false);
    _map->PrepareNextLevelSyncFast(below);
    // A floor prepared this way has no spiral to follow, so its ceiling is expected in the map's
    // own iteration order.
    ASSERT_TRUE(_map->Cur->Spiral.empty());
    std::vector<int32_t> ceilingKeys;
    // The keys are copied before RegenerateSequence runs, since building an order can change the
    // ceiling below, as the merge tests show.
    _map->Cur->Ceiling.ForEach([&](int32_t key, const BlockInfo&) { ceilingKeys.push_back(key); });
    FloorType& upper = Make(Room(2, 6, 2, false), "room", 0, 0);
    std::vector<BlockInfo>& order = MapGenerator::RegenerateSequence(upper, _map->Cur);
    ASSERT_GE(order.size(), ceilingKeys.size());
    for (size_t i = 0; i < ceilingKeys.size(); ++i) {
        EXPECT_EQ(Keldrin::Dict::Key(order[i].Parameters.X, order[i].Parameters.Z), ceilingKeys[i]) << i;
    }
    EXPECT_TRUE(Has(order[ceilingKeys.size() - 1], BlockOrderMask::FirstOfTheFloor));
}

TEST_F(MapGeneratorOrderTest, OneSharedBufferGrowsAndIsNeverTruncated) {
    // Kept as a pointer because the test compares the vector's address: growth may reallocate the
    // elements, but the vector object must stay the same one.
    std::vector<BlockInfo>* first = &Build(Room(4, 6, 4, false), "room");
    // 900 plate blocks and 1800 inner walls: more than the buffer's first capacity.
    Floor big = Plate(30, 30);
    for (int x = 0; x < 30; ++x) {
        for (int z = 0; z < 30; ++z) {
            big.Layout.InnerWalls.push_back(Entry(Stone, x, 1, z));
            big.Layout.InnerWalls.push_back(Entry(Stone, x, 2, z));
        }
    }
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    _map->Create(big, s);
    std::vector<BlockInfo>& order = MapGenerator::RegenerateSequence(*_map->ForNext, nullptr);
    EXPECT_EQ(&order, first);
    EXPECT_EQ(order.size(), 2700u);
    EXPECT_TRUE(Has(order.back(), BlockOrderMask::Last));
    EXPECT_EQ(With(order, BlockOrderMask::LastOfTheFloor), std::vector<size_t>{899});
}

TEST_F(MapGeneratorOrderTest, CallingTwiceGivesTheSameListWithTheSecondOrder) {
    std::vector<BlockInfo>* a = &Build(Room(6, 6, 6, false), "room");
    size_t firstSize = a->size();
    std::vector<BlockInfo>* b = &Build(Room(4, 6, 4, false), "room");
    EXPECT_EQ(a, b);
    EXPECT_NE(b->size(), firstSize);
}

TEST_F(MapGeneratorOrderTest, FloorWithoutBlocksGivesAnEmptyOrderWithoutFlags) {
    Floor empty;
    // The floor has a size but no entries, so there is no first or last block that could take a
    // flag.
    empty.Size = {4, 6, 4};
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->Create(empty, s);
    EXPECT_TRUE(MapGenerator::RegenerateSequence(f, nullptr).empty());
}

} // namespace
