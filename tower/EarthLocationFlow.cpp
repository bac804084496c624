/*
 * Changes the scene as the tower rises from the ground towards the Moon. Init sets up the ground
 * look and then replays FloorFinished for the current level, so a loaded tall tower gets the
 * stages it has already passed. After that AddBlock moves the fog within a floor, and
 * FloorFinished starts each stage once, guarded by its own flag. The last stage hands over to the
 * Moon button, which follows the player's points through an event handler.
 */
#include "tower/EarthLocationFlow.h"

#include "core/AmbientMusic.h"
#include "core/Economy.h"
#include "core/GameController.h"
#include "core/Extensions.h"
#include "core/LevelsController.h"
#include "core/Localization.h"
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

EarthLocationFlow::EarthLocationFlow(LevelsController& controller, TowerEnvironment& environment, MeshController* mesh,
    UIController& ui, AmbientMusic& ambient, GameController& game)
    : _controller(&controller), _environment(&environment), _mesh(mesh), _ui(&ui), _ambient(&ambient), _game(&game) {}

// Gives fog distances for two spans of ten floors and returns false elsewhere, leaving start and
// end untouched. t grows by 0.1 a floor: level 305 at progress 0.5 gives (0.5 + 4) * 0.1 = 0.45.
// The second span starts from 30 and 70, the end values of the first.
bool EarthLocationFlow::FogFor(int32_t levelsCount, float progress, float& start, float& end) {
    if (levelsCount >= 290 && levelsCount <= 299) {
        const float t = (progress + static_cast<float>(levelsCount - 290)) * 0.1f;
        start = Extensions::Exp(100.0f, 30.0f, t);
        end = Extensions::Exp(1000.0f, 70.0f, t);
        return true;
    }
    if (levelsCount >= 301 && levelsCount <= 310) {
        const float t = (progress + static_cast<float>(levelsCount - 301)) * 0.1f;
        start = Extensions::Exp2(30.0f, 5000.0f, t);
        end = Extensions::Exp2(70.0f, 10000.0f, t);
        return true;
    }
    return false;
}

void EarthLocationFlow::Init() {
    if (_environment == nullptr) {
        return;
    }
    if (_mesh != nullptr) {
        _mesh->SetLocationMaterials(0);
    }
    _environment->LoadEarth();
    auto& settings = Engine::RenderSettings::Active();
    settings.fog = true;
    settings.fogStartDistance = 300.0f;
    settings.fogEndDistance = 1500.0f;
    settings.fogColor = {0.7122642f, 0.9124619f, 1.0f, 1.0f};
    if (Engine::Camera* camera = CameraForwardSmooth::Main()) {
        camera->SetBackgroundColor(settings.fogColor); // The sky near the ground is the fog
    }
    if (_ui->_map != nullptr) {
        _ui->GetMap().HideEarthButton();
    }
    const int32_t n = _controller->LevelsCount();
    // Both calls must follow the defaults above: the first may replace the fog distances, the
    // second the background colour or the fog switch.
    CalculateFogValue(n);
    FloorFinished(n);
    Leaderboards::SwitchLeaderboard(0);
    if (_ambient != nullptr) {
        _ambient->TurnLocationMusic(0);
    }
}

void EarthLocationFlow::AddBlock(int32_t level) {
    // Once the fog is switched off for good, its distances no longer matter.
    if (!_farFog) {
        CalculateFogValue(level);
    }
}

void EarthLocationFlow::CalculateFogValue(int32_t levelsCount) {
    if (_controller == nullptr) {
        return;
    }
    float start = 0.0f;
    float end = 0.0f;
    // Outside the two spans the scene keeps the distances it has.
    if (FogFor(levelsCount, _controller->CurrentFloorProgress(), start, end)) {
        auto& settings = Engine::RenderSettings::Active();
        settings.fogStartDistance = start;
        settings.fogEndDistance = end;
    }
}

// The checks are separate ifs in rising order, so one call can pass several stages: a first call
// with level 700 shows the clouds, turns the fog off and shows the next planet.
void EarthLocationFlow::FloorFinished(int32_t level) {
    if (_environment == nullptr) {
        return;
    }
    if (level >= 300 && !_clouds) {
        _clouds = true;
        _environment->ShowClouds();
        if (Engine::Camera* camera = CameraForwardSmooth::Main()) {
            camera->SetBackgroundColor(_environment->Scene().SpaceColor); // Space above the clouds
        }
        _ambient->TurnLocationMusic(1);
    }
    // Strictly above 310, because that floor is still part of the second fog span.
    if (level > 310 && !_farFog) {
        _farFog = true;
        Engine::RenderSettings::Active().fog = false;
    }
    if (level >= 600 && !_nextPlanet) {
        _nextPlanet = true;
        _environment->ShowNextPlanet(0);
        _ambient->TurnLocationMusic(2);
    }
    if (level >= 1000 && !_moonReached) {
        _moonReached = true;
        _ui->HideGlobalProgress();
        MoonReached();
    }
}

// Uses only its arguments, so the points handler can call it without a flow. Points equal to the
// price are enough, and without a map only the alert is updated.
void EarthLocationFlow::ShowMoonPrice(LevelsController& controller, UIController& ui, double points) {
    const double price = controller.MoonPrice();
    const bool affordable = points >= price;
    if (ui._map != nullptr) {
        ui.GetMap().ShowMoonButton("<sprite=0>" + Extensions::ToKMB(price, false), affordable, Map::ButtonSprite::Blue);
    }
    if (affordable) {
        ui.ShowMapAlert();
    } else {
        ui.HideMapAlert();
    }
}

void EarthLocationFlow::ShowUnlockedMoon(UIController& ui) {
    if (ui._map != nullptr) {
        ui.GetMap().ShowMoonButton(ui.Texts() ? (*ui.Texts())["play"] : std::string("play"), true, Map::ButtonSprite::Green);
    }
    ui.HideMapAlert();
}

// Draws the button once right away, since the event reports only later changes, and subscribes
// only while the Moon is locked.
void EarthLocationFlow::MoonReached() {
    if (_game->IsMoonUnlocked()) {
        ShowUnlockedMoon(*_ui);
        return;
    }
    ShowMoonPrice(*_controller, *_ui, _controller->Points());
    // The handler outlives this flow (a reload replaces it while the Moon stays locked), so it holds
    // the scene's components it needs, never the flow.
    Keldrin::Economy& economy = _controller->Economy();
    // Shared, because the handler is built before Add returns its handle: the captured pointer
    // sees the value assigned afterwards, while a plain copy would stay empty.
    auto handle = std::make_shared<Engine::EventHandle>();
    *handle = economy.PointsChanged.Add(
        [controller = _controller, ui = _ui, game = _game, event = &economy.PointsChanged, handle](double points) {
            // The first points change after the unlock ends the subscription, so the price never
            // replaces the play button.
            if (game->IsMoonUnlocked()) {
                event->Remove(*handle);
                ShowUnlockedMoon(*ui);
            } else {
                ShowMoonPrice(*controller, *ui, points);
            }
        });
}

} // namespace Keldrin
