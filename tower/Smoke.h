#pragma once
// A landing smoke puff: shown for half a second, then back to its pool.

#include "engine/Object.h"

namespace Keldrin {

class Smoke : public Engine::Component {
public:
    static constexpr float Lifetime = 0.5f;
    float TimeLeft() const { return _time; }

protected:
    void OnEnable() override { _time = Lifetime; }
    void Update() override;

private:
    float _time = 0.0f;
};

} // namespace Keldrin
