#pragma once
// The scenery around the tower of the current location.

#include "engine/Container.h"

namespace Keldrin {

class TowerState;

class TowerEnvironment : public Engine::Injectable<TowerEnvironment> {
public:
    void Construct(TowerState& towerState);

private:
    TowerState* _towerState = nullptr;
};

} // namespace Keldrin
