#pragma once
// The Earth's scenery and progress: fog that closes in below floor 300 and opens above it, the planet
// with clouds from floor 300, the Moon in the sky from 600.

#include "tower/ILocationFlow.h"

namespace Keldrin {

class AmbientMusic;
class GameController;
class LevelsController;
class MeshController;
class TowerEnvironment;
class UIController;

class EarthLocationFlow : public ILocationFlow {
public:
    EarthLocationFlow() = default;
    EarthLocationFlow(LevelsController& controller, TowerEnvironment& environment, MeshController* mesh, UIController& ui,
        AmbientMusic& ambient, GameController& game);

    // The Moon's entry on the map: its price against the balance, or open.
    static void ShowMoonPrice(LevelsController& controller, UIController& ui, double points);
    static void ShowUnlockedMoon(UIController& ui);

    // The fog distances of a floor count at a floor progress; false where the fog stays as it is.
    static bool FogFor(int32_t levelsCount, float progress, float& start, float& end);

    void Init() override;
    void AddBlock(int32_t level) override;
    void FloorFinished(int32_t level) override;

private:
    void CalculateFogValue(int32_t levelsCount);
    void MoonReached();

    LevelsController* _controller = nullptr;
    TowerEnvironment* _environment = nullptr;
    MeshController* _mesh = nullptr;
    UIController* _ui = nullptr;
    AmbientMusic* _ambient = nullptr;
    GameController* _game = nullptr;
    bool _nextPlanet = false;
    bool _clouds = false;
    bool _farFog = false;
    bool _moonReached = false;
};

} // namespace Keldrin
