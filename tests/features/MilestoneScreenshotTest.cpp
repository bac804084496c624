// The pictures taken by the milestones.runs run: the Tower of Pisa's reward popup over the dimmed
// tower, in English and in Russian.
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Colour = std::function<bool(glm::vec3)>;

float Share(const TestSupport::Png& png, glm::vec2 from, glm::vec2 to, const Colour& match) {
    return TestSupport::ShareFromTop(png, from, to, match);
}

// Share of the pixels of a box that differ between two pictures of one size.
float Differing(const TestSupport::Png& a, const TestSupport::Png& b, glm::vec2 from, glm::vec2 to) {
    int count = 0, total = 0;
    const auto w = static_cast<float>(a.width), h = static_cast<float>(a.height);
    for (float y = from.y * h; y < to.y * h; y += 1.0f) {
        for (float x = from.x * w; x < to.x * w; x += 1.0f) {
            ++total;
            const glm::vec2 at{x, h - 1.0f - y};
            if (glm::length(a.At(at) - b.At(at)) > 0.1f) ++count;
        }
    }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

const Colour White = [](glm::vec3 c) { return c.r > 0.92f && c.g > 0.92f && c.b > 0.92f; };
const Colour Green = [](glm::vec3 c) { return c.g > 0.6f && c.r < 0.6f && c.b < 0.4f; };
const Colour Navy = [](glm::vec3 c) { return c.b > c.r + 0.08f && c.r < 0.3f && c.b < 0.5f; };
const Colour Magenta = [](glm::vec3 c) { return c.r > 0.5f && c.b > 0.45f && c.g < 0.45f; };
const Colour Blue = [](glm::vec3 c) { return c.b > 0.85f && c.b > c.r + 0.25f && c.b > c.g + 0.08f; };

std::string Shot(const char* name) {
    const char* folder = std::getenv("KELDRIN_MILESTONE_SHOTS");
    return folder ? std::string(folder) + "/" + name : std::string();
}

TEST(MilestoneScreenshot, ThePisaPopupStandsOverTheDimmedTowerWithItsRewardAndButton) {
    if (Shot("pisa.png").empty()) GTEST_SKIP() << "taken by the milestones.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("pisa.png")));
    EXPECT_GT(Share(png, {0.12f, 0.3f}, {0.88f, 0.7f}, White), 0.3f);       // The panel
    EXPECT_GT(Share(png, {0.3f, 0.33f}, {0.7f, 0.45f}, Blue), 0.1f);         // The landmark's sky disc
    EXPECT_GT(Share(png, {0.3f, 0.48f}, {0.7f, 0.53f}, Blue), 0.05f);        // Its name in blue
    EXPECT_GT(Share(png, {0.32f, 0.575f}, {0.68f, 0.62f}, Navy), 0.4f);      // The reward pill...
    EXPECT_GT(Share(png, {0.45f, 0.575f}, {0.6f, 0.62f}, Magenta), 0.03f);   // ...with the gem
    EXPECT_GT(Share(png, {0.34f, 0.64f}, {0.66f, 0.69f}, Green), 0.4f);      // The button
    // Outside the panel the tower is dimmed: no pure white there.
    EXPECT_LT(Share(png, {0.0f, 0.75f}, {1.0f, 0.9f}, White), 0.01f);
}

TEST(MilestoneScreenshot, TheRussianPopupNamesTheBuildingInItsOwnWords) {
    if (Shot("pisa.png").empty()) GTEST_SKIP() << "taken by the milestones.runs test";
    TestSupport::Png english, russian;
    ASSERT_TRUE(english.Load(Shot("pisa.png")));
    ASSERT_TRUE(russian.Load(Shot("pisa_russian.png")));
    ASSERT_EQ(english.width, russian.width);
    ASSERT_EQ(english.height, russian.height);
    EXPECT_GT(Share(russian, {0.12f, 0.3f}, {0.88f, 0.7f}, White), 0.3f);
    // The texts' rows differ; the building's picture is the same.
    EXPECT_GT(Differing(english, russian, {0.15f, 0.47f}, {0.85f, 0.57f}), 0.03f);
    EXPECT_LT(Differing(english, russian, {0.35f, 0.32f}, {0.65f, 0.42f}), 0.02f);
}

TEST(MilestoneScreenshot, TheMapShowsTheEarthsPathHalfTravelledAt450Floors) {
    if (Shot("map.png").empty()) GTEST_SKIP() << "taken by the milestones.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("map.png")));
    const Colour Gold = [](glm::vec3 c) { return c.r > 0.9f && c.g > 0.6f && c.g < 0.85f && c.b < 0.3f; };
    const Colour Red = [](glm::vec3 c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.45f; };
    const Colour Night = [](glm::vec3 c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.35f; };
    // The first curve runs from the Earth (bottom right) past the clouds; 0.5465 of it is gold,
    // which ends below the Space item, and no gold is left above it.
    EXPECT_GT(Share(png, {0.3f, 0.6f}, {0.7f, 0.95f}, Gold), 0.01f);
    EXPECT_LT(Share(png, {0.0f, 0.0f}, {1.0f, 0.45f}, Gold), 0.001f);
    EXPECT_GT(Share(png, {0.0f, 0.0f}, {1.0f, 0.2f}, Night), 0.4f);       // Space at the top
    EXPECT_GT(Share(png, {0.85f, 0.05f}, {0.98f, 0.1f}, Red), 0.2f);      // The close button
}

} // namespace
