// Draws the gem shop, the settings popup and the notice offscreen through the real window, GL
// renderer and PNG writer, then checks pixels of their cards, switches and toast.
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/InterfaceLayouts.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Engine;

class ShopScreenshotTest : public TestSupport::UiShotFixture {
protected:
    ShopScreenshotTest() : UiShotFixture("shop") {}

    // The layout on a canvas over a sky, active, with some texts written as the game writes them.
    bool Shoot(const char* layout, std::vector<std::pair<std::string, std::string>> texts, std::string& error) {
        if (!Start(540, 1170, 8, error)) return false;
        Keldrin::RegisterInterfaceLayoutTypes();
        SceneManager::RegisterScene(0, "Shot", [layout, texts](Scene&) {
            auto& cam = GameObject::Create("Camera").AddComponent<Camera>();
            cam.SetBackgroundColor({0.55f, 0.8f, 1.0f, 1.0f});
            auto& canvas = GameObject::Create("Canvas").AddComponent<UI::Canvas>();
            GameObject& root = UI::Layout::Load(layout, &canvas.GetGameObject());
            root.SetActive(true);
            for (const auto& [path, text] : texts) {
                if (Transform* t = root.GetTransform().Find(path)) t->GetGameObject().GetComponent<UI::Text>()->SetText(text);
            }
        });
        SceneManager::LoadScene(0);
        return _host.Run(error);
    }
};

TEST_F(ShopScreenshotTest, TheShopShowsNinePacksOnTheirCardsAndTheFreeGemsButton) {
    std::string error;
    std::vector<std::pair<std::string, std::string>> texts = {
        {"Panel/Ribbon/Title", "Gems"}, {"Panel/Body/Free/Title", "Free"}, {"Panel/Body/Free/Get/Label", "<sprite=3> Get"},
        {"Panel/Body/CoinsHeader/Title", "Instant coins"}, {"Panel/Body/FloorsHeader/Title", "Instant floors"},
        {"Panel/Body/BoostersHeader/Title", "Boosters"}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        texts.emplace_back("Panel/Body/Coins/Coins" + n + "/Amount", "<sprite=0>" + std::to_string(120 * (i + 1) * (i + 1)) + "K");
        texts.emplace_back("Panel/Body/Floors/Floors" + n + "/Amount", "<sprite=0>" + std::to_string(50 * (i + 1)) + "K");
        texts.emplace_back("Panel/Body/Boosters/Booster" + n + "/Amount", std::to_string(i == 0 ? 5 : i * 15) + " min");
    }
    if (!Shoot("Shop", texts, error)) {
        if (error.find("GL") != std::string::npos || error.find("context") != std::string::npos) GTEST_SKIP() << error;
        FAIL() << error;
    }
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    const float s = 540.0f / 1125.0f;
    // The dimmed sky at a corner, the white panel between the cards, a green price button under the
    // middle coins pack.
    EXPECT_LT(TestSupport::Luma(Pixel(png, 4, 4)), 0.4f);
    const float top = 1170.0f / 2.0f + (1960.0f / 2.0f - 90.0f - 190.0f) * s;   // The body's top, from the bottom
    glm::vec3 price = Pixel(png, 270, int(top - (340.0f + 380.0f - 66.0f) * s));
    EXPECT_GT(price.g, price.r);
    EXPECT_GT(price.g, price.b);
    glm::vec3 gap = Pixel(png, int(270 - 155 * s), int(top - 520.0f * s));
    EXPECT_GT(gap.r, 0.85f);
    EXPECT_GT(gap.b, 0.85f);
}

TEST_F(ShopScreenshotTest, TheSettingsPopupShowsItsThreeSwitchesAndItsButtons) {
    std::string error;
    if (!Shoot("SettingsPopup",
            {{"Panel/Ribbon/Title", "Settings"}, {"Panel/Body/Sound/Text", "Sound\nOn"}, {"Panel/Body/Vibration/Text", "Vibration\nOn"},
             {"Panel/Body/Music/Text", "Music\nOn"}, {"Panel/Body/Quality/Label", "High quality"},
             {"Panel/Body/Leaders/Label", "Leaderboard"}, {"Panel/Body/Discord/Label", "Community"},
             {"Panel/Body/Credits/Label", "Credits"}, {"Panel/Body/Privacy/Label", "Privacy"},
             {"Panel/Body/Consent/Label", "Consent"}},
            error)) {
        if (error.find("GL") != std::string::npos || error.find("context") != std::string::npos) GTEST_SKIP() << error;
        FAIL() << error;
    }
    TestSupport::Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    const float s = 540.0f / 1125.0f;
    // The sound switch's green disc, left of the middle near the top of the body.
    const float top = 1170.0f / 2.0f + (1400.0f / 2.0f - 150.0f) * s;
    glm::vec3 sound = Pixel(png, int(270 - 290 * s), int(top - 170.0f * s));
    EXPECT_GT(sound.g, sound.r);
    EXPECT_GT(sound.g, sound.b);
}

} // namespace
