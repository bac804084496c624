/*
 * Checks how MapGenerator turns a stored layout and a FloorSettings recipe into a placed floor:
 * turning, mirroring and centring it, drawing a random shift, sorting blocks into maps, and
 * ordering cells for building. Most tests make a small Plate or Room, call Create, and compare the
 * returned FloorType with cells worked out by hand. Create also writes the shift and rotation it
 * settled on back into the settings, so tests read both objects. Random draws come from a scripted
 * source, which fixes the results and records the ranges asked for. The last tests cover reuse of
 * floor objects, fast floors and the layouts refused by SetBlocks.
 */
#include "engine/Log.h"
#include "services/Analytics.h"
#include "tower/TowerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace KeldrinTest;
using Keldrin::FloorSettings;
using Keldrin::FloorType;

namespace {

// Packs each cell as x × 100 + z, the form used by Spiral and OuterWallsSpiral, so (2, 3) becomes
// 203. Unpacking with / 100 and % 100 works because z stays below 100.
std::vector<int32_t> Cells(std::initializer_list<std::pair<int, int>> cells) {
    std::vector<int32_t> out;
    for (auto [x, z] : cells) {
        out.push_back(x * 100 + z);
    }
    return out;
}

class MapGeneratorCreateTest : public TowerFixture {
protected:
    // Installs the script as the global random source, so it has to run before the Create call it
    // should steer. The caller shares ownership and can read the recorded draws afterwards. A
    // script with no values still answers draws, which some tests rely on.
    std::shared_ptr<Engine::ScriptedRandom> Script(std::initializer_list<double> values = {}) {
        auto script = std::make_shared<Engine::ScriptedRandom>();
        script->Push(values);
        Engine::Random::SetSource(script);
        return script;
    }
    // Returns the bounds of each draw in order, not its result, so a test can check how much room
    // the generator believed it had. A draw of another kind than Int fails the test here.
    static std::vector<std::pair<double, double>> IntRanges(const Engine::ScriptedRandom& s) {
        std::vector<std::pair<double, double>> out;
        for (const auto& d : s.Draws()) {
            EXPECT_EQ(d.kind, Engine::RandomDrawKind::Int);
            out.push_back({d.min, d.max});
        }
        return out;
    }
};

// The input is a turn, two mirror flags and an entry; the rest is the expected cell, facing and
// mirror signs. A sign is 0 when the axis was never mirrored, −1 when it is mirrored and 1 when it
// was mirrored back.
struct TurnCase {
    int deg;
    bool flipX, flipZ;
    BlockType in;
    int x, z, d, xs, zs;
};

class TurnTable : public MapGeneratorCreateTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTable, TurnsAndMirrorsAroundTheGridCentre) {
    const TurnCase& c = GetParam();
    BlockType p = _map->TransformEntry(c.in, c.deg, c.flipX, c.flipZ);
    EXPECT_EQ(p.X, c.x);
    EXPECT_EQ(p.Z, c.z);
    EXPECT_EQ(p.D, c.d);
    EXPECT_EQ(p.Xs, c.xs);
    EXPECT_EQ(p.Zs, c.zs);
    EXPECT_EQ(p.Y, c.in.Y);
    EXPECT_EQ(p.Id, c.in.Id);
}

BlockType Signed(BlockType b, int xs, int zs) {
    b.Xs = xs;
    b.Zs = zs;
    return b;
}

// Everything turns around cell 14, so a mirror maps a coordinate v to 28 − v, and a turn of 90
// maps (x, z) to (z, 28 − x). In the last row (10, 12) turns to (18, 16), and the two mirrors
// bring it back to (10, 12). The facing stays 180, and the Xs that came in as −1 toggles to 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, TurnTable,
    ::testing::Values(
        TurnCase{0, false, false, Entry(0, 15, 2, 14), 15, 14, 0, 0, 0},
        TurnCase{90, false, false, Entry(0, 15, 2, 14), 14, 13, 90, 0, 0},
        TurnCase{180, false, false, Entry(0, 15, 2, 14), 13, 14, 180, 0, 0},
        TurnCase{270, false, false, Entry(0, 15, 2, 14), 14, 15, 270, 0, 0},
        TurnCase{-90, false, false, Entry(0, 15, 2, 14), 14, 15, 270, 0, 0},        // Taken plus 360
        TurnCase{90, false, false, Entry(0, 15, 0, 14, 315), 14, 13, 45, 0, 0},     // Rotation wraps
        // FlipX mirrors Z; facing 0 toggles Zs, facing 90 toggles Xs.
        TurnCase{0, true, false, Entry(0, 3, 0, 5), 3, 23, 0, 0, -1},
        TurnCase{0, true, false, Entry(0, 3, 0, 5, 90), 3, 23, 90, -1, 0},
        TurnCase{0, true, false, Signed(Entry(0, 3, 0, 5), 0, -1), 3, 23, 0, 0, 1}, // Mirrored twice
        // FlipZ mirrors X; facing 0 toggles Xs, facing 270 toggles Zs.
        TurnCase{0, false, true, Entry(0, 3, 0, 5), 25, 5, 0, -1, 0},
        TurnCase{0, false, true, Entry(0, 3, 0, 5, 270), 25, 5, 270, 0, -1},
        // The facing after the turn decides: 0 + 90 toggles Xs under FlipX.
        TurnCase{90, true, false, Entry(0, 15, 0, 14), 14, 15, 90, -1, 0},
        TurnCase{180, true, true, Signed(Entry(0, 10, 0, 12), -1, 0), 10, 12, 180, 1, -1}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// With the last argument true, no negative sign may remain. The first entry trades its Xs of −1
// for a half turn, 90 + 180 = 270; the second loses its Zs of −1 and keeps facing 0.
TEST_F(MapGeneratorCreateTest, BonusObjectsTurnInsteadOfMirroring) {
    BlockType e = Signed(Entry(Cage, 3, 1, 5, 90), -1, 0);
    BlockType p = _map->TransformEntry(e, 0, false, false, true);
    EXPECT_EQ(p.Xs, 1);
    EXPECT_EQ(p.D, 270);
    BlockType q = _map->TransformEntry(Entry(Cage, 3, 1, 5), 0, true, false, true);  // Flip toggles Zs to -1
    EXPECT_EQ(q.Zs, 1);
    EXPECT_EQ(q.D, 0);
}

// The layout's centre is its size halved and rounded down, and that cell must land on (14, 14)
// after the turn and mirrors. An even size therefore shifts the footprint: 8 × 6 unturned would
// start at (10, 11), but at 180 degrees cell (4, 3) becomes the fourth and third from the lower
// corner, which moves to (11, 12).
struct CentreCase {
    int sx, sz, deg;
    bool flipX, flipZ;
    int x0, z0;       // First spiral cell: the footprint's lower corner
    int cx, cz;       // Centre on the grid
};

class CentreTable : public MapGeneratorCreateTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CentreTable, LayoutCentreLandsOnTheGridCentre) {
    const CentreCase& c = GetParam();
    Floor floor = Plate(c.sx, c.sz);
    FloorSettings s("room", "p", c.deg, c.flipX, c.flipZ, 0, 0, false);
    FloorType& f = _map->Create(floor, s);
    ASSERT_FALSE(f.Spiral.empty());
    EXPECT_EQ(f.Spiral.front(), c.x0 * 100 + c.z0);
    EXPECT_EQ(f.Center, glm::ivec3(c.cx, 0, c.cz));
    EXPECT_EQ(f.Spiral.size(), static_cast<size_t>(c.sx * c.sz));
    // Every plate block is on the footprint.
    for (int32_t cell : f.Spiral) {
        EXPECT_TRUE(f.Floor.ContainsKey(Keldrin::Dict::Key(cell / 100, cell % 100))) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CentreTable,
                         ::testing::Values(CentreCase{10, 10, 0, false, false, 9, 9, 14, 14},
                                           CentreCase{7, 5, 0, false, false, 11, 12, 14, 14},
                                           CentreCase{7, 5, 90, false, false, 12, 11, 14, 14},
                                           CentreCase{7, 5, 180, false, false, 11, 12, 14, 14},
                                           CentreCase{8, 6, 180, false, false, 11, 12, 14, 14},
                                           CentreCase{8, 6, 270, false, false, 12, 10, 14, 14},
                                           CentreCase{8, 6, 0, true, true, 11, 12, 14, 14},
                                           CentreCase{8, 6, 90, true, false, 11, 10, 14, 14}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// A 10 × 10 plate has its centre at 5 and so a base offset of 9. The draws −5 and 4 put its lower
// corner on (4, 13). Create replaces the request for a random shift by the shift it drew, which
// makes the recipe repeatable.
TEST_F(MapGeneratorCreateTest, RandomShiftStaysInTheRoomLeftAndIsStored) {
    auto script = Script({-5, 4});
    Floor floor = Plate(10, 10);
    FloorSettings s("room", "p", 0, false, false, 0, 0, true);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(IntRanges(*script), (std::vector<std::pair<double, double>>{{-5, 5}, {-5, 5}}));
    EXPECT_EQ(f.Spiral.front(), 4 * 100 + 13);
    EXPECT_FALSE(s.IsRandDelta);
    EXPECT_EQ(s.DeltaX, -5);
    EXPECT_EQ(s.DeltaZ, 4);
    EXPECT_EQ(f.Settings, s);

    // The stored recipe gives the same floor without drawing.
    script->ClearDraws();
    FloorType& again = _map->Create(floor, s);
    EXPECT_TRUE(script->Draws().empty());
    EXPECT_EQ(again.Spiral.front(), 4 * 100 + 13);
}

// The centre (14, 13) is at most one cell from the grid centre, so both ranges shrink to 0..0. The
// script has 3 and 3 ready, but they must not get through as a shift.
TEST_F(MapGeneratorCreateTest, CentredLayoutGetsNoShift) {
    auto script = Script({3, 3});
    Floor floor = Plate(28, 27);
    FloorSettings s("room", "p", 0, false, false, 0, 0, true);
    _map->Create(floor, s);
    EXPECT_EQ(IntRanges(*script), (std::vector<std::pair<double, double>>{{0, 0}, {0, 0}}));
    EXPECT_EQ(s.DeltaX, 0);
    EXPECT_EQ(s.DeltaZ, 0);
}

// A width of 30 has its centre at 15, so the base offset is 14 − 15 = −1 and the first column
// would fall off the grid. The floor moves by one cell, and that 1 goes into DeltaX so that a
// rebuild from the recipe lands in the same place. The centre moves along to 15.
TEST_F(MapGeneratorCreateTest, CornerOffTheGridMovesBackAndTheShiftKeepsIt) {
    Script({0, 0});
    Floor floor = Plate(30, 10);
    FloorSettings s("room", "p", 0, false, false, 0, 0, true);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(f.Spiral.front(), 0 * 100 + 9);
    EXPECT_EQ(s.DeltaX, 1);
    EXPECT_EQ(s.DeltaZ, 0);
    EXPECT_EQ(f.Floor.Count(), 300);
    EXPECT_EQ(f.Center, glm::ivec3(15, 0, 14));
}

TEST_F(MapGeneratorCreateTest, StairsOutsideTheFloorBelowTurnTheFloorUpToThreeTimes) {
    auto script = Script();
    Floor floor = Room(10, 6, 10, true);
    FloorSettings s("room", "p", 90, false, false, 0, 0, true);
    _map->Create(floor, s);
    // Nothing lies under a ceiling: 40 attempts, then the last one stays.
    EXPECT_EQ(script->Draws().size(), 80u);
    EXPECT_EQ(s.Deg, 180);  // 90 - 3 x 90, plus 360
    // Each attempt draws x and then z, so four rotations of ten attempts make 80 draws and index
    // 79 is the z shift of the last one.
    const auto& last = script->Draws()[79];
    EXPECT_EQ(s.DeltaZ, static_cast<int>(last.result));
}

TEST_F(MapGeneratorCreateTest, EachTurnOfANonSquareRoomCentresItAgain) {
    // A 26 x 16 room has its centre (13, 8) one cell off the grid centre along x and six along z,
    // so after each turn the room left for the shift changes axis. Every attempt fails (nothing
    // lies under a ceiling); the last one, (0, -3) at 180 degrees, stays.
    auto script = Script();
    // 79 zeros cover every draw but the last, so the −3 becomes the z shift of the fortieth
    // attempt, the one that is kept.
    for (int i = 0; i < 79; ++i) {
        script->Push(0);
    }
    script->Push(-3);
    Floor floor = Room(26, 6, 16, true);
    FloorSettings s("room", "p", 90, false, false, 0, 0, true);
    FloorType& f = _map->Create(floor, s);

    // Centres (8, 15) at 90, (13, 8) at 0, (20, 13) at 270 and (15, 20) at 180 degrees.
    const std::pair<double, double> alongX[] = {{-5, 5}, {0, 0}};
    const std::pair<double, double> alongZ[] = {{0, 0}, {-5, 5}};
    std::vector<std::pair<double, double>> expected;
    // Even turns are 90 and 270 degrees, where the long side lies along z and only x has room for
    // a shift; odd turns are the reverse. If the centre were not worked out again after a turn,
    // the ranges would stay on one axis.
    for (int turn = 0; turn < 4; ++turn) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const auto* ranges = turn % 2 == 0 ? alongX : alongZ;
            expected.push_back(ranges[0]);
            expected.push_back(ranges[1]);
        }
    }
    EXPECT_EQ(IntRanges(*script), expected);
    EXPECT_EQ(s.Deg, 180);
    EXPECT_EQ(s.DeltaX, 0);
    EXPECT_EQ(s.DeltaZ, -3);
    // At 180 degrees the offsets are (-1, -9): the layout's (25, 15) lands on (2, 4), its (0, 0)
    // on (27, 19), and the centre on (14, 11).
    EXPECT_EQ(f.Center, glm::ivec3(14, 0, 11));
    ASSERT_FALSE(f.Spiral.empty());
    EXPECT_EQ(f.Spiral.front(), 2 * 100 + 4);
    EXPECT_EQ(f.Floor.Count(), 26 * 16);
    EXPECT_NE(f.Floor.Get(2, 4).Block, nullptr);
    EXPECT_NE(f.Floor.Get(27, 19).Block, nullptr);
    for (int32_t cell : f.Spiral) {
        EXPECT_TRUE(f.Floor.ContainsKey(Keldrin::Dict::Key(cell / 100, cell % 100))) << cell;
    }
    // The stairs corners (1, 1) and (2, 1) land on x = 28 − 1 − 1 = 26 and 28 − 2 − 1 = 25, with z
    // = 28 − 1 − 9 = 18. The origin is the lower corner, and StairsX and StairsZ are the distance
    // to the upper one, not a count of cells.
    EXPECT_EQ(f.StairsOrigin, glm::ivec2(25, 18));
    EXPECT_EQ(f.StairsX, 1);
    EXPECT_EQ(f.StairsZ, 0);
}

// The stairs have no ceiling below them here either, but with the rotation fixed the generator
// neither turns the floor nor tries a second shift. Two draws are one attempt.
TEST_F(MapGeneratorCreateTest, FixedRotationTakesTheFirstShift) {
    auto script = Script({2, -3});
    Floor floor = Room(10, 6, 10, true);
    FloorSettings s("room", "p", 90, false, false, 0, 0, true);
    s.IsFixedRotation = true;
    _map->Create(floor, s);
    EXPECT_EQ(script->Draws().size(), 2u);
    EXPECT_EQ(s.Deg, 90);
    EXPECT_EQ(s.DeltaX, 2);
    EXPECT_EQ(s.DeltaZ, -3);
}

TEST_F(MapGeneratorCreateTest, StairsUnderTheCeilingBelowAcceptTheShift) {
    // Only cells x 10-11 of row z 10 lie under the ceiling at the sequence's base row.
    _sequence->Inner[static_cast<size_t>(_sequence->Offset)][10] = (1 << 10) | (1 << 11);
    auto script = Script({3, 2, 0, 0});
    Floor floor = Room(10, 6, 10, true);  // Stairs corners (1, 1) and (2, 1), plus base offsets (9, 9)
    FloorSettings s("room", "p", 0, false, false, 0, 0, true);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(script->Draws().size(), 4u);  // The first attempt (13, 12) fails, the second (10, 10) passes
    EXPECT_EQ(s.Deg, 0);
    EXPECT_EQ(s.DeltaX, 0);
    EXPECT_EQ(f.StairsOrigin, glm::ivec2(10, 10));
}

// The shift of −13 and −12 cancels the base offset, so the plate starts at (0, 0). The walk goes
// up z first, round the ten border cells, and then takes the two inner ones.
TEST_F(MapGeneratorCreateTest, SpiralRunsFromTheOutsideIn) {
    Floor floor = Plate(3, 4);
    FloorSettings s("room", "p", 0, false, false, -13, -12, false);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(f.Spiral, Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}}));
}

struct SnakeCase {
    const char* layout;
    std::vector<double> draws;
    std::vector<int32_t> cells;
};

class SnakeTable : public MapGeneratorCreateTest, public ::testing::WithParamInterface<SnakeCase> {};

// The first draw picks the starting corner: 1 is the far x, 2 the far z, 3 both. For cake and
// pizza a second draw picks the direction of the lines, 0 along z and 1 along x. The other three
// layouts have a fixed direction, so they must make one draw only; the count of draws is checked
// for that.
TEST_P(SnakeTable, OddFloorsBuildInLines) {
    const SnakeCase& c = GetParam();
    auto script = Script();
    for (double d : c.draws) {
        script->Push(d);
    }
    Floor floor = Plate(3, 2);
    FloorSettings s(c.layout, "p", 0, false, false, -13, -13, false);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(f.Spiral, c.cells);
    EXPECT_EQ(script->Draws().size(), c.draws.size());
}

// The index is part of the name because cake appears twice and GoogleTest needs unique names
// within a suite.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SnakeTable,
    ::testing::Values(SnakeCase{"cake", {1, 0}, Cells({{2, 0}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}})},
                      SnakeCase{"pizza", {1, 1}, Cells({{2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}})},
                      SnakeCase{"cake", {2, 0}, Cells({{0, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}})},
                      SnakeCase{"helicopter", {1}, Cells({{2, 0}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}})},
                      SnakeCase{"pigeon", {2}, Cells({{0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}})},
                      SnakeCase{"nyancat", {3}, Cells({{2, 1}, {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})}),
    [](const auto& param) { return std::string(param.param.layout) + std::to_string(param.index); });

// The base offset for this room is 9, so a layout cell (5, 0) is looked up at (14, 9). The outer
// ring of a 10 × 10 room has 36 cells, and its walls are two blocks high, which gives 72. Both the
// Npc and the Cage entry raise NpcCount, but only because they are furniture.
TEST_F(MapGeneratorCreateTest, BlocksSortIntoTheFloorMaps) {
    Floor floor = Room(10, 6, 10, true);
    floor.Layout.Furniture.push_back(Entry(Npc, 3, 1, 3));
    floor.Layout.Furniture.push_back(Entry(Cage, 4, 1, 4));
    floor.Layout.InnerWalls.push_back(Entry(Npc, 6, 1, 6));  // Not counted as a character
    floor.Layout.Doors.push_back(Entry(Unknown, 5, 1, 0));
    floor.Walls = {4, 9};
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->Create(floor, s);

    EXPECT_EQ(f.Floor.Count(), 100);
    EXPECT_EQ(f.Ceiling.Count(), 100);
    EXPECT_EQ(f.CeilCount, 100);
    EXPECT_EQ(f.OuterWalls.Count(), 72);
    EXPECT_EQ(f.WallsCount, 72);
    EXPECT_EQ(f.NpcCount, 2);
    EXPECT_EQ(f.Stairs.Count(), 10);
    EXPECT_EQ(f.StairsBlocks.size(), 2u);
    EXPECT_TRUE(f.StairsBlocks.contains(10 * 100 + 10));
    EXPECT_TRUE(f.Walls.contains(4) && f.Walls.contains(9));
    EXPECT_EQ(f.FloorMap[9][9], 1);
    EXPECT_EQ(f.FloorMap[8][9], 0);
    EXPECT_EQ(f.Index, 0);  // First layout group

    BlockInfo plate = f.Floor.Get(9, 9);
    EXPECT_EQ(plate.Mask, BlockOrderMask::FloorOrCeiling);
    EXPECT_EQ(plate.Name, "stone");
    // Stairs keyed at Size.y - 1 + Y.
    BlockInfo stairs = f.Stairs.Get(10, 5 - 4, 10);
    ASSERT_NE(stairs.Block, nullptr);
    EXPECT_EQ(stairs.Parameters.Y, -4);
    EXPECT_EQ(stairs.Mask, BlockOrderMask::Stairs);
    // A name the catalogue lacks draws "error".
    BlockInfo door = f.Doors.Get(14, 1, 9);
    EXPECT_EQ(door.Block, _resources.Blocks().Find("error"));
    EXPECT_EQ(door.Name, "missing");
    // A chest kind becomes a chest for every later use.
    EXPECT_EQ(_resources.Blocks().Find("cage")->Type, Keldrin::BlockModelType::Chest);
}

// Without stairs the origin stays at 30, one past the last grid index, and the extents are
// negative. Code using the rectangle has to expect this, since the origin is no valid cell.
TEST_F(MapGeneratorCreateTest, StairsRectangleWithoutStairs) {
    Floor floor = Room(10, 6, 10, false);
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(f.StairsOrigin, glm::ivec2(30, 30));
    EXPECT_EQ(f.StairsX, -30);
    EXPECT_EQ(f.StairsZ, -30);
}

// The walk lists each ring cell once even though the walls have two layers. The reference point
// (19, 19) is the base offset 9 plus the size 10, so the walk starts at the far corner.
TEST_F(MapGeneratorCreateTest, OuterWallWalkFollowsTheRingFromTheReferenceCorner) {
    Floor floor = Room(10, 6, 10, false);
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->Create(floor, s);
    ASSERT_EQ(f.OuterWallsSpiral.size(), 36u);
    EXPECT_EQ(f.OuterWallsSpiral[0], 18 * 100 + 18);  // Nearest to (19, 19)
    EXPECT_EQ(f.OuterWallsSpiral[1], 18 * 100 + 17);  // Straight steps first: z + 1 and x + 1 are off the ring
    // The copy is sorted so that duplicates become neighbours; the original must keep its order
    // for the comparison below.
    std::vector<int32_t> sorted = f.OuterWallsSpiral;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // Down the x = 18 side, along z = 9 to x = 9, up x = 9, back along z = 18 to the cell before the start.
    std::vector<int32_t> ring;
    for (int z = 18; z >= 9; --z) {
        ring.push_back(18 * 100 + z);
    }
    for (int x = 17; x >= 9; --x) {
        ring.push_back(x * 100 + 9);
    }
    for (int z = 10; z <= 18; ++z) {
        ring.push_back(9 * 100 + z);
    }
    for (int x = 10; x <= 17; ++x) {
        ring.push_back(x * 100 + 18);
    }
    EXPECT_EQ(f.OuterWallsSpiral, ring);
}

TEST_F(MapGeneratorCreateTest, OuterWallWalkPrefersStraightStepsAndLeavesOutWhatItCannotReach) {
    // Layout cells are grid cells (the shift cancels the base offsets); the reference point is (4, 4).
    Floor floor = Plate(4, 4);
    for (auto [x, z] : {std::pair{0, 0}, {0, 1}, {0, 3}, {1, 1}, {1, 2}, {2, 1}, {3, 2}, {3, 3}}) {
        floor.Layout.OuterWalls.push_back(Entry(Glass, x, 1, z));
    }
    FloorSettings s("room", "p", 0, false, false, -12, -12, false);
    FloorType& f = _map->Create(floor, s);
    // (3,3) is nearest; (3,2) by z - 1; (2,1) is the first diagonal, x - 1 and z - 1; at (2,1) the
    // straight (1,1) goes before the diagonal (1,2); at (1,1) z + 1 goes before x - 1; at (1,2)
    // the diagonal (0,1) comes before (0,3); then (0,0), where the walk ends.
    EXPECT_EQ(f.OuterWallsSpiral, Cells({{3, 3}, {3, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 1}, {0, 0}}));
    // All eight walls are counted, including (0, 3), which the walk leaves out because it does not
    // touch (0, 0). The walk can therefore be shorter than the number of wall cells.
    EXPECT_EQ(f.WallsCount, 8);
}

struct StepCase {
    int preferredDx, preferredDz;
    int otherDx, otherDz;
};

class WalkStepTable : public MapGeneratorCreateTest, public ::testing::WithParamInterface<StepCase> {};

// Each pair of neighbours next to each other in the walk's order: z + 1, x + 1, z - 1, x - 1, then
// the diagonals (+1, +1), (+1, -1), (-1, -1), (-1, +1).
TEST_P(WalkStepTable, TheEarlierNeighbourIsTaken) {
    const StepCase& c = GetParam();
    // The walk starts on (4, 4), the reference point of a 4 x 4 floor placed at (0, 0).
    Floor floor = Plate(4, 4);
    // The neighbour that should lose is listed first, so a walk that simply followed the list
    // would fail. Some of these walls lie outside the 4 × 4 plate, which does not matter to the
    // walk.
    floor.Layout.OuterWalls = {Entry(Glass, 4 + c.otherDx, 1, 4 + c.otherDz), Entry(Glass, 4, 1, 4),
                               Entry(Glass, 4 + c.preferredDx, 1, 4 + c.preferredDz)};
    FloorSettings s("room", "p", 0, false, false, -12, -12, false);
    FloorType& f = _map->Create(floor, s);
    ASSERT_GE(f.OuterWallsSpiral.size(), 2u);
    EXPECT_EQ(f.OuterWallsSpiral[0], 4 * 100 + 4);
    EXPECT_EQ(f.OuterWallsSpiral[1], (4 + c.preferredDx) * 100 + 4 + c.preferredDz);
}

// Seven pairs are enough to fix the order of eight neighbours, since each pair links one place in
// the order to the next.
INSTANTIATE_TEST_SUITE_P(Neighbours, WalkStepTable,
                         ::testing::Values(StepCase{0, 1, 1, 0}, StepCase{1, 0, 0, -1}, StepCase{0, -1, -1, 0}, StepCase{-1, 0, 1, 1},
                                           StepCase{1, 1, 1, -1}, StepCase{1, -1, -1, -1}, StepCase{-1, -1, -1, 1}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// The result holds cell 0, that is (0, 0), and is not empty, although this plate starts at (12,
// 12). An empty check would not tell that a floor has no outer walls.
TEST_F(MapGeneratorCreateTest, WalkWithoutOuterWallsIsTheCornerCell) {
    Floor floor = Plate(4, 4);
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    EXPECT_EQ(_map->Create(floor, s).OuterWallsSpiral, std::vector<int32_t>{0});
}

TEST_F(MapGeneratorCreateTest, ShortPaletteIsAnError) {
    Floor floor = Plate(2, 2);
    floor.Layout.Furniture.push_back(Entry(6, 0, 1, 0));
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    try {
        _map->Create(floor, s);
        FAIL() << "no error";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Palette \"p\" has no entry 6"), std::string::npos) << e.what();
    }
}

// The base offset is 13, so the first chair lands on x = 53, past the grid, and the second lies
// below layer 0. Both are dropped without an error and share one warning with their count. The
// capture has to exist before Create so that it sees the message.
TEST_F(MapGeneratorCreateTest, BlocksOffTheGridAreLeftOutWithAWarning) {
    Engine::LogCapture capture;
    Floor floor = Plate(2, 2);
    floor.Layout.Furniture.push_back(Entry(Chair, 40, 1, 0));
    floor.Layout.Furniture.push_back(Entry(Chair, 0, -1, 0));
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->Create(floor, s);
    EXPECT_EQ(f.Furniture.Count(), 0);
    EXPECT_TRUE(capture.Contains("placed 2 blocks off the floor grid"));
}

// PrepareNextLevel builds into ForNext and leaves Cur alone; GenerateNextLevel then makes that
// floor the current one. A pointer to a floor is good for two levels only, because the third call
// fills the first object again.
TEST_F(MapGeneratorCreateTest, TwoFloorObjectsAreReusedInTurn) {
    FloorSettings a("room", "p", 0, false, false, 0, 0, false);
    FloorType* first = &_map->PrepareNextLevel(a);
    EXPECT_EQ(_map->ForNext, first);
    EXPECT_EQ(_map->Cur, nullptr);
    _map->GenerateNextLevel();
    EXPECT_EQ(_map->Cur, first);
    FloorSettings b("wide", "q", 90, true, false, 0, 0, false);
    FloorType* second = &_map->PrepareNextLevel(b);
    EXPECT_NE(second, first);
    _map->GenerateNextLevel();
    FloorSettings c("tall", "p", 0, false, false, 0, 0, false);
    EXPECT_EQ(&_map->PrepareNextLevel(c), first);
    const FloorSettings* next = _map->ForNextSettings();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->LayoutName, "tall");
    // The analytics text already names the prepared floor, before GenerateNextLevel has made it
    // current.
    EXPECT_EQ(Keldrin::Analytics::CurrentFloor(), c.ToString());
}

TEST_F(MapGeneratorCreateTest, TextFormIsTheCrashReportKey) {
    FloorSettings s("room", "p", 90, true, false, -2, 3, false);
    const char* expected = "Floor: layout name: room, palette name: p, rotation: 90, flip by x: True, flip by z: False, delta for delta: -2:3";
    EXPECT_EQ(s.ToString(), expected);
    // WriteText replaces what the string held and does not append to it.
    std::string text = "previous text";
    s.WriteText(text);
    EXPECT_EQ(text, expected);
}

// The grid is both input and output: bits set before the call hide blocks of this floor, and the
// call adds the bits of its own ceiling. Stairs, bonus objects, the spiral and the character count
// are left out, so NpcCount is 0 even though a character is placed.
TEST_F(MapGeneratorCreateTest, FastFloorsSkipWhatTheirCeilingHides) {
    Keldrin::InnerGrid inner{};
    inner[1][14] = 1 << 14;  // Layer 1 of cell (14, 14), the chair's, is hidden
    _sequence->Offset = 3;
    FloorSettings s("room", "p", 0, false, false, 0, 0, false);
    FloorType& f = _map->CreateFast(inner, s);
    EXPECT_EQ(f.Stairs.Count(), 0);
    EXPECT_TRUE(f.Bonus.empty());
    EXPECT_TRUE(f.Spiral.empty());
    EXPECT_EQ(f.NpcCount, 0);
    EXPECT_EQ(f.Ceiling.Count(), 100);
    EXPECT_EQ(f.CeilCount, 100);
    EXPECT_EQ(f.Floor.Count(), 100);
    // The ceiling (Y = 5) marks rows 3 to 7 under every cell.
    EXPECT_EQ(inner[3][9], (1 << 9) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 13) | (1 << 14) | (1 << 15) | (1 << 16) | (1 << 17) | (1 << 18));
    // The marked rows begin at the sequence's Offset of 3 and there are five of them; rows 2 and 8
    // check that the marking stops at both ends.
    EXPECT_EQ(inner[7][18] >> 18 & 1, 1);
    EXPECT_EQ(inner[8][18], 0);
    EXPECT_EQ(inner[2][18], 0);
    // The character at (15, 1, 14) stays.
    EXPECT_EQ(f.Furniture.Count(), 1);
    EXPECT_EQ(f.Furniture.Get(15, 1, 14).Name, "npc");
}

// The plate list is not empty, but its only block has x = 6 where the valid cells are 0 to 5, so
// counting entries would not be enough. The check is called directly first and then through
// SetBlocks, whose error must name the layout.
TEST_F(MapGeneratorCreateTest, LayoutWithoutPlateIsRefusedAtSceneStart) {
    Floor floor = Room(6, 6, 6, false);
    floor.Layout.Floor.clear();
    floor.Layout.Floor.push_back(Entry(Stone, 6, 0, 0));  // Outside its own 6 x 6 cells
    EXPECT_THROW(Keldrin::MapGenerator::CheckLayout(floor, "bare"), Engine::ResourceError);
    WriteFloor("cake", floor);
    Keldrin::ResourcesController r;
    r.Create();
    Keldrin::MapGenerator map(r, {});
    try {
        map.SetBlocks(r.Blocks());
        FAIL() << "no error";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Layout \"cake\" has no floor-plate block"), std::string::npos) << e.what();
    }
}

struct HeightCase {
    int height;
    bool refused;
};

class FloorHeightTable : public MapGeneratorCreateTest, public ::testing::WithParamInterface<HeightCase> {};

// The rows 1 and 32 are the accepted limits, with 0 and 33 just outside them. Loading the
// resources and constructing the generator stay outside the try block, so the refusal has to come
// from SetBlocks.
TEST_P(FloorHeightTable, HeightsOutsideOneToThirtyTwoAreRefusedAtSceneStart) {
    const HeightCase& c = GetParam();
    WriteFloor("tall", Plate(6, 6, c.height));
    Keldrin::ResourcesController r;
    r.Create();
    Keldrin::MapGenerator map(r, {});
    if (!c.refused) {
        EXPECT_NO_THROW(map.SetBlocks(r.Blocks()));
        return;
    }
    try {
        map.SetBlocks(r.Blocks());
        FAIL() << "no error for height " << c.height;
    } catch (const Engine::ResourceError& e) {
        std::string expected = "Layout \"tall\" is " + std::to_string(c.height) + " layers high; a floor has 1 to 32";
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, FloorHeightTable,
                         ::testing::Values(HeightCase{0, true}, HeightCase{1, false}, HeightCase{32, false}, HeightCase{33, true},
                                           HeightCase{255, true}),
                         [](const auto& param) { return "Height" + std::to_string(param.param.height); });

} // namespace
