/*
 * Pins the values a fresh tower state starts with and the averaging behind its two bonus figures.
 * The Type helper builds a floor type from the inputs that vary between the cases: index, open
 * flag and money per block.
 */
#include "core/TowerState.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::TowerState;
using Keldrin::TypeFloor;

std::shared_ptr<TypeFloor> Type(int index, bool open, double moneyPerBlock) {
    auto t = std::make_shared<TypeFloor>(index, false, false, open);
    t->MoneyPerBlock = moneyPerBlock;
    return t;
}

TEST(TowerStateTest, ConstructionDefaults) {
    TowerState s;
    EXPECT_EQ(s.LevelsCount, 0);
    EXPECT_EQ(s.Points, 0.0);
    EXPECT_EQ(s.LevelsMultiplier, 1.0);
    EXPECT_EQ(s.Mode, Keldrin::GameMode::Auto);
    EXPECT_EQ(s.LocationTiers, "tiers");
    EXPECT_TRUE(s.Queue().Empty());
    // ASSERT ends the test here on a null pointer, since the lines below dereference it.
    ASSERT_TRUE(s.OddFloorType());
    EXPECT_EQ(s.OddFloorType()->Index, -2);
    EXPECT_TRUE(s.OddFloorType()->CanBuild);
    EXPECT_FALSE(s.OddFloorType()->CanUpgrade);
    EXPECT_TRUE(s.OddFloorType()->IsOpen);
    EXPECT_EQ(s.OddFloorType()->Tier, 0);
    EXPECT_EQ(s.OddFloorType()->PumpLevel, 1);
}

// Closed types count in neither the sum nor the divisor: (2 + 4) / 2 = 3, and the closed 100 is
// ignored. With no open type both figures must be 0; a plain 0 / 0 would give NaN.
TEST(TowerStateTest, BonusAveragesOverOpenTypes) {
    struct Case {
        std::vector<std::shared_ptr<TypeFloor>> types;
        double multiplier, reward, blockMoney;
    } cases[] = {
        {{}, 3.0, 0.0, 0.0},
        {{Type(0, false, 2.0)}, 3.0, 0.0, 0.0},
        {{Type(0, true, 2.0), Type(1, true, 4.0), Type(2, false, 100.0)}, 3.0, 10800.0, 3.0},
    };
    for (const Case& c : cases) {
        TowerState s;
        s.Types = c.types;
        s.LevelsMultiplier = c.multiplier;
        EXPECT_DOUBLE_EQ(s.GetBonusReward(), c.reward);
        EXPECT_DOUBLE_EQ(s.GetBonusBlockMoney(), c.blockMoney);
    }
}

} // namespace
