#pragma once
// Earnings for the time the game was closed: the queued floors are built at once from the blocks of
// the time away, and their coins and resources are offered in the offline popup.

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "ui/OfflineProgress.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Keldrin {

class Economy;
class FloorBuildingSystem;
class GameClock;
class GameController;
class MeshController;
class Sequence;
class ServerTimeClient;
class TapChallengeSystem;
class TowerState;
class UIController;

class OfflineProgressSystem {
public:
    static constexpr int32_t BlocksPerSecond = 4;
    static constexpr float MinOfflineSeconds = 5.0f;
    static constexpr double AdMult = 3.0;
    static constexpr double GemsMult = 5.0;
    static constexpr int32_t GemsPrice = 10;

    OfflineProgressSystem(Economy& economy, TowerState& state, GameClock& clock, ServerTimeClient& serverTime,
        UIController& ui, Engine::Lazy<MeshController> mesh, GameController& game, TapChallengeSystem& tapChallenge,
        Engine::Lazy<FloorBuildingSystem> building, Engine::Lazy<Sequence> sequence);

    // Builds the queued floors for seconds away and grants their earnings, or offers them in the popup.
    void AddFloors(float seconds, bool withMultiplierOffer);
    // The check on return from the background; awaited by nobody.
    Engine::Task<void> ResumeAfterPause();

    // The blocks of seconds away: truncated, the largest int from 2^31 on.
    static int32_t Budget(float seconds);

    // A grant waits for the player's choice; the periodic save holds off meanwhile, so that a run
    // killed before the collect restarts from the save before the floors were built.
    bool IsGrantWaiting() const { return _waitingGrants > 0; }
    Engine::Event<> GrantCollected;                          // The last waiting grant's coins have landed

    float LastBudget() const { return static_cast<float>(_lastBudget); }
    int AddFloorsCalls() const { return _addFloorsCalls; }
    int ResumeCalls() const { return _resumeCalls; }

private:
    struct Grant {
        double TotalMoney = 0.0;
        std::vector<double> PickedResources;
        bool Paid = false;
    };
    void OnChoice(const std::shared_ptr<Grant>& grant, OfflineProgress::ClickAction action, glm::vec2 from);
    void Pay(const Grant& grant);

    Economy* _economy;
    TowerState* _state;
    GameClock* _clock;
    ServerTimeClient* _serverTime;
    UIController* _ui;
    Engine::Lazy<MeshController> _mesh;
    GameController* _game;
    TapChallengeSystem* _tapChallenge;
    Engine::Lazy<FloorBuildingSystem> _building;
    Engine::Lazy<Sequence> _sequence;
    int _waitingGrants = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int32_t _lastBudget = 0;
    int _addFloorsCalls = 0;
    int _resumeCalls = 0;
};

} // namespace Keldrin
