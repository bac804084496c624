/*
 * Checks that ManagedInt starts at zero, converts to and from int32_t, and wraps around in 32-bit
 * arithmetic.
 */
#include "core/ManagedInt.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Keldrin::ManagedInt;

TEST(ManagedIntTest, DefaultIsZeroAndConvertsBothWays) {
    ManagedInt m;
    EXPECT_EQ(m.Value, 0);
    m = 7;
    int32_t plain = m;
    EXPECT_EQ(plain, 7);
}

TEST(ManagedIntTest, ArithmeticGivesPlainIntegersAndWraps) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    // The last two rows leave the range: max + 1 gives min, and min - 1 gives max. Plain signed
    // overflow is undefined in C++, so these results cannot come from ordinary int addition.
    struct Case {
        int32_t held, operand, sum, difference;
    } cases[] = {
        {5, 2, 7, 3},
        {0, 0, 0, 0},
        {-3, 5, 2, -8},
        {max, 1, min, max - 1},
        {min, 1, min + 1, max},
    };
    for (const Case& c : cases) {
        ManagedInt m = c.held;
        EXPECT_EQ(m + c.operand, c.sum) << c.held << " + " << c.operand;
        EXPECT_EQ(m - c.operand, c.difference) << c.held << " - " << c.operand;
    }
}

} // namespace
