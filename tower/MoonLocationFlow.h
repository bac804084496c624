#pragma once
// The Moon's scenery and progress: a glowing planet below from floor 300, Mars and asteroids from 600,
// the asteroids gone at 1000.

#include "tower/ILocationFlow.h"

namespace Keldrin {

class AmbientMusic;
class MeshController;
class TowerEnvironment;
class UIController;

class MoonLocationFlow : public ILocationFlow {
public:
    MoonLocationFlow() = default;
    MoonLocationFlow(TowerEnvironment& environment, MeshController* mesh, UIController& ui, AmbientMusic& ambient);

    void Init() override;
    void FloorFinished(int32_t level) override;

private:
    bool _glow = false;
    bool _nextPlanet = false;
    bool _marsReached = false;
    TowerEnvironment* _environment = nullptr;
    MeshController* _mesh = nullptr;
    UIController* _ui = nullptr;
    AmbientMusic* _ambient = nullptr;
};

} // namespace Keldrin
