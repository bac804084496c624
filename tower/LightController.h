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

private:
    bool _speed = false;
};

} // namespace Keldrin
