// The picture of a resumed game (taken by the resume.two_runs run): the tower stands in the middle
// of the sky and the quick-build row lies along the bottom.
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Share of the pixels of a band (rows from the bottom, as fractions of the height) that are not sky.
float NotSky(const TestSupport::Png& png, float from, float to, glm::vec3 sky) {
    int count = 0, total = 0;
    for (int y = static_cast<int>(from * static_cast<float>(png.height)); y < static_cast<int>(to * static_cast<float>(png.height)); ++y) {
        for (int x = 0; x < png.width; x += 2) {
            glm::vec3 c = png.At({static_cast<float>(x), static_cast<float>(y)});
            ++total;
            if (glm::length(c - sky) > 0.08f) {
                ++count;
            }
        }
    }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

TEST(ResumeScreenshot, TowerMidPictureAndTheQuickBuildRowAtTheBottom) {
    const char* file = std::getenv("KELDRIN_RESUME_SHOT");
    if (!file) {
        GTEST_SKIP() << "taken by the resume.two_runs test";
    }
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(file)) << file;
    // The top-right corner is open sky.
    const glm::vec3 sky = png.At({static_cast<float>(png.width) - 4.0f, static_cast<float>(png.height) - 4.0f});
    EXPECT_GT(NotSky(png, 0.35f, 0.65f, sky), 0.25f);   // The tower
    EXPECT_GT(NotSky(png, 0.0f, 0.08f, sky), 0.15f);    // The quick-build row
}

} // namespace
