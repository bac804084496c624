#include "core/LevelsController.h"

#include "core/TowerState.h"
#include "engine/Time.h"
#include "features/BoosterFeatures.h"
#include "features/DoubleMoneyFeature.h"
#include "features/DoubleSpeedFeature.h"
#include "features/DroneFeature.h"
#include "features/GameClock.h"
#include "features/HoldManagerFeature.h"
#include "features/SpeedFeature.h"
#include "features/TournamentFeature.h"
#include "tower/MeshController.h"
#include "ui/UIController.h"

namespace Keldrin {

void LevelsController::Construct(BoosterFeatures& boosterFeatures, GameClock& gameClock, TowerState& towerState, TournamentFeature& tournamentFeature, Engine::Lazy<MeshController> meshController, UIController& uiController) {
    _boosterFeatures = &boosterFeatures;
    _gameClock = &gameClock;
    _towerState = &towerState;
    _tournamentFeature = &tournamentFeature;
    _meshController = std::move(meshController);
    _uiController = &uiController;
}

void LevelsController::PauseTimeDependentFeatures() {
    if (_meshController->IsPaused()) {
        _boosterFeatures->HoldManager().Pause();
    }
    _boosterFeatures->Speed().Pause();
    _boosterFeatures->Drone().TimeFeature::Pause();
    _boosterFeatures->DoubleSpeed().TimeFeature::Pause();
}

void LevelsController::ResumeTimeDependentFeatures() {
    _boosterFeatures->HoldManager().UnPause();
    _boosterFeatures->Speed().UnPause();
    _boosterFeatures->Drone().UnPause();
    _boosterFeatures->DoubleSpeed().UnPause();
}

void LevelsController::SetTutorialStep(int step) { _tutorialStep = step; }

void LevelsController::Update() {
    if (!_boosterFeatures) {
        return;
    }
    _boosterFeatures->HoldManager().Tick();
    _boosterFeatures->Speed().Tick();
    _boosterFeatures->Drone().Tick();
    _boosterFeatures->DoubleMoney().Update();
    _boosterFeatures->DoubleSpeed().Update();
    _tournamentFeature->Tick();
    _gameClock->Tick(Engine::Time::DeltaTime());
}

} // namespace Keldrin
