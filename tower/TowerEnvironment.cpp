/*
 * Switches the scenery between an Earth start, a Moon start and open space, and keeps it aligned
 * with a tower that is moved down. SetScene comes first: it stores the scene's pointers and gives
 * the ground, water and islands material copies of their own, which later receive the water level
 * and the quality shaders. LoadEarth and LoadMoon lay out a starting state, and the Show and Hide
 * calls change it from there. Whether the ground is active steers Translate: with it the ground,
 * the water and a showing planet system move, without it the planet system alone. LateUpdate then
 * places the next planet and the stars by the camera. Scene pointers left null are skipped.
 */
#include "tower/TowerEnvironment.h"

#include "core/TowerState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "features/Milestones.h"
#include "tower/Asteroids.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/PlanetSystem.h"
#include "tower/SceneAssets.h"

#include <cmath>

namespace Keldrin {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// A null mesh leaves the present one in place, so a scene without that mesh keeps what the object
// already shows.
void SetMesh(Engine::GameObject& object, const std::shared_ptr<Engine::Mesh>& mesh) {
    if (auto* filter = object.GetComponent<Engine::MeshFilter>(); filter != nullptr && mesh != nullptr) {
        filter->SetSharedMesh(mesh);
    }
}

// An own copy of the renderer's material, worn by the renderer from now on.
std::shared_ptr<Engine::Material> OwnCopy(Engine::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr || renderer->SharedMaterial() == nullptr) {
        return nullptr;
    }
    // The copy keeps later SetFloat and SetShader calls away from other renderers that share the
    // original.
    auto copy = std::make_shared<Engine::Material>(*renderer->SharedMaterial());
    renderer->SetSharedMaterial(copy);
    return copy;
}

} // namespace

void TowerEnvironment::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

// The scene has to be stored before the copies are made, since they are taken from its objects.
// The ground learns the water level here; the islands get it from UpdateWaterBasedMaterials, first
// run by LoadEarth or Translate.
void TowerEnvironment::SetScene(TowerEnvironmentScene scene) {
    _scene = std::move(scene);
    _groundMaterial = OwnCopy(_scene.Ground);
    _waterMaterial = OwnCopy(_scene.Water);
    if (_groundMaterial != nullptr && _scene.Water != nullptr) {
        _groundMaterial->SetFloat("_WaterLevel", _scene.Water->GetTransform().Position().y);
    }
    CreateOwnMaterialsForIslands();
}

// Stores 1/|height| as the water depth factor: an island at height 2 or -2 gets 0.5. It is worked
// out once, from the island's height at this moment, and moving the ground later does not change
// it.
void TowerEnvironment::CreateOwnMaterialsForIslands() {
    _islandsMaterials.clear();
    for (Engine::MeshRenderer* island : _scene.Islands) {
        std::shared_ptr<Engine::Material> copy;
        if (island != nullptr && island->SharedMaterial() != nullptr) {
            copy = std::make_shared<Engine::Material>(*island->SharedMaterial());
            // Islands never sit at height 0, so the depth stays finite.
            copy->SetFloat("_WaterDepth", 1.0f / std::fabs(island->GetGameObject().GetTransform().Position().y));
            island->SetSharedMaterial(copy);
        }
        // An island without a renderer or material still adds a null entry, because LoadEarth
        // matches this list to the ground's children by index.
        _islandsMaterials.push_back(std::move(copy));
    }
}

// Copies the water's present world height into the materials, so it has to run after every move of
// the water.
void TowerEnvironment::UpdateWaterBasedMaterials() {
    if (_scene.Water == nullptr) {
        return;
    }
    const float h = _scene.Water->GetTransform().Position().y;
    for (const auto& material : _islandsMaterials) {
        if (material != nullptr) {
            material->SetFloat("_WaterLevel", h);
        }
    }
    if (_groundMaterial != nullptr) {
        _groundMaterial->SetFloat("_WaterLevel", h);
    }
}

void TowerEnvironment::LoadEarth() {
    if (_scene.Planets != nullptr) {
        _scene.Planets->Hide();
    }
    if (_scene.Ground != nullptr) {
        _scene.Ground->SetActive(true);
        SetMesh(*_scene.Ground, _scene.EarthGroundMesh);
        _scene.Ground->GetTransform().SetPosition({13.5f, 0.0f, 13.5f});
    }
    if (_scene.Water != nullptr) {
        _scene.Water->SetActive(true);
        _scene.Water->GetTransform().SetPosition({15.0f, 0.875f, 15.0f});
        SetMesh(*_scene.Water, _scene.EarthWaterMesh);
    }
    if (_scene.Ground != nullptr) {
        // Puts back what LoadMoon replaced: the island mesh and each island's own material in
        // place of the shared crater material. Children beyond the list keep the material they
        // wear.
        const auto& children = _scene.Ground->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            SetMesh(*children[i], _scene.IslandMesh);
            if (auto* renderer = children[i]->GetComponent<Engine::MeshRenderer>(); renderer && i < _islandsMaterials.size()) {
                renderer->SetSharedMaterial(_islandsMaterials[i]);
            }
        }
    }
    SetActive(_scene.Stars, false);
    // Runs after the water was set to 0.875, so the shaders get the new level and not the one left
    // by earlier shifts.
    UpdateWaterBasedMaterials();
    HideAsteroids(true);
}

void TowerEnvironment::LoadMoon() {
    if (_scene.Planets != nullptr) {
        _scene.Planets->SwitchMaterial(1);
        // While the system reports itself as showing, ShowClouds returns at once and Translate
        // moves the planets together with the ground.
        _scene.Planets->Show(false, false);
        _scene.Planets->GetGameObject().GetTransform().SetPosition({13.5f, 1.0f, 13.5f});
    }
    if (_scene.Ground != nullptr) {
        _scene.Ground->SetActive(true);
        SetMesh(*_scene.Ground, _scene.MoonGroundMesh);
        _scene.Ground->GetTransform().SetPosition({13.5f, 0.0f, 13.5f});
    }
    SetActive(_scene.Water, false);
    SetActive(_scene.Stars, false);
    // All craters wear the same material object; the islands' own copies stay in _islandsMaterials
    // for the next LoadEarth.
    ChangeIslandsMesh(_scene.CraterMesh, _scene.CraterMaterial);
    if (_scene.Next != nullptr) {
        _scene.Next->Hide();
    }
    HideAsteroids(true);
}

void TowerEnvironment::ChangeIslandsMesh(const std::shared_ptr<Engine::Mesh>& mesh, const std::shared_ptr<Engine::Material>& material) {
    if (_scene.Ground == nullptr) {
        return;
    }
    for (Engine::GameObject* child : _scene.Ground->Children()) {
        SetMesh(*child, mesh);
        if (auto* renderer = child->GetComponent<Engine::MeshRenderer>(); renderer && material) {
            renderer->SetSharedMaterial(material);
        }
    }
}

// Does nothing when the planets already show, so a repeated call does not move them again.
void TowerEnvironment::ShowClouds() {
    if (_scene.Planets == nullptr || _scene.Planets->IsShowing()) {
        return;
    }
    _scene.Planets->SwitchMaterial(0);
    _scene.Planets->Show(true, true);
    SetActive(_scene.Water, false);
    SetActive(_scene.Ground, false);
    // The ground's transform still holds the sum of all downward shifts, so the planets take over
    // at the height the tower has reached. Without a ground they start from the origin.
    glm::vec3 at = _scene.Ground != nullptr ? _scene.Ground->GetTransform().Position() : glm::vec3(0.0f);
    const int cloudsEnd = Milestones::Items[0][0]->End;
    // Lowers the planets by the floors between the clouds' end and 300: an End of 100 gives 200 *
    // 3.65 = 730 units below the ground, an End of 300 none.
    at.y -= static_cast<float>(300 - cloudsEnd) * AvgFloorHeight;
    _scene.Planets->GetGameObject().GetTransform().SetPosition(at);
    SetActive(_scene.Stars, true);
}

// Once the ground is inactive, Translate leaves ground and water where they are and moves the
// planets instead.
void TowerEnvironment::HideGround() { SetActive(_scene.Ground, false); }

void TowerEnvironment::ShowMoonGlow() {
    if (_scene.Planets != nullptr) {
        _scene.Planets->ShowMoonGlow();
    }
    SetActive(_scene.Stars, true);
}

void TowerEnvironment::ShowNextPlanet(int index) {
    if (_scene.Next != nullptr) {
        _scene.Next->Show(index);
    }
}

void TowerEnvironment::HideNextPlanet() {
    if (_scene.Next != nullptr) {
        _scene.Next->Hide();
    }
}

void TowerEnvironment::ShowAsteroids() {
    if (_scene.Asteroids == nullptr) {
        return;
    }
    // A group with the Asteroids component runs its own appearance; a plain object is just
    // switched on.
    if (auto* group = _scene.Asteroids->GetComponent<Asteroids>()) {
        group->Show();
    } else {
        _scene.Asteroids->SetActive(true);
    }
}

// An inactive group returns early, so its Hide is not started on it. Without the component there
// is nothing to play a gradual exit, and the object is switched off even when immediately is
// false.
void TowerEnvironment::HideAsteroids(bool immediately) {
    if (_scene.Asteroids == nullptr || !_scene.Asteroids->ActiveSelf()) {
        return;
    }
    auto* group = _scene.Asteroids->GetComponent<Asteroids>();
    if (immediately || group == nullptr) {
        _scene.Asteroids->SetActive(false);
    } else {
        group->Hide();
    }
}

// deltaY is added, so a negative value moves the scenery down; ShiftAsteroids takes the opposite
// sign. With the water at 0.875, a delta of -3.65 leaves it at -2.775, and that value goes to the
// materials.
void TowerEnvironment::Translate(float deltaY) {
    const glm::vec3 delta(0.0f, deltaY, 0.0f);
    PlanetSystem* planets = _scene.Planets;
    if (_scene.Ground != nullptr && _scene.Ground->ActiveSelf()) {
        if (_scene.Water != nullptr) {
            _scene.Water->GetTransform().Translate(delta, Engine::Space::World);
        }
        _scene.Ground->GetTransform().Translate(delta, Engine::Space::World);
        UpdateWaterBasedMaterials();
        // With the ground in view, hidden planets stay put; LoadMoon or ShowClouds gives them a
        // fresh position when they are shown.
        if (planets != nullptr && planets->IsShowing()) {
            planets->GetGameObject().GetTransform().Translate(delta, Engine::Space::World);
        }
    } else if (planets != nullptr) {
        planets->GetGameObject().GetTransform().Translate(delta, Engine::Space::World);
    }
}

void TowerEnvironment::ShiftAsteroids(float offset) {
    if (_scene.Asteroids == nullptr || !_scene.Asteroids->ActiveSelf()) {
        return;
    }
    // Moves the rocks one by one and leaves the group's own transform alone. A positive offset
    // moves them down.
    for (Engine::GameObject* rock : _scene.Asteroids->Children()) {
        rock->GetTransform().Translate({0.0f, -offset, 0.0f}, Engine::Space::World);
    }
}

// Writes to the own copies, so it needs SetScene first; before that there is nothing to change. A
// null shader keeps the present one, and the crater material is not touched.
void TowerEnvironment::SetQualityShaders(const ShaderVariant& quality) {
    if (_waterMaterial != nullptr && quality.Water != nullptr) {
        _waterMaterial->SetShader(quality.Water);
    }
    if (_groundMaterial != nullptr && quality.Ground != nullptr) {
        _groundMaterial->SetShader(quality.Ground);
        _groundMaterial->SetRenderQueue(2050);
    }
    if (quality.Island == nullptr) {
        return;
    }
    for (const auto& material : _islandsMaterials) {
        if (material != nullptr) {
            material->SetShader(quality.Island);
            material->SetRenderQueue(2100);
        }
    }
}

void TowerEnvironment::LateUpdate() {
    UpdatePlanets();
    // The stars are too far to shift with the camera: their sphere goes with it.
    if (_scene.Stars != nullptr && _scene.Stars->ActiveSelf()) {
        if (Engine::Camera* camera = CameraForwardSmooth::Main()) {
            _scene.Stars->GetTransform().SetPosition(camera->GetGameObject().GetTransform().Position());
        }
    }
}

void TowerEnvironment::UpdatePlanets() {
    PlanetSystem* planets = _scene.Planets;
    Engine::Camera* camera = CameraForwardSmooth::Main();
    if (planets == nullptr || !planets->IsShowing() || camera == nullptr) {
        return;
    }
    const float a = planets->GetGameObject().GetTransform().Position().y;
    // Height of the camera above the planet system, not above the world's origin, so a shift that
    // moves both equally leaves it unchanged.
    const float h = camera->GetGameObject().GetTransform().Position().y - a;
    planets->UpdateAll(h);
    if (_scene.Next != nullptr && _scene.Next->IsNextPlanetShow()) {
        auto& transform = _scene.Next->GetGameObject().GetTransform();
        glm::vec3 p = transform.Position();
        // The next planet meets the camera's height at h = 1200 and moves one unit for every seven
        // the camera climbs, which makes it look far away. With a = -500 and h = 1900 it stands at
        // -500 + 1200 + 100 = 800 while the camera is at 1400. It is set from a and h each time,
        // so no error builds up.
        p.y = a + 1200.0f + (h - 1200.0f) / 7.0f;
        transform.SetPosition(p);
    }
}

} // namespace Keldrin
