#include "tower/TowerEnvironment.h"

#include "core/TowerState.h"

namespace Keldrin {

void TowerEnvironment::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

} // namespace Keldrin
