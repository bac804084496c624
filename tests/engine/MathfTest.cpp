/*
 * Checks the two-dimensional SmoothDamp: a zero time step, agreement with the scalar version,
 * arrival without overshoot, and the speed limit. Velocity is passed by reference and carried from
 * step to step, so each simulated movement keeps its own.
 */
#include "engine/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Mathf::SmoothDamp;

TEST(MathfTest, SmoothDamp2DStandsStillAtFrameTimeZero) {
    glm::vec2 velocity{3.0f, -2.0f};
    // A step of zero must leave position and velocity untouched. Deriving a velocity by dividing
    // by the time step would give NaN here.
    glm::vec2 p = SmoothDamp({1.0f, 2.0f}, {10.0f, -5.0f}, velocity, 0.14f, INFINITY, 0.0f);
    EXPECT_EQ(p, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(velocity, glm::vec2(3.0f, -2.0f));
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(velocity.x));
}

TEST(MathfTest, SmoothDamp2DMovesEachAxisLikeTheScalarSpring) {
    // Without a speed limit the spring is linear: each axis follows the scalar one.
    glm::vec2 v2{0.0f};
    float vx = 0.0f, vy = 0.0f;
    glm::vec2 p{0.0f, 0.0f};
    float x = 0.0f, y = 0.0f;
    for (int frame = 0; frame < 5; ++frame) {
        p = SmoothDamp(p, {100.0f, -40.0f}, v2, 0.14f, INFINITY, 1.0f / 60.0f);
        x = SmoothDamp(x, 100.0f, vx, 0.14f, INFINITY, 1.0f / 60.0f);
        y = SmoothDamp(y, -40.0f, vy, 0.14f, INFINITY, 1.0f / 60.0f);
        EXPECT_NEAR(p.x, x, 1e-3f) << frame;
        EXPECT_NEAR(p.y, y, 1e-3f) << frame;
    }
    EXPECT_GT(p.x, 0.0f);
    EXPECT_LT(p.x, 100.0f);
}

TEST(MathfTest, SmoothDamp2DLandsOnTheTargetWithoutOvershoot) {
    glm::vec2 velocity{0.0f};
    glm::vec2 p{0.0f, 0.0f};
    const glm::vec2 target{30.0f, 40.0f};
    // The start lies 50 from the target, as 30² + 40² = 50².
    float last = 50.0f;
    for (int frame = 0; frame < 200; ++frame) {
        p = SmoothDamp(p, target, velocity, 0.14f, INFINITY, 0.05f);
        // Projects the remaining way onto the unit direction (0.6, 0.8). At the start this gives
        // 18 + 32 = 50, and a negative value would mean an overshoot.
        const float left = glm::vec2(target - p).x * 0.6f + glm::vec2(target - p).y * 0.8f;
        EXPECT_GE(left, 0.0f) << "past the target at frame " << frame;
        EXPECT_LE(left, last);
        last = left;
    }
    EXPECT_NEAR(p.x, 30.0f, 1e-3f);
    EXPECT_NEAR(p.y, 40.0f, 1e-3f);
}

TEST(MathfTest, SmoothDamp2DSpeedLimitBoundsTheStep) {
    glm::vec2 velocity{0.0f};
    // At most maxSpeed × smoothTime of the distance is taken into account per step.
    glm::vec2 p = SmoothDamp({0.0f, 0.0f}, {1000.0f, 0.0f}, velocity, 0.5f, 10.0f, 0.1f);
    EXPECT_GT(p.x, 0.0f);
    // With a speed of 10 and a smooth time of 0.5 the limit is 5, far short of the 1000 to the
    // target.
    EXPECT_LT(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

} // namespace
