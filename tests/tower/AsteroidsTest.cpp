#include "tower/Asteroids.h"

#include "engine/Random.h"
#include "support/EngineFixture.h"
#include "core/TowerState.h"
#include "tower/TowerEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Keldrin::Asteroid;
using Keldrin::Asteroids;

class AsteroidsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        random = std::make_shared<Engine::ScriptedRandom>();
        Engine::Random::SetSource(random);
        group = &Engine::GameObject::Create("Asteroids");
        group->SetActive(false);
    }
    void TearDown() override {
        Engine::Random::SetSource(nullptr);
        EngineFixture::TearDown();
    }

    // A flight of r units (r / 6 seconds) at 45 degrees, starting on the x side.
    void ScriptFlight(double r) { random->Push({0.0, 0.0, 0.0, 0.5, 45.0, 1.0, r}); }

    Asteroid& Rock() { return Engine::GameObject::Create("Rock", group).AddComponent<Asteroid>(); }

    // Frames of 0.1 s until the rock's flight has gone the fraction.
    void FlyTo(const Asteroid& rock, float fraction) {
        while (rock.Flight().IsActive() && rock.Flight().ElapsedPercentage() < fraction) {
            Frames(1);
        }
    }

    std::shared_ptr<Engine::ScriptedRandom> random;
    Engine::GameObject* group = nullptr;
};

TEST_F(AsteroidsTest, FlightCrossesFromOneSideToTheOtherInRBySixSecondsOnXAndZOnly) {
    ScriptFlight(60.0);
    Asteroid& rock = Rock();
    auto& groupOf = group->AddComponent<Asteroids>();
    groupOf.Show();
    EXPECT_TRUE(groupOf.IsShowing());
    auto& t = rock.GetTransform();
    // r / cos 45 along x, at -0.3 r.
    EXPECT_NEAR(t.Position().x, 60.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(t.Position().y, -18.0f, 1e-4f);
    EXPECT_NEAR(t.Position().z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rock.Flight().Duration(), 10.0f);
    // The tower moves the rocks down while they fly: the height stays where it was put.
    t.SetPosition(t.Position() - glm::vec3(0.0f, 5.0f, 0.0f));
    ScriptFlight(90.0);
    Frames(101);
    EXPECT_NEAR(t.Position().y, -27.0f, 1e-3f) << "the next flight starts at -0.3 r";
    EXPECT_FLOAT_EQ(rock.Flight().Duration(), 15.0f);
}

TEST_F(AsteroidsTest, HideTable) {
    struct Case {
        float at;        // Fraction of the flight when told to hide; below 0 none flies
        bool atOnce;
    } cases[] = {{0.05f, true}, {0.5f, false}, {0.95f, true}, {-1.0f, true}};
    for (const Case& c : cases) {
        ScriptFlight(60.0);
        Asteroid& rock = Rock();
        group->SetActive(true);
        if (c.at >= 0.0f) {
            FlyTo(rock, c.at);
        } else {
            rock.Hide(nullptr);   // Stops the flight at its start
        }
        int hided = 0;
        rock.Hide([&] { ++hided; });
        EXPECT_EQ(hided, c.atOnce ? 1 : 0) << c.at;
        Frames(120);
        EXPECT_EQ(hided, 1) << c.at;
        EXPECT_FALSE(rock.Flight().IsActive()) << c.at << ": no new flight after hiding";
        group->SetActive(false);
        Engine::GameObject::Destroy(rock.GetGameObject());
        Frames(1);
    }
}

TEST_F(AsteroidsTest, GroupLeavesWithTheLastRockAndComesBackFlying) {
    ScriptFlight(60.0);
    Asteroid& quick = Rock();
    ScriptFlight(90.0);
    Asteroid& slow = Rock();
    auto& rocks = group->AddComponent<Asteroids>();
    rocks.Show();
    ASSERT_EQ(rocks.Count(), 2u);
    FlyTo(quick, 0.5f);   // 5 s: the slow one is at a third of its 15 s
    rocks.Hide();
    EXPECT_TRUE(group->ActiveSelf());
    Frames(52);           // The quick one has reported, the slow one flies on
    EXPECT_FALSE(quick.Flight().IsActive());
    EXPECT_TRUE(group->ActiveSelf());
    Frames(60);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(rocks.IsShowing());
    rocks.Show();
    EXPECT_FALSE(quick.IsStopped());
    EXPECT_TRUE(quick.Flight().IsActive());
    EXPECT_TRUE(slow.Flight().IsActive());
}

TEST_F(AsteroidsTest, EnvironmentHidesAtOnceOrGentlyAndOnlyWhileShowing) {
    ScriptFlight(60.0);
    Asteroid& rock = Rock();
    group->AddComponent<Asteroids>();
    auto& holder = Engine::GameObject::Create("Environment");
    auto& environment = holder.AddComponent<Keldrin::TowerEnvironment>();
    Keldrin::TowerEnvironmentScene scene;
    scene.Asteroids = group;
    environment.SetScene(scene);
    environment.HideAsteroids(false);   // Not showing: nothing happens
    EXPECT_FALSE(group->ActiveSelf());
    environment.ShowAsteroids();
    FlyTo(rock, 0.5f);
    environment.HideAsteroids(false);
    EXPECT_TRUE(group->ActiveSelf()) << "waits for the flight";
    environment.HideAsteroids(true);
    EXPECT_FALSE(group->ActiveSelf());
}

} // namespace
