/*
 * Turns accumulated frame time into a sine phase, wrapped at one period, that sets the scale.
 */
#include "ui/PulseButton.h"

#include "engine/Time.h"

#include <cmath>

namespace Keldrin {

void PulseButton::Update() {
    _time += Engine::Time::DeltaTime() * 8.0f;
    if (_time > _period) _time -= _period;
    GetTransform().SetLocalScale(glm::vec3(_scaleFactor * (1.0f + 0.1f * (std::sin(_time) + 1.0f))));
}

} // namespace Keldrin
