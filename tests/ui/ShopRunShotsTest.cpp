// The pictures taken by the shop.runs run: the shop holding the top bar over the dimmed game, the
// settings popup, and the leaderboards' error message.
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
const Colour Green = [](glm::vec3 c) { return c.g > 0.6f && c.g > c.r + 0.2f && c.g > c.b + 0.3f; };
const Colour Orange = [](glm::vec3 c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.3f; };
const Colour White = [](glm::vec3 c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
const Colour Red = [](glm::vec3 c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.45f; };

std::string Shot(const char* name) {
    const char* folder = std::getenv("KELDRIN_SHOP_SHOTS");
    return folder ? std::string(folder) + "/" + name : std::string();
}

TEST(ShopRunShots, TheShopShowsNinePacksAndFreeGemsUnderTheTopBar) {
    if (Shot("shop.png").empty()) GTEST_SKIP() << "taken by the shop.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("shop.png")));
    // The top bar stays lit over the shop's dimmed background: the coin at the top left.
    EXPECT_GT(Share(png, {0.0f, 0.02f}, {0.14f, 0.09f}, Gold), 0.1f);
    EXPECT_GT(Share(png, {0.6f, 0.24f}, {0.9f, 0.29f}, Orange), 0.25f);   // The free-gems button
    // A green price button under each of the nine packs: three columns, three rows.
    for (float x : {0.12f, 0.44f, 0.72f}) {
        for (float y : {0.465f, 0.67f, 0.875f}) {
            EXPECT_GT(Share(png, {x, y}, {x + 0.16f, y + 0.02f}, Green), 0.4f) << x << " " << y;
        }
    }
}

TEST(ShopRunShots, TheSettingsPopupShowsItsSwitchesAndButtons) {
    if (Shot("settings.png").empty()) GTEST_SKIP() << "taken by the shop.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("settings.png")));
    EXPECT_GT(Share(png, {0.17f, 0.30f}, {0.31f, 0.35f}, Green), 0.4f);   // The sound switch, on
    EXPECT_GT(Share(png, {0.2f, 0.50f}, {0.8f, 0.53f}, Orange), 0.25f);    // The leaderboards button
    EXPECT_GT(Share(png, {0.2f, 0.63f}, {0.8f, 0.66f}, Green), 0.4f);     // The credits button
}

TEST(ShopRunShots, SignedOutTheLeaderboardsButtonShowsTheErrorMessage) {
    if (Shot("leaders.png").empty()) GTEST_SKIP() << "taken by the shop.runs test";
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(Shot("leaders.png")));
    EXPECT_GT(Share(png, {0.25f, 0.38f}, {0.75f, 0.44f}, White), 0.5f);   // The message's panel
    EXPECT_GT(Share(png, {0.3f, 0.32f}, {0.7f, 0.35f}, Red), 0.4f);       // Its title ribbon
    EXPECT_GT(Share(png, {0.35f, 0.59f}, {0.65f, 0.62f}, Green), 0.4f);   // Its OK button
}

} // namespace
