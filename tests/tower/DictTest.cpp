/*
 * Checks the block dictionary: how coordinates pack into an integer key, what a missing key reads
 * as, when storing an empty block removes an entry, and in which order entries are visited after
 * removals.
 */
#include "tower/Dict.h"

#include <gtest/gtest.h>

#include <vector>

using Keldrin::BlockInfo;
using Keldrin::Dict;

namespace {

BlockInfo WithId(Keldrin::MeshBlock* kind, int id) {
    BlockInfo b;
    b.Block = kind;
    b.Parameters.Id = id;
    return b;
}

std::vector<int> Keys(const Dict& d) {
    std::vector<int> keys;
    d.ForEach([&](int key, const BlockInfo&) { keys.push_back(key); });
    return keys;
}

TEST(Dict, KeysPackCoordinates) {
    // Each coordinate has 5 bits, so 0 to 31 fit without overlap: (1, 2, 3) gives 1024 + 64 + 3 =
    // 1091.
    EXPECT_EQ(Dict::Key(1, 2, 3), (1 << 10) | (2 << 5) | 3);
    EXPECT_EQ(Dict::Key(29, 29), (29 << 5) | 29);
}

TEST(Dict, MissingKeyReadsEmpty) {
    Dict d(4);
    EXPECT_EQ(d.Get(1, 2, 3).Block, nullptr);
    EXPECT_EQ(d.Get(1, 2).Block, nullptr);
}

TEST(Dict, PlateSetOfEmptyBlockRemovesKey) {
    Keldrin::MeshBlock kind;
    Dict d(4);
    d.Set(3, 4, WithId(&kind, 1));
    EXPECT_EQ(d.Count(), 1);
    d.Set(3, 4, BlockInfo());
    EXPECT_EQ(d.Count(), 0);
    d.Set(3, 1, 4, BlockInfo());
    EXPECT_EQ(d.Count(), 1);  // The three-key form stores empty blocks
}

TEST(Dict, IterationKeepsInsertionOrderAndRefillsFreedSlots) {
    Keldrin::MeshBlock kind;
    // The 2 is no limit, as forty entries follow.
    Dict d(2);
    for (int i = 0; i < 40; ++i) {
        d.SetByKey(i * 7, WithId(&kind, i));
    }
    d.RemoveKey(7);
    d.RemoveKey(14);
    // Key 14 was freed last, so 1000 takes its slot, the third; the second, freed by 7, stays
    // empty and is skipped, which puts 1000 right after 0.
    d.SetByKey(1000, WithId(&kind, 100));
    std::vector<int> keys = Keys(d);
    ASSERT_EQ(keys.size(), 39u);
    EXPECT_EQ(keys[0], 0);
    EXPECT_EQ(keys[1], 1000);  // The most recently freed slot is reused
    EXPECT_EQ(keys[2], 21);
    EXPECT_EQ(d.GetByKey(21 * 7).Parameters.Id, 21);
    d.SetByKey(21, WithId(&kind, 99));  // Replacing keeps the place
    EXPECT_EQ(Keys(d)[2], 21);
    EXPECT_EQ(d.GetByKey(21).Parameters.Id, 99);
}

} // namespace
