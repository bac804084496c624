/*
 * Pins the exact text of floor settings, "True"/"False" and "-2:3" included, and that this
 * constructor leaves IsFixedRotation false.
 */
#include "tower/FloorSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(FloorSettingsTest, TextForm) {
    Keldrin::FloorSettings s("hall", "tier1", 90, true, false, -2, 3, true);
    EXPECT_EQ(s.ToString(),
        "Floor: layout name: hall, palette name: tier1, rotation: 90, flip by x: True, flip by z: False, "
        "delta for delta: -2:3");
    EXPECT_FALSE(s.IsFixedRotation);
}

} // namespace
