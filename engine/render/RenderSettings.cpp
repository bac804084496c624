/*
 * Keeps one process-wide set of render settings and computes linear fog from it.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace Engine {

RenderSettings& RenderSettings::Active() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() { Active() = RenderSettings{}; }

float RenderSettings::FogFactor(float distance) const {
    if (!fog) {
        return 1.0f;
    }
    // With fog from 0 to 300, distance 75 gives (300 - 75) / 300 = 0.75.
    float range = fogEndDistance - fogStartDistance;
    if (range <= 0.0f) {
        return distance < fogEndDistance ? 1.0f : 0.0f;
    }
    return std::clamp((fogEndDistance - distance) / range, 0.0f, 1.0f);
}

} // namespace Engine
