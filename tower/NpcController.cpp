#include "tower/NpcController.h"

#include "core/TowerState.h"

namespace Keldrin {

void NpcController::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

} // namespace Keldrin
