/*
 * Moves a component from its starting local position to its target in a per-frame coroutine, then
 * holds it there for a short rest.
 */
#include "tower/Coin2.h"

#include "engine/Time.h"

namespace Keldrin {

void Coin2::Start() { _routine = Engine::StartRoutine(*this, Hop()); }

Engine::Routine Coin2::Hop() {
    Engine::Transform& t = GetTransform();
    _startPosition = t.LocalPosition();
    _hops.Start(_startPosition, _target, FirstHopExtra);
    while (_hops.Hopping()) {
        _hops.Step(Engine::Time::DeltaTime());
        t.SetLocalPosition(_startPosition + _hops.Progress() * (_target - _startPosition) + glm::vec3(0.0f, _hops.H, 0.0f));
        co_await Engine::NextFrame{};
    }
    // Ends on the exact target, free of interpolation rounding.
    t.SetLocalPosition(_target);
    co_await Engine::WaitSeconds{Rest};
}

} // namespace Keldrin
