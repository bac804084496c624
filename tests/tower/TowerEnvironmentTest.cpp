/*
 * Checks how the tower's surroundings react as the tower grows and the player changes planet. The
 * fixture assembles a ground with two islands, water, a planet system, stars, a next planet and
 * asteroids, then hands them to TowerEnvironment through SetScene. Tests call the environment or
 * its PlanetSystem and read the outcome from transforms, active flags and material properties.
 * Positions and materials have to be in place before SetScene, because the environment's own
 * materials are checked against them right after set-up.
 */
#include "tower/TowerEnvironment.h"

#include "core/TowerState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/PlanetSystem.h"
#include "tower/SceneAssets.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::PlanetSystem;
using Keldrin::TowerEnvironment;

std::shared_ptr<Engine::Material> NamedMaterial(const std::string& name) {
    auto m = std::make_shared<Engine::Material>();
    m->SetName(name);
    return m;
}

// Makes an object with a renderer and a material of its own, so a change to one object's material
// cannot show up on another.
Engine::GameObject& Drawn(const std::string& name, Engine::GameObject* parent, const std::string& material) {
    auto& object = Engine::GameObject::Create(name, parent);
    object.AddComponent<Engine::MeshFilter>();
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(NamedMaterial(material));
    return object;
}

// Gives null for an object without a renderer, so a comparison with a real material fails instead
// of crashing.
std::shared_ptr<Engine::Material> MaterialOf(const Engine::GameObject& object) {
    const auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    return renderer != nullptr ? renderer->SharedMaterial() : nullptr;
}

class TowerEnvironmentTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& root = Engine::GameObject::Create("Environment");
        ground = &Drawn("Ground", nullptr, "ground");
        water = &Drawn("Water", nullptr, "water");
        water->GetTransform().SetPosition({15, 0.875f, 15});
        // At y 0 the islands' world heights equal their local ones, which keeps the expected
        // depths easy to work out.
        ground->GetTransform().SetPosition({13.5f, 0, 13.5f});
        // Islands at world heights 2 (above the water) and -0.5 (below it): ground y 0 plus their local y.
        auto& high = Drawn("Island high", ground, "island");
        high.GetTransform().SetLocalPosition({4, 2, 1});
        auto& low = Drawn("Island low", ground, "island");
        low.GetTransform().SetLocalPosition({-3, -0.5f, 2});
        auto& system = Engine::GameObject::Create("Planets");
        planets = &system.AddComponent<PlanetSystem>();
        auto& body = Drawn("Planet", &system, "planet");
        auto& clouds = Engine::GameObject::Create("Clouds", &system);
        // Created third under the system, after the body and the clouds. The height test fetches
        // the glow as child 2, so this order matters.
        auto& glow = Drawn("Glow", &system, "glow");
        // Tests read the glow colour from this instance, so they pass only if the planet system
        // writes to it in place.
        glowMaterial = MaterialOf(glow);
        earthPlanet = NamedMaterial("earth planet");
        moonPlanet = NamedMaterial("moon planet");
        // The material order sets the index: 0 is earth and 1 is moon.
        planets->SetParts(&body, &clouds, &glow, {earthPlanet, moonPlanet});
        // Starts hidden, so that tests can see the difference between a planet system that has
        // been shown and one that has not.
        system.SetActive(false);
        stars = &Engine::GameObject::Create("Stars");
        auto& next = Drawn("Next planet", nullptr, "next");
        nextPlanet = &next.AddComponent<Keldrin::NextPlanet>();
        nextPlanet->SetMaterials({NamedMaterial("moon"), NamedMaterial("mars")});
        next.SetActive(false);
        asteroids = &Engine::GameObject::Create("Asteroids");
        // The rocks start at different heights, -20 and -25, so a shift that set one common height
        // instead of moving each rock would be noticed.
        Engine::GameObject::Create("Rock 0", asteroids).GetTransform().SetPosition({60, -20, 0});
        Engine::GameObject::Create("Rock 1", asteroids).GetTransform().SetPosition({0, -25, 70});

        environment = &root.AddComponent<TowerEnvironment>();
        Keldrin::TowerEnvironmentScene scene;
        scene.Ground = ground;
        scene.Water = water;
        // The high island comes first, so index 0 of the islands' materials belongs to height 2
        // and index 1 to height -0.5.
        scene.Islands = {high.GetComponent<Engine::MeshRenderer>(), low.GetComponent<Engine::MeshRenderer>()};
        scene.Planets = planets;
        scene.Stars = stars;
        scene.Next = nextPlanet;
        scene.Asteroids = asteroids;
        scene.CraterMaterial = NamedMaterial("crater");
        environment->SetScene(std::move(scene));
    }
    void TearDown() override {
        // The main camera is static state that outlasts a test. It is cleared before the base
        // class tears down, so that it does not keep pointing at a camera from this test's scene.
        Keldrin::CameraForwardSmooth::SetMain(nullptr);
        EngineFixture::TearDown();
    }
    float Y(Engine::GameObject& o) const { return o.GetTransform().Position().y; }

    Engine::GameObject* ground = nullptr;
    Engine::GameObject* water = nullptr;
    Engine::GameObject* stars = nullptr;
    Engine::GameObject* asteroids = nullptr;
    PlanetSystem* planets = nullptr;
    Keldrin::NextPlanet* nextPlanet = nullptr;
    TowerEnvironment* environment = nullptr;
    std::shared_ptr<Engine::Material> earthPlanet, moonPlanet, glowMaterial;
};

TEST_F(TowerEnvironmentTest, OwnMaterialsAtCreation) {
    // The renderer must hold the very material the environment exposes; otherwise later changes to
    // the water level would not reach the drawn ground.
    EXPECT_EQ(MaterialOf(*ground), environment->GroundMaterial());
    EXPECT_FLOAT_EQ(environment->GroundMaterial()->GetFloat("_WaterLevel"), 0.875f);
    ASSERT_EQ(environment->IslandsMaterials().size(), 2u);
    EXPECT_FLOAT_EQ(environment->IslandsMaterials()[0]->GetFloat("_WaterDepth"), 0.5f); // 1 / |2|
    EXPECT_FLOAT_EQ(environment->IslandsMaterials()[1]->GetFloat("_WaterDepth"), 2.0f); // 1 / |-0.5|
    // The depths differ per island, so the two cannot share one material even though both started
    // from the same name.
    EXPECT_NE(environment->IslandsMaterials()[0], environment->IslandsMaterials()[1]);
}

TEST_F(TowerEnvironmentTest, TranslateFollowsTheTowerByGroundAndPlanet) {
    struct Case {
        bool groundActive, planetShowing;
        float ground, water, planet; // Heights after Translate(-7.3) from 0, 0.875 and 1
    };
    // Ground and water move together, and only while the ground is active. The planet moves when
    // it is showing or when the ground is inactive, so it stays at 1 in the second row alone. With
    // the ground active the water goes from 0.875 to -6.425, and a moving planet goes from 1 to
    // -6.3.
    const Case cases[] = {
        {true, true, -7.3f, 0.875f - 7.3f, 1.0f - 7.3f},
        {true, false, -7.3f, 0.875f - 7.3f, 1.0f},
        {false, true, 0.0f, 0.875f, 1.0f - 7.3f},
        {false, false, 0.0f, 0.875f, 1.0f - 7.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groundActive << c.planetShowing);
        // The cases share one scene and Translate moves things from where they are. Without this
        // reset the second case would start at -7.3 instead of 0.
        ground->GetTransform().SetPosition({13.5f, 0, 13.5f});
        water->GetTransform().SetPosition({15, 0.875f, 15});
        planets->GetGameObject().GetTransform().SetPosition({13.5f, 1, 13.5f});
        environment->GroundMaterial()->SetFloat("_WaterLevel", 0.875f);
        environment->IslandsMaterials()[1]->SetFloat("_WaterLevel", 0.875f);
        // ShowClouds hides the ground as it shows the planet, so the two states are set separately
        // here to reach all four combinations.
        c.planetShowing ? planets->Show(false, false) : planets->Hide();
        ground->SetActive(c.groundActive);
        environment->Translate(-7.3f);
        EXPECT_FLOAT_EQ(Y(*ground), c.ground);
        EXPECT_FLOAT_EQ(Y(*water), c.water);
        EXPECT_FLOAT_EQ(Y(planets->GetGameObject()), c.planet);
        EXPECT_FLOAT_EQ(environment->GroundMaterial()->GetFloat("_WaterLevel"), c.water); // Untouched without the ground
        EXPECT_FLOAT_EQ(environment->IslandsMaterials()[1]->GetFloat("_WaterLevel"), c.water);
    }
}

TEST_F(TowerEnvironmentTest, UpdateAllByHeightAboveThePlanet) {
    struct Case {
        float h, scale, glowScale, glowY, translation, detail, level1, level2;
    };
    // The rows can be checked against each other. The glow drops 3 for each 100 of height: 155 at
    // 500, 80 at 3000. From 1000 up the scale falls with the square of the height, so doubling
    // 1500 to 3000 leaves a quarter, 9.4815 to 2.3704. The translation is 0 at 1000, 0.25 at 1500
    // and 1 at 3000. Level2 is half of Level1 in each row.
    const Case cases[] = {
        {500, 33.3333f, 1.5f, 155, 0, 0.9658f, 390.625f, 195.3125f},
        {1000, 21.3333f, 1.5f, 140, 0, 0.9658f, 195.3125f, 97.65625f},
        {1500, 9.4815f, 1.39f, 125, 0.25f, 0.5507f, 97.65625f, 48.828125f},
        {3000, 2.3704f, 1.17f, 80, 1, 0.5507f, 48.828125f, 24.4140625f},
    };
    // Selects the earth material first, since the values are then read from it and the moon
    // material must stay untouched.
    planets->SwitchMaterial(0);
    planets->Show(true, true);
    const auto& glow = planets->GetGameObject().GetTransform().GetChild(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        planets->UpdateAll(c.h);
        EXPECT_NEAR(planets->GetGameObject().GetTransform().LocalScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(glow.LocalScale().y, c.glowScale, 1e-4f);
        EXPECT_NEAR(glow.LocalPosition().y, c.glowY, 1e-3f);
        EXPECT_FLOAT_EQ(earthPlanet->GetFloat("_Translation"), c.translation);
        EXPECT_NEAR(earthPlanet->GetFloat("_TranslationDetail"), c.detail, 1e-4f);
        EXPECT_FLOAT_EQ(earthPlanet->GetFloat("_Level1"), c.level1);
        EXPECT_FLOAT_EQ(earthPlanet->GetFloat("_Level2"), c.level2);
    }
    // Asks whether the property exists instead of reading it, because 0 is also a valid
    // translation for a low height.
    EXPECT_FALSE(moonPlanet->HasProperty("_Translation"));
}

TEST_F(TowerEnvironmentTest, PlanetsFollowTheCameraAfterTheFrameOnlyWhileShowing) {
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    Keldrin::CameraForwardSmooth::SetMain(&camera);
    // With the planet system later placed at y 0, this camera height is also the height above the
    // planet, 1390.
    cameraObject.GetTransform().SetPosition({0, 1390, 0});
    nextPlanet->GetGameObject().GetTransform().SetPosition({40, 5, -30});
    environment->ShowNextPlanet(0);
    Frames(1);
    EXPECT_FLOAT_EQ(Y(nextPlanet->GetGameObject()), 5.0f); // Planet system hidden: nothing moves

    environment->ShowClouds(); // Placed at the ground: y 0
    Frames(1);
    // h = 1390: next planet at 0 + 1200 + 190 / 7.
    EXPECT_NEAR(Y(nextPlanet->GetGameObject()), 1200.0f + 190.0f / 7.0f, 1e-3f);
    // Only the height follows the camera; x and z keep the values set at the start.
    EXPECT_FLOAT_EQ(nextPlanet->GetGameObject().GetTransform().Position().x, 40.0f);
    EXPECT_FLOAT_EQ(nextPlanet->GetGameObject().GetTransform().Position().z, -30.0f);
}

TEST_F(TowerEnvironmentTest, ShowCloudsTwiceChangesNothingTheSecondTime) {
    // Loading earth first fixes which planet material and glow colour the clouds should appear
    // with.
    environment->LoadEarth();
    environment->ShowClouds();
    EXPECT_TRUE(planets->IsShowing());
    EXPECT_TRUE(planets->IsGlowShowing());
    EXPECT_FALSE(ground->ActiveSelf());
    EXPECT_FALSE(water->ActiveSelf());
    EXPECT_TRUE(stars->ActiveSelf());
    EXPECT_EQ(planets->CurrentMaterial(), earthPlanet.get());
    EXPECT_EQ(glowMaterial->GetColor("_Color"), PlanetSystem::EarthGlowColor);
    // Moved and re-coloured in between: a second call leaves both alone.
    planets->GetGameObject().GetTransform().SetPosition({1, -50, 1});
    stars->SetActive(false);
    environment->ShowClouds();
    // A second call that ran in full would move the system back to the ground's height and switch
    // the stars on again.
    EXPECT_FLOAT_EQ(Y(planets->GetGameObject()), -50.0f);
    EXPECT_FALSE(stars->ActiveSelf());
}

TEST_F(TowerEnvironmentTest, MoonLayoutAndAsteroidsShift) {
    // Shown first, so that the load has something to hide.
    environment->ShowAsteroids();
    environment->LoadMoon();
    EXPECT_FALSE(asteroids->ActiveSelf()); // Hidden at once by the load
    EXPECT_TRUE(planets->IsShowing());
    EXPECT_FALSE(planets->IsGlowShowing());
    EXPECT_EQ(planets->CurrentMaterial(), moonPlanet.get());
    EXPECT_FALSE(water->ActiveSelf());
    for (Engine::GameObject* island : ground->Children()) {
        // The islands use the scene's crater material itself, not copies of it, so the pointers
        // must be equal.
        EXPECT_EQ(MaterialOf(*island), environment->Scene().CraterMaterial);
    }
    environment->ShiftAsteroids(10); // Not showing: nothing moves
    EXPECT_FLOAT_EQ(Y(*asteroids->Children()[0]), -20.0f);
    environment->ShowAsteroids();
    environment->ShiftAsteroids(10);
    // The shift lowers each rock by its argument: -20 becomes -30 and -25 becomes -35. The shift
    // made while hidden is not saved up, or this rock would be at -40.
    EXPECT_FLOAT_EQ(Y(*asteroids->Children()[0]), -30.0f);
    EXPECT_FLOAT_EQ(Y(*asteroids->Children()[1]), -35.0f);
    environment->ShowMoonGlow();
    EXPECT_EQ(glowMaterial->GetColor("_Color"), PlanetSystem::MoonGlowColor);
    EXPECT_TRUE(stars->ActiveSelf());
}

TEST_F(TowerEnvironmentTest, QualityShadersAndQueues) {
    Engine::Shader water("w", Engine::ShaderProgram::LitTextured, 2000);
    Engine::Shader island("i", Engine::ShaderProgram::LitTextured, 2000);
    Engine::Shader groundShader("g", Engine::ShaderProgram::LitTextured, 2000);
    Keldrin::ShaderVariant quality;
    quality.Water = &water;
    quality.Island = &island;
    quality.Ground = &groundShader;
    environment->SetQualityShaders(quality);
    // Shaders are compared by address: each material must refer to the shader it was given for its
    // kind, not to one that merely looks the same.
    EXPECT_EQ(&environment->WaterMaterial()->GetShader(), &water);
    EXPECT_EQ(&environment->GroundMaterial()->GetShader(), &groundShader);
    // Switching the shader must leave the ground and the islands on separate queue values, 2050
    // here and 2100 for the islands.
    EXPECT_EQ(environment->GroundMaterial()->RenderQueue(), 2050);
    // Each island has its own material, so the shader and queue have to be set on both.
    for (const auto& m : environment->IslandsMaterials()) {
        EXPECT_EQ(&m->GetShader(), &island);
        EXPECT_EQ(m->RenderQueue(), 2100);
    }
}

} // namespace
