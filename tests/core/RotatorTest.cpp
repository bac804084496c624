/*
 * Steps frames of fixed length and checks how far Rotator turns an object and how Scaler shrinks
 * one. Rotator draws a random number to pick its direction, so the fixture replaces the random
 * source with scripted draws, which must be pushed before the component asks for them.
 */
#include "core/Rotator.h"
#include "core/Scaler.h"

#include "engine/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class RotatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        random = std::make_shared<Engine::ScriptedRandom>();
        Engine::Random::SetSource(random);
    }
    void TearDown() override {
        // Takes the scripted source out again so that its draws do not reach later tests.
        Engine::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }
    std::shared_ptr<Engine::ScriptedRandom> random;
};

TEST_F(RotatorTest, SpinsAboutItsOwnVerticalAxisAndMayStartReversed) {
    struct Case {
        double draw;
        float degreesPerFrame;
    };
    // A draw of 0.7 keeps the direction and 0.2 reverses it. Speed is per second: 1000 degrees
    // over a 0.1 s frame gives 100.
    const Case cases[] = {{0.7, 100.0f}, {0.2, -100.0f}};
    for (const Case& c : cases) {
        random->Push(c.draw);
        Engine::GameObject& object = Engine::GameObject::Create("fan");
        // Tipped by 90 degrees, the object's own vertical axis differs from the world's, so a spin
        // about the wrong one would show.
        object.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        Keldrin::Rotator& rotator = object.AddComponent<Keldrin::Rotator>();
        EXPECT_FLOAT_EQ(rotator.Speed(), c.degreesPerFrame * 10.0f);
        const glm::quat before = object.GetTransform().LocalRotation();
        Frames(1, 0.1);
        const glm::quat expected = before * glm::angleAxis(glm::radians(c.degreesPerFrame), glm::vec3(0, 1, 0));
        // q and -q are the same rotation, hence the absolute value of the dot product.
        EXPECT_NEAR(std::fabs(glm::dot(object.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
    }
}

TEST_F(RotatorTest, SetSpeedNegatesBelowHalf) {
    // Adding the component uses 0.9; the two SetSpeed calls then use 0.49, which negates, and 0.5,
    // which just does not.
    random->Push({0.9, 0.49, 0.5});
    Engine::GameObject& object = Engine::GameObject::Create("fan");
    Keldrin::Rotator& rotator = object.AddComponent<Keldrin::Rotator>();
    rotator.SetSpeed(30.0f);
    EXPECT_FLOAT_EQ(rotator.Speed(), -30.0f);
    rotator.SetSpeed(30.0f);
    EXPECT_FLOAT_EQ(rotator.Speed(), 30.0f);
    EXPECT_EQ(random->Draws().size(), 3u);
}

TEST_F(RotatorTest, ScalerPopsAndShrinksBackInAFifthOfASecond) {
    Engine::GameObject& object = Engine::GameObject::Create("counter");
    object.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Keldrin::Scaler& scaler = object.AddComponent<Keldrin::Scaler>();
    Frames(1, 0.05);
    // At rest it leaves the scale alone.
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
    scaler.Add();
    Frames(1, 0.05);
    // Add sets the scale to 1.2 and 0.05 s takes off 0.05. The result replaces the object's
    // earlier scale of 2 instead of multiplying it.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.15f, 1e-5f);
    Frames(3, 0.05);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(scaler.Scale(), 1.0f);
    // Stands still at time scale 0.
    scaler.Add();
    Engine::Time::SetTimeScale(0.0f);
    Frames(5, 0.05);
    EXPECT_FLOAT_EQ(scaler.Scale(), 1.2f);
}

} // namespace
