/*
 * Checks that numbers up to 999 give their plain decimal text and that the neighbours outside, -1
 * and 1000, throw.
 */
#include "core/IntegerToString.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(IntegerToString, HoldsPlainDecimalTexts) {
    EXPECT_EQ(Keldrin::IntegerToString::At(0), "0");
    EXPECT_EQ(Keldrin::IntegerToString::At(7), "7");
    EXPECT_EQ(Keldrin::IntegerToString::At(999), "999");
    EXPECT_THROW(Keldrin::IntegerToString::At(1000), std::out_of_range);
    EXPECT_THROW(Keldrin::IntegerToString::At(-1), std::out_of_range);
}
