#pragma once
// The loaded location: ticks the timed features and the clocks every frame.

#include "engine/Container.h"

namespace Keldrin {

class BoosterFeatures;
class GameClock;
class MeshController;
class TournamentFeature;
class TowerState;
class UIController;

class LevelsController : public Engine::Injectable<LevelsController> {
public:
    void Construct(BoosterFeatures& boosterFeatures, GameClock& gameClock, TowerState& towerState, TournamentFeature& tournamentFeature, Engine::Lazy<MeshController> meshController, UIController& uiController);
    void PauseTimeDependentFeatures();                       // Around the overlay presenter's scenes
    void ResumeTimeDependentFeatures();
    void SetTutorialStep(int step);
    int TutorialStep() const { return _tutorialStep; }
    double MoonPrice() const { return _moonPrice; }

protected:
    void Update() override;

private:
    BoosterFeatures* _boosterFeatures = nullptr;
    GameClock* _gameClock = nullptr;
    TowerState* _towerState = nullptr;
    TournamentFeature* _tournamentFeature = nullptr;
    Engine::Lazy<MeshController> _meshController;
    UIController* _uiController = nullptr;
    int _tutorialStep = 0;
    double _moonPrice = 0.0;
};

} // namespace Keldrin
