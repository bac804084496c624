// The pictures of the scenery taken by the scenery.runs test: what each height of each location
// shows in its regions, and that the skies differ.
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

struct Shots {
    std::string folder;

    bool Load(const std::string& name, TestSupport::Png& png) const { return png.Load(folder + "/" + name + ".png"); }
};

// Share of the pixels of a box (fractions of the picture, y from the bottom) that pass a test.
float Share(const TestSupport::Png& png, float x0, float x1, float y0, float y1, const std::function<bool(glm::vec3)>& test) {
    int count = 0, total = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(png.height)); y < static_cast<int>(y1 * static_cast<float>(png.height)); y += 2) {
        for (int x = static_cast<int>(x0 * static_cast<float>(png.width)); x < static_cast<int>(x1 * static_cast<float>(png.width)); x += 2) {
            ++total;
            count += test(png.At({static_cast<float>(x), static_cast<float>(y)})) ? 1 : 0;
        }
    }
    return total ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

glm::vec3 Mean(const TestSupport::Png& png, float x0, float x1, float y0, float y1) {
    glm::vec3 sum(0.0f);
    int total = 0;
    Share(png, x0, x1, y0, y1, [&](glm::vec3 c) { sum += c; ++total; return true; });
    return total ? sum / static_cast<float>(total) : sum;
}

bool Grass(glm::vec3 c) { return c.g > c.r + 0.08f && c.g > c.b + 0.08f; }
bool Water(glm::vec3 c) { return c.b > c.r + 0.15f && c.b > 0.4f; }
bool Grey(glm::vec3 c) {
    const float lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
    return hi - lo < 0.08f && hi > 0.3f;
}
bool Dark(glm::vec3 c) { return c.r + c.g + c.b < 0.35f; }
bool Black(glm::vec3 c) { return c.r + c.g + c.b < 0.12f; }
bool Bright(glm::vec3 c) { return c.r + c.g + c.b > 1.8f; }
bool Red(glm::vec3 c) { return c.r > 0.45f && c.r > 1.6f * c.g && c.r > 1.6f * c.b; }
bool Purple(glm::vec3 c) { return c.b > c.g + 0.08f && c.r > c.g + 0.04f; }
bool Fog(glm::vec3 c) { return glm::length(c - glm::vec3(0.7122642f, 0.9124619f, 1.0f)) < 0.1f; }

class SceneryScreenshot : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("KELDRIN_SCENERY_SHOTS");
        if (!folder) {
            GTEST_SKIP() << "taken by the scenery.runs test";
        }
        shots.folder = folder;
        TestSupport::Png probe;
        if (!shots.Load("earth_0", probe)) {
            GTEST_SKIP() << "no pictures: the runs had no GL ES context";
        }
    }

    TestSupport::Png Shot(const std::string& name) const {
        TestSupport::Png png;
        EXPECT_TRUE(shots.Load(name, png)) << name;
        return png;
    }

    Shots shots;
};

TEST_F(SceneryScreenshot, EarthGroundWaterAndIslandsAtTheBottom) {
    auto png = Shot("earth_0");
    EXPECT_GT(Share(png, 0.05f, 0.95f, 0.2f, 0.4f, Grass), 0.6f);     // The grass round the tower
    EXPECT_GT(Share(png, 0.0f, 1.0f, 0.9f, 0.97f, Water), 0.15f);     // The sea beyond the shore
}

// The sky is sampled beside the tower between the resource row and the side columns, where the HUD
// leaves it free.
TEST_F(SceneryScreenshot, EarthFogCloseBelowTheClouds) {
    for (const char* name : {"earth_295", "earth_305"}) {
        auto png = Shot(name);
        EXPECT_GT(Share(png, 0.0f, 0.12f, 0.17f, 0.3f, Fog), 0.8f) << name;
    }
}

// The tower hides most of the sky from 300 floors up: the far bodies show in a gap left of its top
// corner, below the floors strip, and the open sky is the band under the right of the resource row.
TEST_F(SceneryScreenshot, EarthHighUpShowsTheMoonInSpace) {
    auto png = Shot("earth_700");
    EXPECT_GT(Share(png, 0.0f, 0.15f, 0.17f, 0.3f, Dark), 0.9f);      // Space
    EXPECT_GT(Share(png, 0.3f, 0.38f, 0.77f, 0.8f, Grey), 0.2f);      // The grey Moon beside the tower's top
    EXPECT_GT(Share(png, 0.55f, 1.0f, 0.84f, 0.925f, Bright), 0.0f);  // Stars
    EXPECT_EQ(Share(png, 0.0f, 0.15f, 0.17f, 0.3f, Fog), 0.0f);       // No fog
}

TEST_F(SceneryScreenshot, MoonGreyGroundUnderABlackSky) {
    auto png = Shot("moon_0");
    EXPECT_GT(Share(png, 0.05f, 0.95f, 0.2f, 0.4f, Grey), 0.8f);
    EXPECT_EQ(Share(png, 0.05f, 0.95f, 0.2f, 0.4f, Grass), 0.0f);
}

TEST_F(SceneryScreenshot, MoonGlowAndStarsAboveTheGlobe) {
    auto png = Shot("moon_400");
    EXPECT_GT(Share(png, 0.55f, 1.0f, 0.84f, 0.9f, Purple), 0.5f);
    EXPECT_GT(Share(png, 0.0f, 0.025f, 0.15f, 0.55f, Grey), 0.5f);    // The Moon's globe below, left of the milestone bar
}

TEST_F(SceneryScreenshot, MarsAndAsteroidsAtSevenHundredMarsAloneAtTwelveHundred) {
    auto with = Shot("moon_700");
    EXPECT_GT(Share(with, 0.3f, 0.38f, 0.77f, 0.8f, Red), 0.2f);       // Mars beside the tower's top
    auto without = Shot("moon_1200");
    EXPECT_GT(Share(without, 0.0f, 0.15f, 0.17f, 0.3f, Black), 0.9f);
    EXPECT_GT(Share(without, 0.3f, 0.38f, 0.77f, 0.8f, Black), 0.8f);  // Mars has sunk behind the tower
    EXPECT_EQ(Share(without, 0.3f, 0.38f, 0.77f, 0.8f, Red), 0.0f);
}

TEST_F(SceneryScreenshot, SkiesDiffer) {
    const char* names[] = {"earth_295", "earth_700", "moon_400", "moon_1200"};
    std::vector<glm::vec3> skies;
    for (const char* name : names) {
        auto png = Shot(name);
        skies.push_back(Mean(png, 0.55f, 1.0f, 0.84f, 0.9f));
    }
    for (size_t i = 0; i < skies.size(); ++i) {
        for (size_t j = i + 1; j < skies.size(); ++j) {
            EXPECT_GT(glm::length(skies[i] - skies[j]), 0.05f) << names[i] << " " << names[j];
        }
    }
}

TEST_F(SceneryScreenshot, HoldingTintsTheLight) {
    auto calm = Shot("earth_0");
    auto held = Shot("earth_0_hold");
    EXPECT_GT(glm::length(Mean(calm, 0.05f, 0.95f, 0.2f, 0.4f) - Mean(held, 0.05f, 0.95f, 0.2f, 0.4f)), 0.02f);
}

} // namespace
