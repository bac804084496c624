#include "core/Scaler.h"

#include "engine/Time.h"

#include <algorithm>

namespace Keldrin {

void Scaler::Update() {
    // At 1 the scale is left to whoever else sets it.
    if (_scale > 1.0f) {
        _scale = std::max(1.0f, _scale - Engine::Time::DeltaTime());
        GetTransform().SetLocalScale(glm::vec3(_scale));
    }
}

} // namespace Keldrin
