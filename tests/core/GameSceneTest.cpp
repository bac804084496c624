// The game scene as built for a new game: the tower controller is wired to the main camera's rig,
// and the first picture shows the tower's place in the middle of its island, lit by the sun.
#include "core/StartupFixture.h"

#include "core/SaveFiles.h"
#include "tower/GodRays.h"
#include "tower/PaintingCreator.h"
#include "ui/UIController.h"
#include "engine/ui/Image.h"
#include "engine/Dispatcher.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace Keldrin {
namespace {

class GameSceneTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Engine::Dispatcher::SetMainThread();
        _oldFolder = SaveFiles::Folder();
        SaveFiles::SetFolder(folder.Path().string());
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::RenderSettings::Reset();
        SaveFiles::SetFolder(_oldFolder);
        StartupFixture::TearDown();
        std::filesystem::remove(_file);
    }

    TestSupport::TempFolder folder;
    std::string _oldFolder;
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("keldrin-game-" + std::to_string(::getpid()) + ".png");
};

TEST_F(GameSceneTest, TheTowerControllerFollowsTheMainCameraRig) {
    Install();
    Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
    Engine::SceneManager::LoadScene(GameScenes::GameIndex);
    Frames(1);
    auto* main = Engine::GameObject::Find("Main Camera");
    ASSERT_NE(main, nullptr);
    auto* rig = main->GetComponent<CameraForwardSmooth>();
    ASSERT_NE(rig, nullptr);
    MeshController& mesh = Game<MeshController>();
    EXPECT_EQ(mesh.GetCamera(), rig);
    // The templates the scene set: pools made before the first frame, one object of each kind ready.
    ASSERT_NE(mesh.CubesPool(), nullptr);
    EXPECT_EQ(mesh.CubesPool()->AsList().size(), 40u);
    EXPECT_EQ(mesh.CustomPool()->AsList().size(), 40u);
    EXPECT_EQ(mesh.PaintingsPool()->AsList().size(), 10u);
    EXPECT_NE(mesh.Chunk(7), nullptr);
    EXPECT_NE(mesh.GetGameObject().GetComponent<PaintingCreator>(), nullptr);
    EXPECT_EQ(mesh.SceneData().Width, 30);
    EXPECT_EQ(mesh.SceneData().Music, &Game<AmbientMusic>());
}

TEST_F(GameSceneTest, SpeedOverlaysLieOnTheCanvasAndFadeInAndOut) {
    Install();
    Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName, GameScenes::BuildGame);
    Engine::SceneManager::LoadScene(GameScenes::GameIndex);
    Frames(1);
    UIController& ui = Game<UIController>();
    for (GodRays* overlay : {ui.Vignette(), ui.Rays()}) {
        ASSERT_NE(overlay, nullptr);
        auto* image = overlay->GetGameObject().GetComponent<Engine::UI::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->GetSprite(), nullptr) << "its picture is in the ScreenEffects sheet";
        EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
        overlay->FadeIn(0.5f, 0.5f);
        Frames(20, 0.05);
        EXPECT_TRUE(overlay->GetGameObject().ActiveSelf());
        EXPECT_GT(image->Color().a, 0.3f);
        overlay->FadeOut();
        Frames(40, 0.05);
        EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    }
}

TEST_F(GameSceneTest, NewGameShowsTheHallPlateLitAndFogged) {
    TestSupport::PinGlDriver();
    Engine::GameHost host{*loop};
    loop->SetFixedDeltaTime(0.05);
    std::string error;
    if (!host.Start(TestSupport::OffscreenShot(270, 585, 120, _file.string()), error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Launch();
    ASSERT_TRUE(host.Run(error)) << error;
    host.Stop();
    ASSERT_EQ(Engine::SceneManager::ActiveScene().BuildIndex(), GameScenes::GameIndex);
    EXPECT_TRUE(Engine::RenderSettings::Active().fog);

    TestSupport::Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    // The tower stands on its island: grass or the sea beyond the shore all along the top edge.
    auto isSea = [](glm::vec3 c) { return c.b > c.r + 0.15f && c.b > 0.4f; };
    auto isGrass = [](glm::vec3 c) { return c.g > c.r + 0.08f && c.g > c.b + 0.08f; };
    auto isSky = [&](glm::vec3 c) { return isSea(c) || isGrass(c); };   // The scenery round the plate
    for (int x = 0; x < png.width; x += 10) {
        EXPECT_TRUE(isSky(png.At({float(x), float(png.height - 3)}))) << "top edge at x " << x;
    }
    // The middle of the picture is the tower's place: the plate, or the grass it stands on.
    const glm::vec3 middle = png.At({float(png.width / 2), float(png.height / 2)});
    EXPECT_FALSE(isSea(middle));
    // Lit: the sunlit top and the side turned away differ in brightness.
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    MeshController& mesh = Game<MeshController>();
    ASSERT_NE(mesh.GetCamera(), nullptr);
    float brightest = 0.0f, darkest = 1.0f;
    for (int y = png.height / 4; y < png.height * 3 / 4; y += 4) {
        for (int x = 0; x < png.width; x += 4) {
            const glm::vec3 c = png.At({float(x), float(y)});
            if (!isSea(c)) {
                brightest = std::max(brightest, TestSupport::Luma(c));
                darkest = std::min(darkest, TestSupport::Luma(c));
            }
        }
    }
    EXPECT_GT(brightest - darkest, 0.1f);
}

} // namespace
} // namespace Keldrin
