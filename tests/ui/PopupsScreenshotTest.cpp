// Draws shipped popups offscreen through the real window, GL renderer and PNG writer, then checks pixels.
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRenderer.h"
#include "ui/InterfaceLayouts.h"
#include "ui/MessagePopup.h"
#include "ui/TimeToAd.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Engine;

class PopupsScreenshotTest : public TestSupport::UiShotFixture {
protected:
    PopupsScreenshotTest() : UiShotFixture("popups") {}
};

TEST_F(PopupsScreenshotTest, TheMessagePopupDrawsAWhitePanelWithAGreenButtonOverTheDimmedScreen) {
    std::string error;
    // Without a GL context there is nothing to draw with, so the test is skipped, not failed, and
    // the reason is printed.
    if (!Start(540, 1170, 12, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Keldrin::RegisterInterfaceLayoutTypes();
    // The builder captures nothing, so it can safely run after this statement, once the scene is
    // loaded.
    SceneManager::RegisterScene(0, "Popups", [](Scene&) {
        auto& cam = GameObject::Create("Camera").AddComponent<Camera>();
        cam.SetBackgroundColor({0.55f, 0.8f, 1.0f, 1.0f});
        auto& canvas = GameObject::Create("Canvas").AddComponent<UI::Canvas>();
        UI::Layout::Load("TimeToAd", &canvas.GetGameObject()).GetComponent<Keldrin::TimeToAd>()->Show(3.0f);
        GameObject& popup = UI::Layout::Load("MessagePopup", &canvas.GetGameObject());
        popup.GetComponent<Keldrin::MessagePopup>()->Show("Notice", "The save could not be written. <sprite=0> 1.2K");
    });
    SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    TestSupport::Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    ASSERT_EQ(png.width, 540);
    // The sky behind the popup is dimmed; the panel's middle is white; the OK button is green.
    glm::vec3 dim = Pixel(png, 20, 20);
    // The undimmed background of (0.55, 0.8, 1) is well above 0.5 in brightness, so a lower value
    // means that the dim layer was drawn over it.
    EXPECT_LT(TestSupport::Luma(dim), 0.5f);
    glm::vec3 panel = Pixel(png, 270, 640);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.b, 0.9f);
    float scale = 540.0f / 1125.0f;
    // The scale is 0.48, which makes the canvas 2437.5 units high with its centre at 1218.75. Less
    // 390 and plus 130 that is 958.75, or about 460 pixels counted from the bottom.
    float buttonY = (1170.0f / scale / 2.0f - 390.0f + 130.0f) * scale;   // Panel 780 high, button 130 above its bottom
    glm::vec3 button = Pixel(png, 270 - 60, int(buttonY) + 10);
    // Only green's lead over red and blue is required, so a change of shade does not break the
    // test.
    EXPECT_GT(button.g, button.r);
    EXPECT_GT(button.g, button.b);
}

} // namespace
