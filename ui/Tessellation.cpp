#include "ui/Tessellation.h"

#include "engine/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Keldrin {

void Tessellation::Update() {
    if (!_isEnable) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    _timeX += dt * 5.0f;
    _timeY += dt * 3.5f;
    _rotation += dt * 2.87f;
    for (float* phase : {&_timeX, &_timeY, &_rotation}) {
        if (*phase > _period) {
            *phase -= _period;
        }
    }
    // Added to wherever the cloud is now, so it drifts to and fro around its starting place.
    auto& t = GetGameObject().GetTransform();
    t.SetPosition(t.Position() + glm::vec3(1.5f * std::sin(_timeX), 1.5f * std::sin(_timeY + 1.0f), 0.0f));
    t.SetLocalEulerAngles({0.0f, 0.0f, std::sin(_rotation)});
}

} // namespace Keldrin
