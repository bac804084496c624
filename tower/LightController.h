#pragma once
// The scene's lights and their hold and speed states.

#include "engine/Container.h"

namespace Keldrin {

class LightController : public Engine::Injectable<LightController> {
public:
    void Construct();
    void SpeedOn() { _speed = true; }
    void SpeedOff() { _speed = false; }
    bool IsSpeedOn() const { return _speed; }
    void HoldOn() { _hold = true; }                        // The player holds the screen to build faster
    void HoldOff() { _hold = false; }
    bool IsHoldOn() const { return _hold; }
    void EvolveLight() { ++_evolveFlashes; }               // The flash of a floor type's new tier
    int EvolveFlashes() const { return _evolveFlashes; }

private:
    bool _speed = false;
    bool _hold = false;
    int _evolveFlashes = 0;
};

} // namespace Keldrin
