/*
 * Checks that ManagedDouble starts at 0.0 and gives plain doubles; the operands are exact in
 * binary, so EXPECT_EQ suffices.
 */
#include "core/ManagedDouble.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::ManagedDouble;

TEST(ManagedDoubleTest, ArithmeticGivesPlainNumbers) {
    ManagedDouble m;
    EXPECT_EQ(m.Value, 0.0);
    m = 5.0;
    EXPECT_EQ(m - 2.0, 3.0);
    EXPECT_EQ(m + 2.5, 7.5);
    EXPECT_EQ(m * 3.0, 15.0);
    m = m - 2.0;
    double plain = m;
    EXPECT_EQ(plain, 3.0);
}

} // namespace
