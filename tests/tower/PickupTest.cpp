#include "tower/Pickup.h"

#include "core/Localization.h"
#include "support/EngineFixture.h"
#include "tower/CounterCamera.h"
#include "tower/FloorBuildingSystem.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Keldrin::Pickup;

class RecordingBuilding : public Keldrin::FloorBuildingSystem {
public:
    struct Flew {
        int frame;
        int32_t index;
        double value;
    };
    void ResourceFlew(int32_t index, double value) override { flew.push_back({*frame, index, value}); }
    const int* frame = nullptr;
    std::vector<Flew> flew;
};

// Frames of 1/32 s. The first frame starts the hops and runs their first step, so the hops end on
// frames 21, 32 and 39, as a coin's (t = n/32 > pi/5, pi/10, pi/15). Frame 40 lands it; the rest
// needs time > 0.5: 17 frames, to frame 57; the flight's time runs 1/16 a frame, u = time³.
class PickupTest : public TestSupport::EngineFixture {
protected:
    static constexpr double Dt = 1.0 / 32.0;

    void SetUp() override {
        EngineFixture::SetUp();
        building.frame = &frame;
        object = &Engine::GameObject::Create("pickup");
        object->SetActive(false);
        pickup = &object->AddComponent<Pickup>();
        pickup->Construct(building, ui);
    }
    void Pull(glm::vec3 from, glm::vec3 target, int32_t index, double value) {
        frame = 0;
        object->GetTransform().SetPosition(from);
        pickup->SetValue(value);
        pickup->Pull(index, target);
    }
    void Step() {
        ++frame;
        Frames(1, Dt);
    }
    glm::vec3 Pos() const { return object->GetTransform().Position(); }

    RecordingBuilding building;
    Keldrin::UIController ui;
    Engine::GameObject* object = nullptr;
    Pickup* pickup = nullptr;
    int frame = 0;
};

TEST_F(PickupTest, PhasesAndOneCredit) {
    Pull({0, 5, 0}, {20, 5, 0}, 3, 7.25);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(pickup->IsFlying());
    EXPECT_EQ(pickup->Phase(), 0);
    EXPECT_EQ(pickup->Index(), 3);

    struct Change {
        int frame;
        int32_t phase;
    };
    std::vector<Change> changes;
    int32_t phase = 0;
    while (pickup->IsFlying() && frame < 200) {
        Step();
        if (frame == 1) {
            EXPECT_FLOAT_EQ(pickup->Hops().Ampl, 8.0f);   // 20² / 100 + 4
            EXPECT_NEAR(Pos().y, 5.0f + 8.0f * std::sin(5.0f / 32.0f) + 0.4f, 1e-4f);
        }
        if (pickup->Phase() != phase) {
            phase = pickup->Phase();
            changes.push_back({frame, phase});
        }
        if (frame == 40) {
            EXPECT_EQ(Pos(), glm::vec3(20.0f, 5.4f, 0.0f));
        }
    }
    const Change expected[] = {{1, 1}, {21, 2}, {32, 3}, {39, 4}, {40, 5}, {57, 6}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].frame, expected[i].frame) << i;
        EXPECT_EQ(changes[i].phase, expected[i].phase) << i;
    }
    // No main camera: the counter's ray is met at the origin; from (20, 5.4, 0) the squared
    // distance 429.16 (1 - u)² drops below 5 at u = 1, the 16th flight frame (73).
    ASSERT_EQ(building.flew.size(), 1u);
    EXPECT_EQ(building.flew[0].frame, 73);
    EXPECT_EQ(building.flew[0].index, 3);
    EXPECT_DOUBLE_EQ(building.flew[0].value, 7.25);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(pickup->IsFlying());
    Frames(10, Dt);
    EXPECT_EQ(building.flew.size(), 1u);
}

TEST_F(PickupTest, FlightEndsAfterTimeTwo) {
    TestSupport::MakeUnreachableCounterCamera();
    Pull({0, 5, 0}, {20, 5, 0}, 0, 1.0);
    while (pickup->IsFlying() && frame < 200) {
        Step();
    }
    // Time above 2 after 33 flight frames.
    ASSERT_EQ(building.flew.size(), 1u);
    EXPECT_EQ(building.flew[0].frame, 57 + 33);
}

TEST_F(PickupTest, NotPulledDoesNothing) {
    object->SetActive(true);
    Frames(30, Dt);
    EXPECT_EQ(Pos(), glm::vec3(0.0f));
    EXPECT_TRUE(building.flew.empty());
}

TEST_F(PickupTest, EndCreditsAndHidesAtOnce) {
    Pull({0, 5, 0}, {20, 5, 0}, 5, 2.0);
    Step();
    pickup->End();
    ASSERT_EQ(building.flew.size(), 1u);
    EXPECT_EQ(building.flew[0].index, 5);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(pickup->IsFlying());
}

// The routine form flies the same way, aiming at the ray it is given: from the origin along +x,
// met at the pickup's depth x = 20, that is (20, 0, 0), 5.4 below where it rests. The squared
// distance 29.16 (1 - u)² drops below 5 at time 14/16 (u = 0.670: 3.18; 13/16 gives 6.27), the
// 14th flight frame after the rest ends on frame 57.
TEST_F(PickupTest, RoutineFormTakesTheRayItIsGiven) {
    Pull({0, 5, 0}, {20, 5, 0}, 2, 4.0);
    std::vector<int32_t> asked;
    pickup->StartFlight([&](int32_t index) {
        asked.push_back(index);
        return Engine::Ray{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    });
    while (pickup->IsFlying() && frame < 200) {
        Step();
    }
    ASSERT_EQ(building.flew.size(), 1u);
    EXPECT_EQ(building.flew[0].frame, 71);
    EXPECT_EQ(building.flew[0].index, 2);
    EXPECT_EQ(asked, std::vector<int32_t>(14, 2));
}

} // namespace
