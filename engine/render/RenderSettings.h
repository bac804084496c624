#pragma once
// Scene-wide lighting: linear distance fog, the ambient colour, the one directional light, shadows.

#include "engine/render/Color.h"

#include <glm/vec3.hpp>

namespace Engine {

enum class ShadowQuality { Off, Hard };

struct RenderSettings {
    bool fog = false;
    float fogStartDistance = 0.0f;                          // Linear fog: none nearer than this
    float fogEndDistance = 300.0f;                          // Full fog colour from here on
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};             // May exceed 1 per component
    Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};               // The directional light's colour
    float lightIntensity = 1.0f;
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};            // World direction the light travels in
    // Hard shadows by default, so a fresh install (whose quality is never applied) looks like quality 1.
    ShadowQuality shadows = ShadowQuality::Hard;

    static RenderSettings& Active();                        // The settings the renderer draws with
    static void Reset();                                    // Back to the defaults (tests, scene change)

    float FogFactor(float distance) const;                  // 1 = no fog, 0 = fog colour (linear)
};

} // namespace Engine
