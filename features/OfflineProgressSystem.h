#pragma once
// Earnings for the time the game was closed.

#include "engine/Task.h"

namespace Keldrin {

class Economy;
class GameClock;
class ServerTimeClient;
class TowerState;

class OfflineProgressSystem {
public:
    static constexpr float BlocksPerSecondAway = 4.0f;
    static constexpr double MinimumSecondsAway = 5.0;

    OfflineProgressSystem(TowerState& state, Economy& economy, GameClock& clock, ServerTimeClient& serverTime)
        : _state(&state), _economy(&economy), _clock(&clock), _serverTime(&serverTime) {}

    // Builds queued floors with a budget of seconds × 4 blocks; here the budget is only counted.
    void AddFloors(float secondsAway, bool offerMultipliers);
    // On resume: fetches server time and starts the clock when it was not started.
    Engine::Task<void> ResumeAfterPause();
    float LastBudget() const { return _lastBudget; }
    int AddFloorsCalls() const { return _addFloorsCalls; }
    int ResumeCalls() const { return _resumeCalls; }

private:
    TowerState* _state;
    Economy* _economy;
    GameClock* _clock;
    ServerTimeClient* _serverTime;
    float _lastBudget = 0.0f;
    int _addFloorsCalls = 0;
    int _resumeCalls = 0;
};

} // namespace Keldrin
