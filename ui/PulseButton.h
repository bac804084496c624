#pragma once
// A pulsing scale: swings between 1 and 1.2 times ScaleFactor about 1.27 times a second.

#include "engine/Object.h"

#include <numbers>

namespace Keldrin {

class PulseButton : public Engine::Component {
public:
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

protected:
    void Update() override;

private:
    float _period = 2.0f * std::numbers::pi_v<float>;
    float _time = 0.0f;
    float _scaleFactor = 1.0f;
};

} // namespace Keldrin
