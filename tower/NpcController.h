#pragma once
// The non-player characters walking the tower.

#include "engine/Container.h"

namespace Keldrin {

class TowerState;

class NpcController : public Engine::Injectable<NpcController> {
public:
    void Construct(TowerState& towerState);

private:
    TowerState* _towerState = nullptr;
};

} // namespace Keldrin
