#include "tower/FloorBuildingSystem.h"

#include "core/Economy.h"
#include "core/TowerState.h"
#include "features/DoubleMoneyFeature.h"

namespace Keldrin {

FloorBuildingSystem::FloorBuildingSystem(TowerState& state, DoubleMoneyFeature& doubleMoney) : _state(&state), _doubleMoney(&doubleMoney) {
    _changed = _doubleMoney->Changed.Add([this] { UpdateMultiplier(); });
    UpdateMultiplier();
}

FloorBuildingSystem::~FloorBuildingSystem() {
    if (_doubleMoney) {
        _doubleMoney->Changed.Remove(_changed);
    }
}

void FloorBuildingSystem::UpdateMultiplier() {
    if (!_state) {
        return;
    }
    _multiplier = Economy::FloorMultiplier(_state->LevelsCount) * (_doubleMoney && _doubleMoney->IsEnabled ? 2.0 : 1.0);
}

} // namespace Keldrin
