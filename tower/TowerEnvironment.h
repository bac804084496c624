#pragma once
// The scenery around the tower of the current location: ground, water, islands or craters, stars, the
// planet system, the next planet and the asteroids. It follows the tower down when lower floors are
// trimmed and updates the planets by camera height after each frame.

#include "engine/Container.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
}

namespace Keldrin {

class NextPlanet;
class PlanetSystem;
class TowerState;
struct ShaderVariant;

// What the scene sets on the component; the islands are the ground's renderers of its children, in child order.
struct TowerEnvironmentScene {
    Engine::GameObject* Ground = nullptr;
    Engine::GameObject* Water = nullptr;
    std::vector<Engine::MeshRenderer*> Islands;
    std::shared_ptr<Engine::Mesh> EarthGroundMesh, MoonGroundMesh, EarthWaterMesh, IslandMesh, CraterMesh;
    PlanetSystem* Planets = nullptr;
    Engine::GameObject* Stars = nullptr;
    NextPlanet* Next = nullptr;
    std::shared_ptr<Engine::Material> CraterMaterial;
    Engine::GameObject* Asteroids = nullptr;
    Engine::Color SpaceColor = Engine::Color::Black();     // The sky above the clouds
};

class TowerEnvironment : public Engine::Injectable<TowerEnvironment> {
public:
    static constexpr float AvgFloorHeight = 3.65f;

    void Construct(TowerState& towerState);
    void SetScene(TowerEnvironmentScene scene);         // Takes own copies of the ground, water and island materials

    void LoadEarth();
    void LoadMoon();
    void ShowClouds();
    void HideGround();
    void ShowMoonGlow();
    void ShowNextPlanet(int index);
    void HideNextPlanet();
    void ShowAsteroids();
    void HideAsteroids(bool immediately);
    // Called by the tower controller (virtual: its tests record them).
    virtual void Translate(float deltaY);
    virtual void ShiftAsteroids(float offset);
    virtual void SetQualityShaders(const ShaderVariant& quality);
    void UpdatePlanets();

    const TowerEnvironmentScene& Scene() const { return _scene; }
    const std::shared_ptr<Engine::Material>& GroundMaterial() const { return _groundMaterial; }
    const std::shared_ptr<Engine::Material>& WaterMaterial() const { return _waterMaterial; }
    const std::vector<std::shared_ptr<Engine::Material>>& IslandsMaterials() const { return _islandsMaterials; }

protected:
    void LateUpdate() override;


private:
    void UpdateWaterBasedMaterials();
    void ChangeIslandsMesh(const std::shared_ptr<Engine::Mesh>& mesh, const std::shared_ptr<Engine::Material>& material);
    void CreateOwnMaterialsForIslands();

    TowerState* _towerState = nullptr;
    TowerEnvironmentScene _scene;
    std::shared_ptr<Engine::Material> _groundMaterial;
    std::shared_ptr<Engine::Material> _waterMaterial;
    std::vector<std::shared_ptr<Engine::Material>> _islandsMaterials;
};

} // namespace Keldrin
