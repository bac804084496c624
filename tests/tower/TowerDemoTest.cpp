// The tower demo rendered offscreen through the real window and GL renderer: the tower of the shipped
// content stands in the middle of the picture with the fogged sky all around it.
#include "tower/TowerDemo.h"

#include "tower/Bounce.h"
#include "tower/MeshController.h"

#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <unistd.h>

namespace {

class TowerDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = Engine::Resources::Root();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        _host.Stop();
        Engine::RenderSettings::Reset();
        Engine::Resources::SetRoot(_oldRoot);
        std::filesystem::remove(_file);
    }
    // The written picture and the sky colour of the main camera.
    void LoadShot(TestSupport::Png& png, glm::vec3& sky) {
        ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        sky = glm::vec3(camera->BackgroundColor().r, camera->BackgroundColor().g, camera->BackgroundColor().b);
    }

    Engine::FrameLoop _loop;
    Engine::GameHost _host{_loop};
    std::string _oldRoot;
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("keldrin-tower-" + std::to_string(::getpid()) + ".png");
};

// The box of the pixels that are not sky, and how many they are.
struct Box {
    int minX, maxX, minY, maxY;
    size_t count = 0;
    float CentreX(const TestSupport::Png& png) const { return 0.5f * float(minX + maxX) / float(png.width); }
    float CentreY(const TestSupport::Png& png) const { return 0.5f * float(minY + maxY) / float(png.height); }
};

template <typename IsSky>
Box NotSky(const TestSupport::Png& png, IsSky isSky) {
    Box box{png.width, -1, png.height, -1};
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            if (!isSky(png.At({float(x), float(y)}))) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
                ++box.count;
            }
        }
    }
    return box;
}

TEST_F(TowerDemoTest, TowerStandsInTheMiddleWithSkyAround) {
    TestSupport::PinGlDriver();
    // Five seconds of game time: the rig's field of view settles on the tower's height.
    Engine::HostOptions options = TestSupport::OffscreenShot(270, 585, 100, _file.string());
    _loop.SetFixedDeltaTime(0.05);
    std::string error;
    if (!_host.Start(options, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    // The same floors every run: layouts, palettes and shifts come from the engine generator.
    Engine::Random::InitState(7);
    Engine::SceneManager::RegisterScene(0, "Tower demo", [](Engine::Scene& scene) { Keldrin::TowerDemo::Build(scene, 5); });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    TestSupport::Png png;
    glm::vec3 sky(0.0f);
    ASSERT_NO_FATAL_FAILURE(LoadShot(png, sky));
    auto isSky = [&](glm::vec3 c) { return glm::length(c - sky) < 0.04f; };

    // Above and below the tower there is only sky (a portrait screen: the tower may fill the width).
    for (int x = 0; x < png.width; x += 10) {
        EXPECT_TRUE(isSky(png.At({x, 2}))) << "bottom border at x " << x;
        EXPECT_TRUE(isSky(png.At({x, png.height - 3}))) << "top border at x " << x;
    }
    // The tower's pixels: their box lies around the middle of the picture.
    const Box box = NotSky(png, isSky);
    ASSERT_GT(box.count, size_t(png.width * png.height / 50)) << "the tower should cover a good part of the picture";
    EXPECT_NEAR(box.CentreX(png), 0.5f, 0.12f);
    EXPECT_NEAR(box.CentreY(png), 0.5f, 0.15f);
    // Lit and shaded faces differ: the tower is not one flat colour.
    EXPECT_GT(TestSupport::Luma(png.At({float(box.minX + box.maxX) / 2, float(box.maxY) - 3})) , 0.05f);
}

// The live tower under a held screen, as `--demo tower --live --script hold.txt --frames 240
// --fixed-dt 0.0166 --screenshot build.png` runs it: the tower in the middle, blocks falling onto it.
TEST_F(TowerDemoTest, LiveTowerStandsMidPictureWithBlocksFallingAboveIt) {
    TestSupport::PinGlDriver();
    const std::filesystem::path script = _file.string() + ".hold.txt";
    {
        std::ofstream out(script);
        out << "hold 1 1000 0 135 290\n";
    }
    Engine::HostOptions options = TestSupport::OffscreenShot(270, 585, 240, _file.string());
    options.script = script.string();
    _loop.SetFixedDeltaTime(0.0166);
    std::string error;
    if (!_host.Start(options, error)) {
        std::filesystem::remove(script);
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Engine::Random::InitState(7);
    Engine::SceneManager::RegisterScene(0, "Live tower demo", [](Engine::Scene& scene) { Keldrin::TowerDemo::BuildLive(scene, 2); });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;
    std::filesystem::remove(script);

    TestSupport::Png png;
    glm::vec3 sky(0.0f);
    ASSERT_NO_FATAL_FAILURE(LoadShot(png, sky));
    const Engine::Camera* camera = Engine::Camera::Main();
    auto isSky = [&](glm::vec3 c) { return glm::length(c - sky) < 0.04f; };
    auto* mesh = Engine::SceneManager::ActiveScene().FindComponent<Keldrin::MeshController>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsHold());
    EXPECT_EQ(mesh->BlocksSpeed(), Keldrin::TowerDemo::LiveHoldSpeed);

    // The tower's pixels lie around the middle of the picture.
    const Box box = NotSky(png, isSky);
    ASSERT_GT(box.count, 0u) << "nothing but sky";
    EXPECT_NEAR(box.CentreX(png), 0.5f, 0.25f);
    EXPECT_NEAR(box.CentreY(png), 0.5f, 0.25f);
    // Blocks in the air above their places are drawn, above where they will land.
    int falling = 0;
    for (Keldrin::Bounce* b : Engine::SceneManager::ActiveScene().FindComponents<Keldrin::Bounce>(false)) {
        const glm::vec3 p = b->GetTransform().Position();
        if (!b->IsEnabled() || b->Step() != Keldrin::BounceAnimation::Bounce || !b->Types().empty() || p.y < b->Target.y + 2.0f) {
            continue;
        }
        const glm::vec3 at = camera->WorldToScreenPoint(p + glm::vec3(0.0f, 0.5f, 0.0f));
        const glm::vec3 place = camera->WorldToScreenPoint(b->Target + glm::vec3(0.0f, 0.5f, 0.0f));
        if (at.x < 1 || at.y < 1 || at.x > float(png.width - 2) || at.y > float(png.height - 2)) {
            continue;
        }
        EXPECT_GT(at.y, place.y);
        falling += isSky(png.At({at.x, at.y})) ? 0 : 1;
    }
    EXPECT_GE(falling, 2) << "blocks dropping onto the tower";
}

// A minute of holding, as `--demo tower --live --floors 6 --script hold.txt --fixed-dt 0.0166
// --frames 3600 --screenshot t.png` runs it: finished floors have baked under the live one, and the
// tower below the live floor shows no sky through it.
TEST_F(TowerDemoTest, LiveTowerBakesFinishedFloorsWithoutHoles) {
    TestSupport::PinGlDriver();
    const std::filesystem::path script = _file.string() + ".hold.txt";
    {
        std::ofstream out(script);
        out << "hold 1 100000 0 135 290\n";
    }
    Engine::HostOptions options = TestSupport::OffscreenShot(270, 585, 3600, _file.string());
    options.script = script.string();
    _loop.SetFixedDeltaTime(0.0166);
    std::string error;
    if (!_host.Start(options, error)) {
        std::filesystem::remove(script);
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Engine::Random::InitState(7);
    Engine::SceneManager::RegisterScene(0, "Live tower demo", [](Engine::Scene& scene) { Keldrin::TowerDemo::BuildLive(scene, 6); });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;
    std::filesystem::remove(script);

    auto* mesh = Engine::SceneManager::ActiveScene().FindComponent<Keldrin::MeshController>();
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(mesh->OldLevels(), nullptr);
    EXPECT_GE(mesh->OldLevels()->GetTransform().ChildCount(), 2u) << "finished floors baked";
    EXPECT_GE(mesh->LastUpperLevel(), 2);

    TestSupport::Png png;
    glm::vec3 sky(0.0f);
    ASSERT_NO_FATAL_FAILURE(LoadShot(png, sky));
    auto isSky = [&](glm::vec3 c) { return glm::length(c - sky) < 0.04f; };
    // In the lower half, below the live floor: between the tower's left and right edge of each
    // row, sky shows nowhere.
    size_t inside = 0, holes = 0;
    for (int y = 0; y < png.height / 2; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < png.width; ++x) {
            if (!isSky(png.At({float(x), float(y)}))) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        for (int x = left; left >= 0 && x <= right; ++x) {
            ++inside;
            holes += isSky(png.At({float(x), float(y)})) ? 1 : 0;
        }
    }
    ASSERT_GT(inside, size_t(png.width * png.height / 10)) << "the baked floors fill the lower half";
    EXPECT_LE(double(holes), 0.005 * double(inside)) << holes << " sky pixels inside the tower";
}

} // namespace
