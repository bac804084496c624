// The pictures of a saved game taken by the hud.runs run: the HUD over the tower, the quit
// question the back key raises over the dimmed HUD, and the cover of a run gone offline.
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

const Colour Gold = [](glm::vec3 c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.35f; };
const Colour Magenta = [](glm::vec3 c) { return c.r > 0.5f && c.b > 0.45f && c.g < 0.45f; };
const Colour Navy = [](glm::vec3 c) { return c.b > c.r + 0.08f && c.r < 0.35f && c.b < 0.6f; };
const Colour White = [](glm::vec3 c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
const Colour Red = [](glm::vec3 c) { return c.r > 0.75f && c.g < 0.4f && c.b < 0.4f; };

std::string Shot(const char* name) {
    const char* folder = std::getenv("KELDRIN_HUD_SHOTS");
    return folder ? std::string(folder) + "/" + name : std::string();
}

TEST(HudScreenshot, CountersAndRingAlongTheTopTowerInTheMiddle) {
    if (Shot("hud.png").empty()) GTEST_SKIP() << "taken by the hud.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("hud.png")));
    const glm::vec3 sky = png.At({static_cast<float>(png.width) - 4.0f, static_cast<float>(png.height) - 4.0f});
    const Colour notSky = [sky](glm::vec3 c) { return glm::length(c - sky) > 0.08f; };
    EXPECT_GT(Share(png, {0.0f, 0.35f}, {1.0f, 0.65f}, notSky), 0.25f);     // The tower
    EXPECT_GT(Share(png, {0.0f, 0.02f}, {0.14f, 0.09f}, Gold), 0.1f);       // The coin
    EXPECT_GT(Share(png, {0.65f, 0.02f}, {0.76f, 0.09f}, Magenta), 0.03f);  // The gem
    EXPECT_GT(Share(png, {0.12f, 0.02f}, {0.40f, 0.08f}, Navy), 0.3f);      // The coin pill...
    EXPECT_GT(Share(png, {0.12f, 0.02f}, {0.40f, 0.08f}, White), 0.03f);    // ...and its number
    EXPECT_GT(Share(png, {0.76f, 0.02f}, {0.95f, 0.08f}, White), 0.03f);    // The gem number
    EXPECT_GT(Share(png, {0.44f, 0.02f}, {0.56f, 0.09f}, Navy), 0.2f);      // The ring
    // The HUD keeps out of the tower's band between the side columns: no pill or counter colours there.
    EXPECT_LT(Share(png, {0.2f, 0.3f}, {0.8f, 0.7f}, Gold), 0.01f);
    EXPECT_LT(Share(png, {0.2f, 0.3f}, {0.8f, 0.7f}, Magenta), 0.01f);
}

TEST(HudScreenshot, TheBackKeyAsksToQuitOverTheDimmedHud) {
    if (Shot("back.png").empty()) GTEST_SKIP() << "taken by the hud.runs test";
    TestSupport::Png hud, back;
    ASSERT_TRUE(hud.Load(Shot("hud.png")));
    ASSERT_TRUE(back.Load(Shot("back.png")));
    EXPECT_GT(Share(back, {0.3f, 0.45f}, {0.7f, 0.5f}, White), 0.5f);       // The question's panel
    // Outside it everything is dimmed, the sky and the counters alike.
    const glm::vec3 skyLit = hud.At({static_cast<float>(hud.width) - 4.0f, static_cast<float>(hud.height) - 4.0f});
    const glm::vec3 skyDim = back.At({static_cast<float>(back.width) - 4.0f, static_cast<float>(back.height) - 4.0f});
    EXPECT_GT(skyLit.b - skyDim.b, 0.2f);
    EXPECT_LT(Share(back, {0.0f, 0.02f}, {0.14f, 0.09f}, Gold), 0.05f);
}

TEST(HudScreenshot, OfflineTheCoverStandsOverEverything) {
    if (Shot("offline.png").empty()) GTEST_SKIP() << "taken by the hud.runs test";
    TestSupport::Png hud, offline;
    ASSERT_TRUE(hud.Load(Shot("hud.png")));
    ASSERT_TRUE(offline.Load(Shot("offline.png")));
    EXPECT_GT(Share(offline, {0.2f, 0.38f}, {0.8f, 0.40f}, White), 0.9f);   // The panel
    EXPECT_GT(Share(offline, {0.4f, 0.4f}, {0.6f, 0.5f}, Red), 0.02f);      // The crossed wifi
    // Under the veil the sky and the coin are dark.
    const glm::vec3 skyLit = hud.At({static_cast<float>(hud.width) - 4.0f, static_cast<float>(hud.height) - 4.0f});
    const glm::vec3 skyDim = offline.At({static_cast<float>(offline.width) - 4.0f, static_cast<float>(offline.height) - 4.0f});
    EXPECT_GT(skyLit.b - skyDim.b, 0.3f);
    EXPECT_LT(Share(offline, {0.0f, 0.02f}, {0.14f, 0.09f}, Gold), 0.02f);
}

} // namespace
