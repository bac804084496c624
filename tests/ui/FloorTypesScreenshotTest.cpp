// Pictures of the floor-type runs (tests/floortypes.cmake): the build menu and the filled strip.
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Colour = std::function<bool(glm::vec3)>;

std::string Shot(const char* name) {
    const char* folder = std::getenv("KELDRIN_FLOORTYPES_SHOTS");
    return folder ? std::string(folder) + "/" + name : std::string();
}

// The share of pixels of a band (fractions of the picture, from the bottom) in the colour.
float Share(const TestSupport::Png& png, float y0, float y1, float x0, float x1, const Colour& colour) {
    int count = 0, total = 0;
    for (float y = y0 * png.height; y < y1 * png.height; y += 2.0f) {
        for (float x = x0 * png.width; x < x1 * png.width; x += 2.0f) {
            ++total;
            count += colour(png.At({x, y})) ? 1 : 0;
        }
    }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

TEST(FloorTypesScreenshot, TheBuildMenuShowsFourOpenCardsTheUnlockCardAndLockedOnes) {
    if (Shot("menu.png").empty()) GTEST_SKIP() << "taken by the floortypes.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("menu.png")));
    // Card rows from the top (540 x 1170): green, yellow, blue, orange, the grey unlock card, a locked card.
    struct Row {
        float top;
        Colour colour;
        const char* name;
    } rows[] = {
        {0.245f, [](glm::vec3 c) { return c.g > 0.8f && c.r > 0.45f && c.r < 0.75f && c.b < 0.35f; }, "green"},
        {0.350f, [](glm::vec3 c) { return c.r > 0.85f && c.g > 0.8f && c.b < 0.35f; }, "yellow"},
        {0.457f, [](glm::vec3 c) { return c.b > 0.85f && c.r < 0.2f && c.g > 0.5f; }, "blue"},
        {0.564f, [](glm::vec3 c) { return c.r > 0.9f && c.g > 0.45f && c.g < 0.7f && c.b < 0.2f; }, "orange"},
        {0.671f, [](glm::vec3 c) { return c.r > 0.7f && c.r < 0.88f && std::abs(c.r - c.b) < 0.05f; }, "grey"},
    };
    for (const Row& row : rows) {
        const float bottom = 1.0f - row.top - 0.05f;
        EXPECT_GT(Share(png, bottom, bottom + 0.03f, 0.3f, 0.6f, row.colour), 0.5f) << row.name;
    }
    // The unlock button is orange, the build buttons green.
    EXPECT_GT(Share(png, 1.0f - 0.735f, 1.0f - 0.71f, 0.73f, 0.9f,
                    [](glm::vec3 c) { return c.r > 0.9f && c.g > 0.5f && c.g < 0.75f && c.b < 0.3f; }), 0.25f);
    EXPECT_GT(Share(png, 1.0f - 0.30f, 1.0f - 0.28f, 0.73f, 0.9f,
                    [](glm::vec3 c) { return c.g > 0.6f && c.r < 0.55f && c.b < 0.35f; }), 0.15f);
}

TEST(FloorTypesScreenshot, ThreeQuickBuildTapsFillTheStripUnderTheRing) {
    if (Shot("quick.png").empty()) GTEST_SKIP() << "taken by the floortypes.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("quick.png")));
    // Five icons at y ≈ 219 from the top (below the resource row), 43 px apart from x ≈ 164: the rims of their coloured
    // discs are saturated, the sky beside them is not.
    const auto saturated = [](glm::vec3 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f; };
    const float y = static_cast<float>(png.height) - 219.0f;
    for (int i = 0; i < 5; ++i) {
        const float x = 164.0f + 43.2f * static_cast<float>(i);
        int rim = 0;
        for (float dx : {-14.0f, -10.0f, 10.0f, 14.0f}) rim += saturated(png.At({x + dx, y})) ? 1 : 0;
        EXPECT_GE(rim, 3) << "place " << i;
    }
    // Nothing past the fifth place: the sky there looks as it does at the screen's edge.
    EXPECT_LT(glm::length(png.At({164.0f + 43.2f * 5.5f, y}) - png.At({static_cast<float>(png.width) - 6.0f, y})), 0.1f);
}

TEST(FloorTypesScreenshot, TypeFourUnlockedFromItsCardShowsItsReveal) {
    if (Shot("reveal.png").empty()) GTEST_SKIP() << "taken by the floortypes.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("reveal.png")));
    // The big icon's purple disc stands in the middle, over the menu.
    const auto purple = [](glm::vec3 c) { return c.r > 0.6f && c.b > 0.7f && c.g < 0.45f; };
    EXPECT_GT(Share(png, 0.53f, 0.62f, 0.35f, 0.65f, purple), 0.2f);
}

} // namespace
