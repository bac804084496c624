// Renders the demo scene offscreen through the real window, GL renderer and PNG writer, then checks pixels.
#include "engine/render/DemoScene.h"

#include "engine/FrameLoop.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <filesystem>
#include <unistd.h>

namespace {

using TestSupport::Luma;
using TestSupport::PinGlDriver;
using TestSupport::Png;

// Allows 0.02 per channel, about five steps of 255, so the rounding to 8 bits in the PNG cannot
// fail a match. Only red, green and blue are compared.
void ExpectColor(const glm::vec3& actual, const Engine::Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

class DemoSceneTest : public ::testing::Test {
protected:
    // Empties the scene while the host is still up, then stops it and puts the process-wide render
    // settings back. This also runs after a skip, when no PNG was written; removing a path that
    // does not exist is not an error.
    void TearDown() override {
        Engine::SceneManager::Reset();
        _host.Stop();
        Engine::RenderSettings::Reset();
        std::filesystem::remove(_file);
    }
    // Declared before the host, which is built from it, so it is also destroyed after the host.
    Engine::FrameLoop _loop;
    Engine::GameHost _host{_loop};
    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("keldrin-demo-" + std::to_string(::getpid()) + ".png");
};

TEST_F(DemoSceneTest, ScreenshotShowsLitCubesInFog) {
    PinGlDriver();
    Engine::HostOptions options = TestSupport::OffscreenShot(270, 585, 3, _file.string());
    std::string error;
    if (!_host.Start(options, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Engine::SceneManager::RegisterScene(0, "Render demo", Engine::DemoScene::Build);
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    ASSERT_EQ(png.width, 270);
    ASSERT_EQ(png.height, 585);

    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto screen = [&](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
    const glm::vec3 cube = Engine::DemoScene::ShadedCube;

    // The offsets take the point as the middle of the cube's base: one up is the centre of the
    // top, half across and half up is the centre of the +X side.
    const glm::vec3 top = png.At(screen(cube + glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 side = png.At(screen(cube + glm::vec3(0.5f, 0.5f, 0.0f)));
    EXPECT_GT(Luma(top), Luma(side) + 0.1f) << "the lit top should be brighter than the shaded +X side";

    // The red channel of the vertex colour darkens the occluded lower half of a face.
    const glm::vec3 front = glm::vec3(0.0f, 0.0f, 2.5f);
    // Both points lie on one face, at heights 0.9 and 0.1, so they share the face's direction to
    // the light.
    EXPECT_GT(Luma(png.At(screen(front + glm::vec3(0, 0.9f, 0)))), Luma(png.At(screen(front + glm::vec3(0, 0.1f, 0)))) + 0.05f);

    const glm::vec3 farGround(0.0f, 0.0f, 40.0f);
    // Checks the premise first: if the scene's constants moved, the colour check below could fail
    // for a reason other than the fog.
    ASSERT_GT(glm::length(farGround - Engine::DemoScene::CameraPosition), Engine::DemoScene::FogEnd);
    ExpectColor(png.At(screen(farGround)), Engine::RenderSettings::Active().fogColor, "fog colour beyond the fog's end");

    ExpectColor(png.At({135.0f, 580.0f}), camera->BackgroundColor(), "background where nothing is drawn");
}

} // namespace
