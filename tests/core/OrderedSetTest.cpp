/*
 * Checks that the set keeps insertion order through repeated adds and removals, with Add and
 * Remove reporting whether anything changed.
 */
#include "core/OrderedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keldrin::OrderedSet;

TEST(OrderedSetTest, EnumeratesInInsertionOrderWithoutDuplicates) {
    OrderedSet<std::string> set;
    EXPECT_TRUE(set.Add("zeta"));
    EXPECT_TRUE(set.Add("alpha"));
    // The repeat is refused and "zeta" keeps its first position.
    EXPECT_FALSE(set.Add("zeta"));
    EXPECT_TRUE(set.Add("mid"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_TRUE(set.Contains("alpha"));
    EXPECT_TRUE(set.Remove("alpha"));
    EXPECT_FALSE(set.Remove("alpha"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_EQ(set.size(), 2u);
    // The initializer list drops repeats too: the second 3 vanishes, leaving 3, 1, 2.
    OrderedSet<int> ints{3, 1, 3, 2};
    EXPECT_EQ(std::vector<int>(ints.begin(), ints.end()), (std::vector<int>{3, 1, 2}));
}

} // namespace
