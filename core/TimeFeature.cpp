#include "core/TimeFeature.h"

#include "engine/Time.h"

namespace Keldrin {

void TimeFeature::RunAfterDelay(float time, std::function<void()> action) {
    _action = std::move(action);
    _time = time;
}

void TimeFeature::Tick() {
    if (!(_time > 0.0f) || _isPaused) {
        return;
    }
    _time -= Engine::Time::DeltaTime();
    if (_time <= 0.0f && _action) {
        // A copy, so that an action which re-arms the countdown does not destroy itself mid-call.
        auto action = _action;
        action();
    }
}

} // namespace Keldrin
