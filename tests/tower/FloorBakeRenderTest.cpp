// A finished floor of every shipped layout drawn live and again after it has baked into the tower:
// the real controller over the shipped content, rendered offscreen from four sides. The bake must
// not change the picture: the interior it leaves out is hidden by the walls, the glass and the
// next floor's plate.
#include "tower/TowerDemo.h"

#include "core/TowerState.h"
#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "support/Screenshot.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class FloorBakeRenderTest : public ::testing::Test {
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
    }

    // The frame of the camera at yaw around (14.5, y, 14.5), looking down at the floor's middle.
    Engine::Image Shot(Engine::Camera& camera, float yaw, float y) {
        const glm::vec3 target(14.5f, y, 14.5f);
        const float r = glm::radians(yaw);
        Engine::Transform& t = camera.GetTransform();
        t.SetPosition(target + glm::vec3(std::sin(r), 0.6f, std::cos(r)) * 34.0f);
        t.LookAt(target);
        _loop.RunFrame(0.0);
        Engine::Image image;
        EXPECT_TRUE(_host.Render().GetRenderer().ReadScreen(image));
        return image;
    }

    Engine::FrameLoop _loop;
    Engine::GameHost _host{_loop};
    std::string _oldRoot;
};

struct Difference {
    size_t tower = 0;     // Pixels that show the tower in either picture
    size_t changed = 0;   // Of those, the ones a channel of which moved by more than 16
};

Difference Compare(const Engine::Image& a, const Engine::Image& b, glm::vec3 sky) {
    Difference d;
    auto isSky = [&](const uint8_t* p) { return glm::length(glm::vec3(p[0], p[1], p[2]) / 255.0f - sky) < 0.04f; };
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            if (isSky(p) && isSky(q)) {
                continue;
            }
            ++d.tower;
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(p[c]) - int(q[c])) > 16) {
                    ++d.changed;
                    break;
                }
            }
        }
    }
    return d;
}

TEST_F(FloorBakeRenderTest, EveryLayoutLooksTheSameBakedAsLive) {
    TestSupport::PinGlDriver();
    Engine::HostOptions options = TestSupport::OffscreenShot(240, 320, 1, "");
    options.screenshot.clear();
    std::string error;
    if (!_host.Start(options, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Keldrin::ResourcesController names;
    names.Construct({});
    names.Create();
    std::vector<std::string> layouts;
    for (const auto& [name, floor] : names.AllFloors()) {
        layouts.push_back(name);
    }
    const std::string palette = names.GetRandomPaletteForTier(0);
    ASSERT_FALSE(layouts.empty());

    for (const std::string& layout : layouts) {
        SCOPED_TRACE("layout " + layout);
        Engine::SceneManager::Reset();
        Engine::Time::Reset();
        Engine::Random::InitState(7);
        Keldrin::TowerDemo::LiveWorld* world = nullptr;
        std::optional<Keldrin::TowerDemo::LiveWorld> made;
        Engine::SceneManager::RegisterScene(0, "Floor bake", [&](Engine::Scene& scene) {
            made.emplace(Keldrin::TowerDemo::BuildLiveWorld(
                scene, {Keldrin::NextLevelSettings(layout, palette), Keldrin::NextLevelSettings(layout, palette)}));
        });
        Engine::SceneManager::LoadScene(0);
        _loop.RunFrame(0.0);   // The controller wakes: pools, chunks and containers
        ASSERT_TRUE(made.has_value());
        world = &*made;
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        camera->GetGameObject().GetComponent<Keldrin::CameraForwardSmooth>()->SetEnabled(false);
        camera->SetFieldOfView(40.0f);
        const glm::vec3 sky(camera->BackgroundColor().r, camera->BackgroundColor().g, camera->BackgroundColor().b);

        // The layout on the hall, finished under the next floor's plate, figures left out.
        Keldrin::Sequence& seq = world->sequence;
        ASSERT_TRUE(Keldrin::TowerDemo::PlaceUnderNextPlate(*world)) << "the next floor's plate was not reached";
        ASSERT_EQ(seq.LevelsHeights.size(), 1u);
        const int h = seq.LevelsHeights.front();
        _loop.RunFrame(0.0);   // Chunks rebuilt
        std::vector<Engine::Image> live;
        for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
            live.push_back(Shot(*camera, yaw, 3.0f));
        }
        // Without the stairs mesh: it draws the cells around the next stairs again over the bake.
        seq.Trim(false, true, 1);
        ASSERT_EQ(world->mesh.LastUpperLevel(), 1);
        _loop.RunFrame(0.0);
        int side = 0;
        for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
            Engine::Image baked = Shot(*camera, yaw, 3.0f - float(h));
            Difference d = Compare(live[side++], baked, sky);
            ASSERT_GT(d.tower, size_t(240 * 320 / 20)) << "the tower should fill a good part of the picture at yaw " << yaw;
            EXPECT_LE(double(d.changed), 0.01 * double(d.tower))
                << d.changed << " of " << d.tower << " tower pixels changed at yaw " << yaw;
            if (std::getenv("KELDRIN_KEEP_SCREENSHOTS")) {
                std::string e;
                Engine::SavePng("/tmp/keldrin-bake-" + layout + "-" + std::to_string(int(yaw)) + "-live.png", live[side - 1], e);
                Engine::SavePng("/tmp/keldrin-bake-" + layout + "-" + std::to_string(int(yaw)) + "-baked.png", baked, e);
            }
        }
    }
}

} // namespace
