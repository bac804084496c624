#include "tower/Coin2.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Keldrin::Coin2;

// Frames of 1/32 s: the routine takes its first step when the coin starts and one a frame after,
// so the hops end on frames 21, 32 and 39, as a thrown coin's.
class Coin2Test : public TestSupport::EngineFixture {};

TEST_F(Coin2Test, HopsInLocalCoordinatesThenRests) {
    Engine::GameObject& parent = Engine::GameObject::Create("scene");
    parent.GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    Engine::GameObject& o = Engine::GameObject::Create("coin", &parent);
    Coin2& coin = o.AddComponent<Coin2>();
    coin.SetTarget({0.0f, 0.0f, 10.0f});

    Frames(1, 1.0 / 32.0);
    // 10² / 100 + 0.5 high; progress (5/32) / 3.14 * 16/21 along z.
    EXPECT_FLOAT_EQ(coin.Hops().Ampl, 1.5f);
    EXPECT_NEAR(o.GetTransform().LocalPosition().z, 10.0f * 0.0379141f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().LocalPosition().y, 1.5f * std::sin(5.0f / 32.0f), 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().x, 100.0f, 1e-4f);

    int frame = 1;
    while (coin.Hops().Hopping() && frame < 100) {
        Frames(1, 1.0 / 32.0);
        ++frame;
    }
    EXPECT_EQ(frame, 39);
    Frames(1, 1.0 / 32.0);
    EXPECT_EQ(o.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(coin.IsRunning());
    Frames(20, 1.0 / 32.0);
    EXPECT_FALSE(coin.IsRunning());                  // Rested 0.5 s and ended
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 10.0f));
}

} // namespace
