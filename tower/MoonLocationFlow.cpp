/*
 * Dresses the scene for the Moon and unlocks its scenery as the tower grows. Init switches
 * materials, sky, music, map buttons and leaderboard together, and FloorFinished then compares
 * each finished level with three thresholds. A flag per threshold makes each change happen once,
 * even though the level stays above it afterwards.
 */
#include "tower/MoonLocationFlow.h"

#include "core/AmbientMusic.h"
#include "core/TowerState.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/TowerEnvironment.h"
#include "features/Map.h"
#include "services/Leaderboards.h"
#include "ui/UIController.h"

namespace Keldrin {

MoonLocationFlow::MoonLocationFlow(TowerEnvironment& environment, MeshController* mesh, UIController& ui, AmbientMusic& ambient)
    : _environment(&environment), _mesh(mesh), _ui(&ui), _ambient(&ambient) {}

void MoonLocationFlow::Init() {
    if (_environment == nullptr) {
        return;
    }
    if (_mesh != nullptr) {
        _mesh->SetLocationMaterials(1);
    }
    _environment->LoadMoon();
    Engine::RenderSettings::Active().fog = false;
    if (_ui->_map != nullptr) {
        _ui->GetMap().HideMoonButton();
        _ui->GetMap().ShowEarthButton();
    }
    Leaderboards::SwitchLeaderboard(1);
    if (Engine::Camera* camera = CameraForwardSmooth::Main()) {
        camera->SetBackgroundColor(Engine::Color::Black()); // No air on the Moon
    }
    _ambient->TurnLocationMusic(3);
}

void MoonLocationFlow::FloorFinished(int32_t level) {
    if (_environment == nullptr) {
        return;
    }
    if (level >= 300 && !_glow) {
        _glow = true;
        _environment->HideGround();
        _environment->ShowMoonGlow();
    }
    // Thresholds are met by "at least", so a tower resumed higher up catches up in one call. A
    // first call with 650 shows glow, planet and asteroids; with 1200 the asteroids are skipped
    // and control goes on to the last stage.
    if (level >= 600 && !_nextPlanet) {
        _nextPlanet = true;
        _environment->ShowNextPlanet(1);
        if (level < 1000) {
            _environment->ShowAsteroids();
            return;
        }
    }
    if (level >= 1000 && !_marsReached) {
        _marsReached = true;
        _ui->HideGlobalProgress();
        _environment->HideAsteroids(false);
    }
}

} // namespace Keldrin
