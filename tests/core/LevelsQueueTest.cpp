/*
 * Checks a queue of integers in which Put refuses a sixth value while AddFirst puts one at the
 * front even when five are waiting. Dequeue removes the front value and Get only reads it.
 */
#include "core/LevelsQueue.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::LevelsQueue;

TEST(LevelsQueueTest, PutRespectsTheCapacityOfFive) {
    LevelsQueue q;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(q.Put(i));
    }
    EXPECT_FALSE(q.Put(7));
    EXPECT_EQ(q.ToArray(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(LevelsQueueTest, AddFirstGoesBeyondTheCapacity) {
    LevelsQueue q;
    for (int i = 0; i < 5; ++i) {
        q.Put(i);
    }
    q.AddFirst(-1);
    EXPECT_EQ(q.Count(), 6);
    EXPECT_EQ(q.Get(), -1);
    // Get removed nothing, so six values are still queued and Put is refused.
    EXPECT_FALSE(q.Put(3));
}

TEST(LevelsQueueTest, AddFirstKeepsTheOrderBehind) {
    LevelsQueue q;
    q.Put(3);
    q.Put(1);
    q.AddFirst(-2);
    EXPECT_EQ(q.ToArray(), (std::vector<int32_t>{-2, 3, 1}));
    EXPECT_EQ(q.Dequeue(), -2);
    EXPECT_EQ(q.Get(), 3);
    EXPECT_EQ(q.Count(), 2);
}

TEST(LevelsQueueTest, EmptyAndClear) {
    LevelsQueue q;
    EXPECT_TRUE(q.Empty());
    EXPECT_TRUE(q.ToArray().empty());
    // Reading an empty queue throws instead of returning a default number.
    EXPECT_THROW(q.Get(), std::logic_error);
    EXPECT_THROW(q.Dequeue(), std::logic_error);
    q.Put(2);
    EXPECT_FALSE(q.Empty());
    q.Clear();
    EXPECT_TRUE(q.Empty());
}

} // namespace
