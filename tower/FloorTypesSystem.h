#pragma once
// The eight floor types: unlocking, upgrading and their prices.

namespace Keldrin {

class Economy;
class TowerState;

class FloorTypesSystem {
public:
    FloorTypesSystem(TowerState& state, Economy& economy) : _state(&state), _economy(&economy) {}

    void Initialize() { _initialized = true; }      // Once, after the game scope is built
    bool IsInitialized() const { return _initialized; }

private:
    TowerState* _state;
    Economy* _economy;
    bool _initialized = false;
};

} // namespace Keldrin
