/*
 * Runs down the time that OnEnable sets and deactivates the object at zero.
 */
#include "tower/Smoke.h"

#include "engine/Time.h"

namespace Keldrin {

void Smoke::Update() {
    if (_time <= 0.0f) {
        return;
    }
    _time -= Engine::Time::DeltaTime();
    if (_time <= 0.0f) {
        GetGameObject().SetActive(false);
    }
}

} // namespace Keldrin
