/*
 * Checks three things a floor under construction does: deriving its centre from its size, emptying
 * itself for reuse, and merging its ceiling with the plate of the floor above. The merge changes
 * both floors, so its test looks at the upper plate as well as the lower ceiling and outer walls.
 */
#include "tower/FloorType.h"

#include <gtest/gtest.h>

using Keldrin::BlockInfo;
using Keldrin::FloorType;

namespace {

TEST(FloorType, CentreIsHalfTheSize) {
    FloorType f({11, 6, 8});
    // Halves round down and Y stays 0: 11 / 2 = 5 and 8 / 2 = 4, while the height of 6 plays no
    // part.
    EXPECT_EQ(f.Center, glm::ivec3(5, 0, 4));
    EXPECT_EQ(f.Size, glm::ivec3(11, 6, 8));
}

TEST(FloorType, ClearEmptiesBlocksButKeepsGeneratorFields) {
    Keldrin::MeshBlock kind;
    FloorType f({10, 6, 10});
    BlockInfo b;
    b.Block = &kind;
    f.Floor.Set(1, 1, b);
    f.Stairs.Set(1, 2, 1, b);
    f.Bonus.push_back(b);
    f.FloorMap[1][1] = 1;
    f.Spiral.push_back(101);
    f.StairsBlocks.insert(101);
    f.Walls.insert(2);
    f.WallsCount = 4;
    f.NpcCount = 3;
    f.CeilCount = 9;
    f.Index = 5;
    f.StairsX = 2;
    // The new size differs on all axes, so the centre below, 6 / 2 = 3 and 20 / 2 = 10, proves it
    // is recomputed.
    f.Clear({6, 4, 20});
    EXPECT_EQ(f.Floor.Count(), 0);
    EXPECT_EQ(f.Stairs.Count(), 0);
    EXPECT_TRUE(f.Bonus.empty());
    EXPECT_EQ(f.FloorMap[1][1], 0);
    EXPECT_TRUE(f.Spiral.empty());
    EXPECT_TRUE(f.StairsBlocks.empty());
    EXPECT_TRUE(f.Walls.empty());
    EXPECT_EQ(f.WallsCount, 0);
    EXPECT_EQ(f.NpcCount, 3);
    EXPECT_EQ(f.CeilCount, 9);
    EXPECT_EQ(f.Index, 5);
    EXPECT_EQ(f.StairsX, 2);
    EXPECT_EQ(f.Center, glm::ivec3(3, 0, 10));
}

// One cell's setup and the outcome expected after the merge.
struct MergeCase {
    const char* name;
    int wallLayer;       // Layer of the lower floor's outer wall at the cell; -1 for none
    int plateId;         // Palette index of the upper floor's plate block
    bool ceiling;        // The lower floor has a ceiling block at the cell
    bool plateStays;
    bool ceilingIsThePlate;
};

// The lower floor is 4 layers high: its outer walls' top layer is 3. Index 5 counts as a wall.
TEST(FloorType, MergeDropsAWallBlockStandingOnTheOuterWallsBelow) {
    const MergeCase cases[] = {
        {"wall index on the top of an outer wall", 3, 5, false, false, false},
        {"other index on the top of an outer wall", 3, 1, false, true, false},
        {"wall index on a lower layer of an outer wall", 2, 5, false, true, false},
        {"wall index without an outer wall", -1, 5, false, true, false},
        {"wall index on an outer wall under a ceiling", 3, 5, true, false, false},
        {"other index under a ceiling", 3, 1, true, false, true},
    };
    Keldrin::MeshBlock wall, plate, ceiling;
    for (const MergeCase& c : cases) {
        FloorType below({6, 4, 6});
        FloorType above({6, 6, 6});
        above.Walls.insert(5);
        BlockInfo b;
        // A negative layer leaves OuterWalls empty, which the count check at the end relies on.
        if (c.wallLayer >= 0) {
            b.Block = &wall;
            below.OuterWalls.Set(2, c.wallLayer, 3, b);
        }
        if (c.ceiling) {
            b.Block = &ceiling;
            b.Parameters.Y = 3;
            below.Ceiling.Set(2, 3, b);
        }
        BlockInfo p;
        p.Block = &plate;
        p.Parameters.Id = c.plateId;
        above.Floor.Set(2, 3, p);

        // The plate goes only if its index is in the upper floor's Walls and a wall block sits on
        // layer 3, or if a ceiling is there.
        below.CombineCeilWithNextFloor(above);
        EXPECT_EQ(above.Floor.ContainsKey(Keldrin::Dict::Key(2, 3)), c.plateStays) << c.name;
        // Without a ceiling below, the cell reads back a null Block even when the plate stays: the
        // merge adds no ceiling of its own.
        const Keldrin::MeshBlock* expected = c.ceilingIsThePlate ? &plate : c.ceiling ? &ceiling : nullptr;
        EXPECT_EQ(below.Ceiling.Get(2, 3).Block, expected) << c.name;
        EXPECT_EQ(below.OuterWalls.Count(), c.wallLayer >= 0 ? 1 : 0) << c.name;
    }
}

} // namespace
