#pragma once
// The Earth's scenery and progress: fog that closes in below floor 300 and opens above it, the planet
// with clouds from floor 300, the Moon in the sky from 600.

#include "tower/ILocationFlow.h"

namespace Keldrin {

class AmbientMusic;
class LevelsController;
class TowerEnvironment;
class UIController;

class EarthLocationFlow : public ILocationFlow {
public:
    EarthLocationFlow() = default;
    EarthLocationFlow(LevelsController& controller, TowerEnvironment& environment, UIController& ui, AmbientMusic& ambient);

    // The fog distances of a floor count at a floor progress; false where the fog stays as it is.
    static bool FogFor(int32_t levelsCount, float progress, float& start, float& end);

    void Init() override;
    void AddBlock(int32_t level) override;
    void FloorFinished(int32_t level) override;

private:
    void CalculateFogValue(int32_t levelsCount);

    LevelsController* _controller = nullptr;
    TowerEnvironment* _environment = nullptr;
    UIController* _ui = nullptr;
    AmbientMusic* _ambient = nullptr;
    bool _nextPlanet = false;
    bool _clouds = false;
    bool _farFog = false;
    bool _moonReached = false;
};

} // namespace Keldrin
