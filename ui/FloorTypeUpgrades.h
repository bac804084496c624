#pragma once
// The floor-type upgrades screen.

#include "engine/Container.h"

namespace Keldrin {

class Economy;

class FloorTypeUpgrades : public Engine::Injectable<FloorTypeUpgrades> {
public:
    void Construct(Economy& economy);

private:
    Economy* _economy = nullptr;
};

} // namespace Keldrin
