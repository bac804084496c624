/*
 * Checks the fog start and end distances that FogFor works out from a number n and a progress p on
 * both sides of 300.
 */
#include "tower/EarthLocationFlow.h"

#include <gtest/gtest.h>

namespace {

TEST(EarthFogTest, ClosesBelowThreeHundredAndOpensAbove) {
    struct Case {
        int32_t n;
        float p;
        bool changes;
        float start, end;
    };
    // Worked from Exp(a, b, t) = a + (b − a)(1 − e^(−4t)) / (1 − e^(−4)) and its mirror Exp2.
    const Case cases[] = {
        {290, 0.0f, true, 100.0f, 1000.0f},
        {295, 0.5f, true, 36.6f, 157.6f},
        {299, 1.0f, true, 30.0f, 70.0f},
        {301, 0.0f, true, 30.0f, 70.0f},
        {304, 0.5f, true, 313.3f, 636.0f},
        {310, 1.0f, true, 5000.0f, 10000.0f},
        {300, 0.5f, false, -1.0f, -1.0f},
        {289, 1.0f, false, -1.0f, -1.0f},
        {311, 0.0f, false, -1.0f, -1.0f},
    };
    // For 295 at 0.5, t = (295 − 290 + 0.5) / 10 = 0.55 and the eased fraction is 0.906, so start
    // = 100 − 70 × 0.906 = 36.6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The −1 presets show that a false result leaves both outputs untouched.
        float start = -1.0f;
        float end = -1.0f;
        EXPECT_EQ(Keldrin::EarthLocationFlow::FogFor(c.n, c.p, start, end), c.changes);
        EXPECT_NEAR(start, c.start, 0.06f);
        EXPECT_NEAR(end, c.end, 0.06f);
    }
}

} // namespace
