#pragma once
// Spins its object about its own vertical axis.

#include "engine/Object.h"

namespace Keldrin {

class Rotator : public Engine::Component {
public:
    void SetSpeed(float speed);                             // Degrees per second, negated with an even chance
    float Speed() const { return _speed; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _speed = 1000.0f;
    Engine::Transform* _transform = nullptr;
};

} // namespace Keldrin
