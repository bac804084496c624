/*
 * Checks the linear fog factor, where 1 means no fog and 0 means fog only, and the process-wide
 * active settings with their reset.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderSettingsTest, LinearFogBetweenStartAndEnd) {
    Engine::RenderSettings s;
    s.fog = true;
    s.fogStartDistance = 20.0f;
    s.fogEndDistance = 60.0f;
    // At 40 the factor is (60 - 40) / (60 - 20) = 0.5; outside the range it is clamped to 1 or 0.
    const struct { float distance, factor; } cases[] = {{0, 1}, {20, 1}, {40, 0.5f}, {60, 0}, {500, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(s.FogFactor(c.distance), c.factor) << c.distance;
    }
    s.fog = false;
    EXPECT_FLOAT_EQ(s.FogFactor(500), 1.0f);
    s.fog = true;
    // Equal distances would divide by zero in the linear formula, so the fog becomes a step: clear
    // at 29, full from 30 on.
    s.fogStartDistance = s.fogEndDistance = 30.0f;
    EXPECT_FLOAT_EQ(s.FogFactor(29), 1.0f);
    EXPECT_FLOAT_EQ(s.FogFactor(30), 0.0f);
}

TEST(RenderSettingsTest, AmbientMayExceedOneAndResetRestoresDefaults) {
    Engine::RenderSettings::Active().ambientLight = {0.949f, 0.102f, 2.0f, 1.0f};
    EXPECT_FLOAT_EQ(Engine::RenderSettings::Active().ambientLight.b, 2.0f);
    Engine::RenderSettings::Reset();
    EXPECT_FLOAT_EQ(Engine::RenderSettings::Active().ambientLight.b, 0.2f);
}

} // namespace
