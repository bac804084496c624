// Draws the desktop leaderboard screen offscreen through the real window and GL renderer, then checks pixels.
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIRenderer.h"
#include "services/LeaderboardScreen.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Engine;

class LeaderboardScreenShotTest : public TestSupport::UiShotFixture {
protected:
    LeaderboardScreenShotTest() : UiShotFixture("leaderboard") {}
};

TEST_F(LeaderboardScreenShotTest, AWhitePanelOverTheDimmedGame) {
    std::string error;
    if (!Start(540, 1170, 6, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    // The lambda builds the scene when it is loaded. The camera's pale blue background has a luma
    // of about 0.75, so a corner pixel below 0.5 can only come out that dark if something dims it.
    SceneManager::RegisterScene(0, "Board", [](Scene&) {
        auto& cam = GameObject::Create("Camera").AddComponent<Camera>();
        cam.SetBackgroundColor({0.55f, 0.8f, 1.0f, 1.0f});
        Keldrin::LeaderboardScreen::Open("leaderboard_earth", "Wren", 120);
    });
    SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    TestSupport::Png png;
    // Run has to finish first, since the picture is read back from the file it leaves behind.
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    ASSERT_EQ(png.width, 540);
    EXPECT_LT(TestSupport::Luma(Pixel(png, 20, 20)), 0.5f);   // The sky is dimmed
    glm::vec3 panel = Pixel(png, 60, 585);                    // Left of the trophy, inside the panel
    // Red is the telling channel: the bare sky has 0.55 there but full blue, so the blue check
    // alone would also pass on an undimmed sky without a panel.
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.b, 0.9f);
}

} // namespace
