/*
 * Stores the tower state by address; it must outlive the drone.
 */
#include "features/Drone.h"

#include "core/TowerState.h"

namespace Keldrin {

void Drone::Construct(TowerState& towerState) {
    _towerState = &towerState;
}

} // namespace Keldrin
