/*
 * Builds the object tree under "Scenery" and collects what the environment component needs into
 * one TowerEnvironmentScene. Part makes the objects that carry a mesh; BuildScenery places them,
 * groups the planet's parts and the rocks under parents of their own, and adds the planet, next
 * planet and asteroid components. The Moon ground and crater meshes get no object here and travel
 * only in that struct. It is handed over last, once the objects it points to exist.
 */
#include "tower/SceneryBuilder.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tower/Asteroids.h"
#include "tower/PlanetSystem.h"
#include "tower/TowerEnvironment.h"

namespace Keldrin {
namespace {

Engine::GameObject& Part(const char* name, Engine::GameObject* parent, const std::shared_ptr<Engine::Mesh>& mesh,
    const MaterialPtr& material, bool receiveShadows = false) {
    auto& object = Engine::GameObject::Create(name, parent);
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    // A null material, as passed below when a material list is empty, becomes a new default one,
    // so the renderer is never given null.
    renderer.SetSharedMaterial(material != nullptr ? material : std::make_shared<Engine::Material>());
    // The scenery is far larger than the shadow map's reach; only the ground near the tower takes shadows.
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(receiveShadows);
    return object;
}

} // namespace

Engine::GameObject& BuildScenery(const SceneryAssets& assets, TowerEnvironment& environment) {
    auto& root = Engine::GameObject::Create("Scenery");
    TowerEnvironmentScene scene;

    auto& ground = Part("Ground", &root, assets.EarthGroundMesh, assets.GroundMaterial, true);
    ground.GetTransform().SetPosition({13.5f, 0.0f, 13.5f});
    for (size_t i = 0; i < assets.Islands.size(); ++i) {
        const IslandPlace& place = assets.Islands[i];
        // Islands are children of the ground, so their places are relative to it: with the ground
        // at x 13.5, a local x of 10 is world x 23.5.
        auto& island = Part("Island", &ground, assets.IslandMesh, assets.IslandMaterial);
        island.GetTransform().SetLocalPosition(place.Position);
        island.GetTransform().SetLocalScale(place.Scale);
        island.GetTransform().SetLocalEulerAngles({0.0f, place.Turn, 0.0f});
        scene.Islands.push_back(island.GetComponent<Engine::MeshRenderer>());
    }
    auto& water = Part("Water", &root, assets.EarthWaterMesh, assets.WaterMaterial);
    water.GetTransform().SetPosition({15.0f, 0.875f, 15.0f});

    auto& planets = Engine::GameObject::Create("PlanetSystem", &root);
    auto& body = Part("Planet", &planets, assets.PlanetMesh,
        assets.PlanetMaterials.empty() ? nullptr : assets.PlanetMaterials.front());
    auto& clouds = Part("Clouds", &planets, assets.CloudsMesh, assets.CloudsMaterial);
    auto& glow = Part("Glow", &planets, assets.GlowMesh, assets.GlowMaterial);
    // Clouds and glow have their own switch besides the group's, so activating the group does not
    // by itself show them.
    clouds.SetActive(false);
    glow.SetActive(false);
    auto& planetSystem = planets.AddComponent<PlanetSystem>();
    planetSystem.SetParts(&body, &clouds, &glow, assets.PlanetMaterials);
    planets.SetActive(false);

    auto& next = Part("NextPlanet", &root, assets.NextPlanetMesh,
        assets.NextPlanetMaterials.empty() ? nullptr : assets.NextPlanetMaterials.front());
    next.GetTransform().SetPosition(assets.NextPlanetPosition);
    next.GetTransform().SetLocalScale(glm::vec3(assets.NextPlanetScale));
    auto& nextPlanet = next.AddComponent<NextPlanet>();
    nextPlanet.SetMaterials(assets.NextPlanetMaterials);
    next.SetActive(false);

    auto& stars = Part("Stars", &root, assets.StarsMesh, assets.StarsMaterial);
    stars.SetActive(false);

    // The group waits inactive: its rocks start flying when it is shown.
    auto& asteroids = Engine::GameObject::Create("Asteroids", &root);
    // Switched off before the first rock is added, so each Asteroid component is added under an
    // inactive group. A count of zero leaves the group empty.
    asteroids.SetActive(false);
    for (int32_t i = 0; i < assets.AsteroidsCount; ++i) {
        Part("Asteroid", &asteroids, assets.AsteroidMesh, assets.AsteroidMaterial).AddComponent<Asteroid>();
    }
    asteroids.AddComponent<Asteroids>();

    scene.Ground = &ground;
    scene.Water = &water;
    scene.EarthGroundMesh = assets.EarthGroundMesh;
    scene.MoonGroundMesh = assets.MoonGroundMesh;
    scene.EarthWaterMesh = assets.EarthWaterMesh;
    scene.IslandMesh = assets.IslandMesh;
    scene.CraterMesh = assets.CraterMesh;
    scene.Planets = &planetSystem;
    scene.Stars = &stars;
    scene.Next = &nextPlanet;
    scene.CraterMaterial = assets.CraterMaterial;
    scene.Asteroids = &asteroids;
    scene.SpaceColor = assets.SpaceColor;
    // The struct is moved from here and must not be read afterwards.
    environment.SetScene(std::move(scene));
    return root;
}

} // namespace Keldrin
