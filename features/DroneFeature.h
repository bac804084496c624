#pragma once
// The drone's schedule: 40 s after the boosters start, then 60 s after each time it flies away.

#include "core/TimeFeature.h"

namespace Keldrin {

class Drone;
class TowerState;

class DroneFeature final : public TimeFeature {
public:
    static constexpr float _firstTimeAppear = 40.0f;
    static constexpr float _timeAppear = 60.0f;

    explicit DroneFeature(TowerState& state) : _state(&state) {}

    void StartFirstTime(Drone& drone);
    void StartNextTime(Drone& drone);

private:
    void Show(Drone& drone);              // Waits another round while a tap challenge runs

    TowerState* _state;
};

} // namespace Keldrin
