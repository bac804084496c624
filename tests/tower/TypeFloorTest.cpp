/*
 * Checks the numbers that a floor type derives from its index, tier and pump level: costs, profit,
 * hold speed, price and money. Make builds a type over a small cost grid and runs the update, then
 * the tests compare the derived fields with worked values. Ten pump levels make a tier, so tier 1
 * at pump 0 is level 10, and much of the checking sits around that step.
 */
#include "tower/TypeFloor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Keldrin {
namespace {

// Base value 5 on the diagonal; type 2 consumes 3 of resource 0; type 3 consumes nothing.
CostAndProfit::Grid Table() {
    CostAndProfit::Grid c{};
    for (size_t i = 0; i < 10; ++i) c[i][i] = 5;
    // The row is the resource and the column is the type that consumes it; the minus sign marks
    // consumption.
    c[0][2] = -3;
    return c;
}

// Sets the two level fields directly, so UpdateAll has to follow before the derived values match
// them. The type is handed the table's address, which is why each test keeps the table in a local
// variable that outlives it.
TypeFloor Make(int index, int tier, int pump, const CostAndProfit::Grid& table) {
    TypeFloor t(index, [](int32_t) {}, &table);
    t.Tier = tier;
    t.PumpLevel = pump;
    t.UpdateAll();
    return t;
}

TEST(TypeFloorTest, CostsByTierFloorTowardMinusInfinity) {
    const CostAndProfit::Grid table = Table();
    // R(t, 2) x -3 x 10 / 4: -30, -33.75, -39.375.
    const struct { int tier; double cost; } cases[] = {{0, -30.0}, {1, -34.0}, {2, -40.0}};
    for (const auto& c : cases) {
        TypeFloor t = Make(2, c.tier, 1, table);
        // An assertion that stops the test, because Costs.at(0) below throws when the resource is
        // absent.
        ASSERT_EQ(t.CostResources, std::vector<int32_t>{0});
        // Rounding goes down, not toward zero: at tier 1 the ratio 4.5 gives -33.75 and so -34,
        // where truncation would give -33.
        EXPECT_EQ(t.Costs.at(0), c.cost) << "tier " << c.tier;
        EXPECT_FALSE(t.CanBuild);  // no system: no resources held
    }
    TypeFloor free = Make(3, 0, 1, table);
    EXPECT_TRUE(free.CostResources.empty());
    EXPECT_TRUE(free.CanBuild);
}

TEST(TypeFloorTest, ProfitGrowsOverThePumpLevels) {
    const CostAndProfit::Grid table = Table();
    // ((b - a) t + a) x 10 / 2^i with a = R(tier, i) x 5, b = R(tier + 1, i) x 5.
    const struct { int index, tier, pump; double profit; } cases[] = {
        {1, 0, 1, 51.0}, {1, 0, 9, 61.0}, {1, 1, 0, 62.0}, {0, 0, 1, 52.0}};
    // The expected values fit t = pump / 10. Type 1 has a = 10 and b = 12.5, so pump 1 gives (2.5
    // x 0.1 + 10) x 5 = 51.25, expected as 51, and pump 9 gives 61.25, expected as 61.
    for (const auto& c : cases) {
        EXPECT_EQ(Make(c.index, c.tier, c.pump, table).Profit, c.profit) << c.index << " " << c.tier << " " << c.pump;
    }
}

TEST(TypeFloorTest, HoldSpeedsByPumpLevel) {
    // Even steps from 30 to 60 in ninths, rounded to the nearest whole number: pump 2 gives 30 +
    // 30 x 2 / 9 = 36.67, so 37.
    const int expected[] = {30, 33, 37, 40, 43, 47, 50, 53, 57, 60};
    const CostAndProfit::Grid table = Table();
    for (int pump = 0; pump < 10; ++pump) {
        EXPECT_EQ(Make(0, 0, pump, table).GetHoldSpeed(), expected[pump]) << pump;
    }
}

TEST(TypeFloorTest, PriceConstantsAndUnlockPrices) {
    const CostAndProfit::Grid table = Table();
    const struct { double p, m, l; } constants[] = {
        {1.7544, 39, 3}, {1.626888, 45.5, 3.0977679}, {1.5287038, 49.559281, 3.6352974}, {1.4531019, 53.02485, 4.8985562},
        {1.3948885, 56.153603, 7.1281746}, {1.3500641, 59.053601, 10.54076}, {1.3155494, 61.783437, 15.336855},
        {1.288973, 64.379437, 21.705132}};
    for (int i = 0; i < 8; ++i) {
        TypeFloor t = Make(i, 0, 1, table);
        const auto& c = constants[i];
        EXPECT_NEAR(t.PriceExponentP(), c.p, 1e-6) << i;
        EXPECT_NEAR(t.PriceExponentM(), c.m, 1e-5) << i;
        EXPECT_NEAR(t.PriceExponentL(), c.l, 1e-5) << i;
        // At level 1 the price is the unlock price 10^l.
        EXPECT_NEAR(std::log10(t.Price), c.l, 1e-5) << i;
    }
    EXPECT_DOUBLE_EQ(Make(0, 0, 1, table).Price, 1000.0);
}

TEST(TypeFloorTest, PricesOfTypeZeroAroundTheFirstEvolve) {
    const CostAndProfit::Grid table = Table();
    // 10^(((level - 1) / 136)^1.7544 x 39 + 3), five times at pump 9.
    const struct { int tier, pump; double price; } cases[] = {{0, 2, 1016.358}, {0, 9, 9323.805}, {1, 0, 2151.501}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Make(0, c.tier, c.pump, table).Price, c.price, 5e-3) << c.tier * 10 + c.pump;
    }
    // The factor of five belongs to the evolve step alone, so the price falls right after it, from
    // about 9324 at level 9 to about 2152 at level 10.
    EXPECT_GT(Make(0, 0, 9, table).Price, Make(0, 1, 0, table).Price);
}

TEST(TypeFloorTest, PumpAtNineEvolvesAndOnlyThenChangesCostsAndMoney) {
    const CostAndProfit::Grid table = Table();
    TypeFloor t = Make(2, 0, 8, table);
    EXPECT_EQ(t.MoneyPerBlock, 25.0);
    t.Pump();
    EXPECT_EQ(t.PumpLevel, 9);
    EXPECT_TRUE(t.IsEvolve());
    EXPECT_EQ(t.Costs.at(0), -30.0);
    EXPECT_EQ(t.MoneyPerBlock, 25.0);
    TypeFloor::CostMap scratch;
    // At pump 9 the next step changes the tier, so the next costs already differ from the present
    // ones.
    EXPECT_EQ(t.GetNextCosts(scratch).at(0), -34.0);
    // This second pump wraps the pump level to 0 and raises the tier; only now do the costs and
    // the money move.
    t.Pump();
    EXPECT_EQ(t.Tier, 1);
    EXPECT_EQ(t.PumpLevel, 0);
    EXPECT_EQ(t.Level(), 10);
    EXPECT_EQ(t.Costs.at(0), -34.0);
    EXPECT_EQ(t.MoneyPerBlock, 125.0);
    EXPECT_EQ(t.MoneyPerFloor(), 125.0 * 1200);
    // While the tier stays the next costs are the present map itself.
    EXPECT_EQ(&t.GetNextCosts(scratch), &t.Costs);
}

TEST(TypeFloorTest, NextProfitHoldSpeedAndMoney) {
    const CostAndProfit::Grid table = Table();
    double profit = 0, money = 0;
    int32_t hold = 0;
    Make(1, 0, 8, table).GetNextProfitAndHoldSpeed(profit, hold, money);
    EXPECT_EQ(profit, 61.0);
    EXPECT_EQ(hold, 60);
    EXPECT_EQ(money, 5.0);
    // From pump 9 the next state is tier 1 at pump 0, so the hold speed drops back from 60 to 30
    // while profit and money rise.
    Make(1, 0, 9, table).GetNextProfitAndHoldSpeed(profit, hold, money);
    EXPECT_EQ(profit, 62.0);
    EXPECT_EQ(hold, 30);
    EXPECT_EQ(money, 25.0);
}

TEST(TypeFloorTest, PseudoTypesComputeNothing) {
    TypeFloor odd(TypeFloor::OddFloor, true, false, true);
    EXPECT_EQ(odd.Tier, 0);
    EXPECT_EQ(odd.PumpLevel, 1);
    EXPECT_TRUE(odd.CanBuild);
    EXPECT_TRUE(odd.IsOpen);
    EXPECT_EQ(odd.GetHoldSpeed(), 33);
    odd.UpdateAll();
    EXPECT_TRUE(odd.CanBuild);
    EXPECT_EQ(odd.Price, 0.0);
    // NaN compares unequal to everything, itself included, so an equality check could not pass
    // here.
    EXPECT_TRUE(std::isnan(odd.Profit));   // no base value and no divisor: no profit
    TypeFloor bonus(TypeFloor::BonusFloor, [](int32_t) {});
    bonus.PumpLevel = 9;
    EXPECT_EQ(bonus.GetHoldSpeed(), 60);
    EXPECT_EQ(bonus.Balance(), BalanceType::OldBuy);
    EXPECT_EQ(TypeFloor::GetTierByLevel(19), 1);
}

TEST(TypeFloorTest, TierRatiosInSinglePrecision) {
    // The ratios fit 2^index + 1.5^tier - 1: tier 3 and index 2 give 4 + 3.375 - 1 = 6.375. Each
    // value is exact in binary, which allows the comparison without a tolerance.
    const struct { int tier, index; float ratio; } cases[] = {
        {0, 0, 1.0f}, {1, 0, 1.5f}, {2, 1, 3.25f}, {3, 2, 6.375f}, {0, 7, 128.0f}, {3, 7, 130.375f}};
    for (const auto& c : cases) {
        EXPECT_EQ(TypeFloor::TierRatios(c.tier, c.index), c.ratio);
    }
}

} // namespace
} // namespace Keldrin
