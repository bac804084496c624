#include "tower/Coin.h"

#include "core/Economy.h"
#include "core/Localization.h"
#include "support/EngineFixture.h"
#include "tower/CounterCamera.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Keldrin::Coin;
using Step = Keldrin::Coin2AnimationStep;

// Frames of 1/32 s, exact in binary. Hop k ends on its first frame with 5 k t > pi: t = n/32 >
// pi/5, pi/10, pi/15 -> n = 21, 11, 7: the hops end on frames 21, 32 and 39. The rest counts 16
// frames to 0.5 (frame 55); the flight's time runs 1/16 a frame, u = time³.
class CoinTest : public TestSupport::EngineFixture {
protected:
    static constexpr double Dt = 1.0 / 32.0;

    void SetUp() override {
        EngineFixture::SetUp();
        _economy.PointsChanged.Add([this](double) { credits.push_back(frame); });
        object = &Engine::GameObject::Create("coin");
        object->SetActive(false);
        coin = &object->AddComponent<Coin>();
        coin->Construct(_economy, ui);
    }
    // What the controller does: place, aim, value, show.
    void Throw(glm::vec3 from, glm::vec3 target, double value) {
        frame = 0;
        object->GetTransform().SetPosition(from);
        coin->SetTarget(target);
        coin->SetValue(value);
        object->SetActive(true);
    }
    void Step() {
        ++frame;
        Frames(1, Dt);
    }
    glm::vec3 Pos() const { return object->GetTransform().Position(); }

    Keldrin::TowerState state;
    Keldrin::TasksSystem tasks;
    Keldrin::Economy _economy{state, tasks};
    Keldrin::UIController ui;
    Engine::GameObject* object = nullptr;
    Coin* coin = nullptr;
    int frame = 0;
    std::vector<int> credits;
};

TEST_F(CoinTest, HopsRestsFliesToTheCounterAndCreditsOnce) {
    Throw({0, 5, 0}, {20, 5, 0}, 12.5);
    EXPECT_EQ(coin->Step(), Step::Bounce);
    Step();
    // The first hop is 20² / 100 + 4 high. Frame 1: angle 5/32, progress (5/32) / 3.14 * 16/21.
    EXPECT_FLOAT_EQ(coin->Hops().Ampl, 8.0f);
    EXPECT_NEAR(Pos().x, 20.0f * 0.0379141f, 1e-4f);
    EXPECT_NEAR(Pos().y, 5.0f + 8.0f * std::sin(5.0f / 32.0f) + 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(Pos().z, 0.0f);

    float peak = 0.0f;
    std::vector<int> hopEnds;
    int count = 1;
    while (coin->Step() == Step::Bounce && frame < 100) {
        Step();
        peak = std::max(peak, Pos().y - 5.4f);
        if (coin->Hops().Count != count) {
            count = coin->Hops().Count;
            hopEnds.push_back(frame);
        }
    }
    EXPECT_NEAR(peak, 8.0f, 0.001f);
    EXPECT_EQ(hopEnds, (std::vector<int>{21, 32, 39}));
    EXPECT_EQ(coin->Step(), Step::TimeGap);
    EXPECT_EQ(Pos(), glm::vec3(20.0f, 5.4f, 0.0f));  // On the target, lifted

    while (coin->Step() == Step::TimeGap && frame < 100) {
        Step();
        EXPECT_EQ(Pos(), glm::vec3(20.0f, 5.4f, 0.0f));
    }
    EXPECT_EQ(frame, 55);
    EXPECT_TRUE(credits.empty());

    // No main camera: the counter's ray runs from the origin along +z, met at the coin's depth
    // z = 0, the origin. From (20, 5.4, 0): squared distance 429.16 (1 - u)², below 5 first at
    // u = 1 (time 15/16 gives u = 0.824: 13.3), the 16th flight frame.
    Step();
    EXPECT_EQ(coin->EndPosition(), glm::vec3(0.0f));
    const float u = 1.0f / 4096.0f;
    EXPECT_NEAR(Pos().x, 20.0f * (1.0f - u), 1e-4f);
    EXPECT_NEAR(Pos().y, 5.4f * (1.0f - u), 1e-4f);
    while (credits.empty() && frame < 200) {
        Step();
    }
    EXPECT_EQ(credits, std::vector<int>{71});
    EXPECT_DOUBLE_EQ(state.Points, 12.5);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(coin->Step(), Step::None);
    Frames(10, Dt);
    EXPECT_EQ(credits.size(), 1u);
}

TEST_F(CoinTest, FlightEndsAtTimeTwoWhereverTheCoinIs) {
    TestSupport::MakeUnreachableCounterCamera();
    Throw({0, 5, 0}, {20, 5, 0}, 3.0);
    while (coin->Step() != Step::Flew && frame < 100) {
        Step();
    }
    ASSERT_EQ(frame, 55);
    // Time 2 after 32 flight frames; the 33rd credits.
    while (credits.empty() && frame < 200) {
        Step();
    }
    EXPECT_EQ(credits, std::vector<int>{55 + 33});
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(CoinTest, ShownAgainStartsOver) {
    Throw({0, 5, 0}, {20, 5, 0}, 1.0);
    while (credits.empty() && frame < 200) {
        Step();
    }
    Throw({0, 0, 0}, {0, 0, 10}, 2.0);
    EXPECT_EQ(coin->Step(), Step::Bounce);
    Step();
    EXPECT_FLOAT_EQ(coin->Hops().Ampl, 5.0f);        // 10² / 100 + 4
    while (credits.size() < 2 && frame < 200) {
        Step();
    }
    EXPECT_DOUBLE_EQ(state.Points, 3.0);
}

TEST_F(CoinTest, StandsStillAtTimeScaleZero) {
    Throw({0, 5, 0}, {20, 5, 0}, 1.0);
    Step();
    glm::vec3 p = Pos();
    Engine::Time::SetTimeScale(0.0f);
    Frames(300, Dt);
    EXPECT_EQ(Pos(), p);
    EXPECT_TRUE(credits.empty());
}

// linePoint + k * unit(lineVec), k = ((planePoint - linePoint) . n) / (lineVec . n): k counts in
// lengths of lineVec and steps along its unit, so only a unit lineVec lands on the plane (the
// counters' rays are unit rays).
TEST(LinePlaneIntersectionTest, Cases) {
    struct Case {
        glm::vec3 point, vec, normal, planePoint;
        bool met;
        glm::vec3 at;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {3, 4, 7}, true, {0, 0, 7}},
        {{1, 2, 3}, {0, 0, 2}, {0, 0, 1}, {0, 0, 10}, true, {1, 2, 6.5f}}, // k = 7 / 2 units along +z
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 5, 0}, false, {0, 0, 0}},    // Parallel
        {{5, 5, 5}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, false, {0, 0, 0}},    // No direction
        {{0, 10, 0}, {0, -3, 0}, {0, 1, 0}, {0, 4, 0}, true, {0, 8, 0}},   // k = (-6) / (-3) = 2 units along -y
    };
    for (const Case& c : cases) {
        glm::vec3 out(9.0f);
        EXPECT_EQ(Coin::LinePlaneIntersection(out, c.point, c.vec, c.normal, c.planePoint), c.met);
        EXPECT_EQ(out, c.at);
    }
}

} // namespace
