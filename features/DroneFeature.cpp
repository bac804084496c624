/*
 * Delays the drone's appearance; if the wait ends in Tap mode, Show starts the longer wait again
 * through StartNextTime instead of showing the drone.
 */
#include "features/DroneFeature.h"

#include "core/TowerState.h"
#include "features/Drone.h"

namespace Keldrin {

void DroneFeature::StartFirstTime(Drone& drone) {
    RunAfterDelay(_firstTimeAppear, [this, &drone] { Show(drone); });
}

void DroneFeature::StartNextTime(Drone& drone) {
    RunAfterDelay(_timeAppear, [this, &drone] { Show(drone); });
}

void DroneFeature::Show(Drone& drone) {
    if (_state->Mode == GameMode::Tap) {
        StartNextTime(drone);
    } else {
        drone.Show(false);
    }
}

} // namespace Keldrin
