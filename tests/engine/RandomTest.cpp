/*
 * Checks the seeded and scripted random sources on their own, then the engine-wide Engine::Random
 * that draws from whichever source is installed. The seeded tests fix the seed, so a failure
 * repeats on the next run. They pin down the range rules: integer ranges leave out the top, while
 * fractions and float ranges include it. The last two tests swap global sources and clear them
 * with nullptr, so a scripted source does not leak into a later test.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <vector>

namespace {

using Engine::RandomDraw;
using Engine::RandomDrawKind;
using Engine::ScriptedRandom;
using Engine::SeededRandom;

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The short circuit stops drawing from c at the first mismatch. Only a and b have to stay
        // in step.
        differs = differs || x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.SetSeed(42);
    b.SetSeed(42);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndGiveMinWhenEmpty) {
    struct Case {
        int min;
        int max;
    };
    // {5, 3} must give 5 and {7, 8} only 7. The width of {INT_MIN, INT_MAX} is 2^32 - 1, too big
    // for an int, so a subtraction in int would overflow.
    const Case cases[] = {{0, 2}, {-3, 3}, {7, 8}, {0, 0}, {5, 3}, {-1, -1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    SeededRandom random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        for (int i = 0; i < 500; ++i) {
            int v = random.Range(c.min, c.max);
            if (c.max <= c.min) {
                ASSERT_EQ(v, c.min);
            } else {
                ASSERT_GE(v, c.min);
                ASSERT_LT(v, c.max);
            }
        }
    }
}

TEST(RandomTest, IntegerDrawsCoverTheRangeEvenly) {
    SeededRandom random(2024);
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) {
        // The draw indexes the array directly, so this relies on 4 never coming back. Each bucket
        // expects 40000 / 4 = 10000 hits with a standard deviation of about 87, which makes the
        // margin of 1000 wide.
        ++counts[random.Range(0, 4)];
    }
    for (int n : counts) {
        EXPECT_GT(n, 9000);
        EXPECT_LT(n, 11000);
    }
}

TEST(RandomTest, FractionsReachBothEnds) {
    EXPECT_EQ(SeededRandom::FractionOfStep(0), 0.0f);
    EXPECT_EQ(SeededRandom::FractionOfStep(SeededRandom::FractionSteps), 1.0f);
    EXPECT_EQ(SeededRandom::FractionOfStep(SeededRandom::FractionSteps / 2), 0.5f);
    SeededRandom random(9);
    for (int i = 0; i < 10000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, FloatRangesHitTheirEndsExactlyDespiteRounding) {
    struct Case {
        float min;
        float max;
    };
    // Pairs where min + (max - min) * 1 does not round back to max in single precision.
    const Case cases[] = {{0.1f, 0.7f}, {-3.3f, 1e7f}, {1e-7f, 3e8f}, {5.0f, 5.0f}, {2.0f, -1.0f}, {-1e30f, 1e30f}};
    SeededRandom random(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        EXPECT_EQ(SeededRandom::Lerp(c.min, c.max, 0.0f), c.min);
        EXPECT_EQ(SeededRandom::Lerp(c.min, c.max, 1.0f), c.max);
        // {2, -1} is given in reverse, so the bounds are sorted first: lo is -1 and hi is 2.
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        for (float t : {1e-7f, 0.5f, 0.9999999f}) {
            float v = SeededRandom::Lerp(c.min, c.max, t);
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
        }
        for (int i = 0; i < 1000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST(RandomTest, ScriptedGeneratorRecordsEveryDraw) {
    ScriptedRandom random;
    // Five values serve the five draws below. The empty range still uses up the 2.5 although it
    // returns 3, which is why nothing remains.
    random.Push({1, 0.25, 9, -4, 2.5});
    EXPECT_EQ(random.Range(0, 2), 1);
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.Range(0, 5), 4);                     // clamped below the top
    EXPECT_EQ(random.Range(-2.0f, 2.0f), -2.0f);          // clamped to the bottom
    EXPECT_EQ(random.Range(3, 3), 3);                     // empty range: min
    EXPECT_EQ(random.Remaining(), 0u);
    // With the script used up, a draw still succeeds. Its value is kept because the record must
    // hold the same number.
    float unscripted = random.Value();
    EXPECT_GE(unscripted, 0.0f);
    const std::vector<RandomDraw> expected = {
        {RandomDrawKind::Int, 0, 2, 1},
        {RandomDrawKind::Fraction, 0, 1, 0.25},
        {RandomDrawKind::Int, 0, 5, 4},
        {RandomDrawKind::Float, -2, 2, -2},
        {RandomDrawKind::Int, 3, 3, 3},
        {RandomDrawKind::Fraction, 0, 1, unscripted},
    };
    EXPECT_EQ(random.Draws(), expected);
}

TEST(RandomTest, EngineGeneratorIsSeedableAndReplaceable) {
    Engine::Random::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(Engine::Random::Range(0, 100));
    }
    Engine::Random::InitState(5);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Engine::Random::Range(0, 100), first[i]);
    }

    // The test keeps its own share, so the draws stay readable and the address cannot be reused
    // before the comparison at the end.
    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->Push(0.75);
    Engine::Random::SetSource(scripted);
    EXPECT_EQ(Engine::Random::Value(), 0.75f);
    EXPECT_EQ(scripted->Draws().size(), 1u);
    Engine::Random::SetSource(nullptr);
    EXPECT_NE(&Engine::Random::Source(), scripted.get());
}

TEST(RandomTest, ShuffleGeneratorIsSeparateFromTheEngineGenerator) {
    EXPECT_NE(&Engine::Random::ShuffleSource(), &Engine::Random::Source());
    auto scripted = std::make_shared<ScriptedRandom>();
    Engine::Random::SetShuffleSource(scripted);
    EXPECT_EQ(&Engine::Random::ShuffleSource(), scripted.get());
    Engine::Random::SetShuffleSource(nullptr);
    EXPECT_NE(&Engine::Random::ShuffleSource(), scripted.get());
    // Two back-to-back calls must differ, even within one clock tick.
    EXPECT_NE(Engine::Random::TimeSeed(), Engine::Random::TimeSeed());
}

} // namespace
