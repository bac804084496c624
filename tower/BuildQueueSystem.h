#pragma once
// The queue of floors to build next.

#include "engine/Container.h"

namespace Keldrin {

class FloorTypesSystem;
class TowerState;

class BuildQueueSystem {
public:
    BuildQueueSystem(TowerState& state, FloorTypesSystem& types) : _state(&state), _types(&types) {}

    void Initialize() { _initialized = true; }      // Once, after the floor types
    bool IsInitialized() const { return _initialized; }

private:
    TowerState* _state;
    FloorTypesSystem* _types;
    bool _initialized = false;
};

} // namespace Keldrin
