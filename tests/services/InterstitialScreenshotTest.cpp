// The picture taken inside the interstitial by the ads.fill_run run: the game under a dark backdrop,
// a white card and its painted picture in the middle.
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(InterstitialScreenshot, TheCardAndItsPictureStandOverTheDimmedGame) {
    const char* file = std::getenv("KELDRIN_AD_SHOT");
    if (!file) {
        GTEST_SKIP() << "taken by the ads.fill_run test";
    }
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(file)) << file;
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 1170);
    // Points from the top of the 540 x 1170 window.
    auto at = [&](float x, float fromTop) { return png.At({x, 1169.0f - fromTop}); };
    struct Point {
        const char* what;
        float x, fromTop;
        glm::vec3 colour;
    };
    // The backdrop is #05050d at 0.92 over the pale sky (0.69, 0.80, 0.95); the picture's sky runs from
    // #3a4fb8 at its top edge (row 393) to #ff9a6a over 345 rows, 5% of the way at row 410; its hill is
    // #5ccf2e darkened by a fifth.
    const Point points[] = {
        {"backdrop above the card", 20.0f, 20.0f, {0.07f, 0.08f, 0.11f}},
        {"backdrop below the card", 520.0f, 1150.0f, {0.07f, 0.08f, 0.11f}},
        {"card beside its title", 90.0f, 330.0f, {1.0f, 1.0f, 1.0f}},
        {"the picture's evening sky", 150.0f, 410.0f, {0.27f, 0.33f, 0.72f}},
        {"the picture's hill", 150.0f, 710.0f, {0.30f, 0.65f, 0.15f}},
    };
    for (const Point& p : points) {
        glm::vec3 c = at(p.x, p.fromTop);
        EXPECT_LT(glm::length(c - p.colour), 0.12f) << p.what << ": " << c.r << " " << c.g << " " << c.b;
    }
}

} // namespace
