#include "tower/FloorType.h"

#include <gtest/gtest.h>

using Keldrin::BlockInfo;
using Keldrin::FloorType;

namespace {

TEST(FloorType, CentreIsHalfTheSize) {
    FloorType f({11, 6, 8});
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

} // namespace
