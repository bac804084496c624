#include "core/Rotator.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace Keldrin {

void Rotator::SetSpeed(float speed) {
    _speed = speed;
    if (Engine::Random::Value() < 0.5f) {
        _speed = -_speed;
    }
}

void Rotator::Awake() {
    _transform = &GetTransform();
    // Neighbouring objects should not all spin the same way.
    if (Engine::Random::Value() < 0.5f) {
        _speed = -_speed;
    }
}

void Rotator::Update() {
    if (_transform) {
        _transform->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), _speed * Engine::Time::DeltaTime(), Engine::Space::Self);
    }
}

} // namespace Keldrin
