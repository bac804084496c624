// The characters of the live tower through the real controller, frame loop and renderer: the
// floors are built under a held screen, then their figures wander for ten seconds of game time.
#include "tower/TowerDemo.h"

#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/Screenshot.h"
#include "tower/Door.h"
#include "tower/MeshController.h"
#include "tower/NpcController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

namespace {

using Keldrin::Npc;
using Keldrin::NpcController;

constexpr long BuildFrames = 9000;     // Two and a half minutes at 60 a second: six floors are built by then
constexpr long WalkFrames = 600;       // Ten seconds of walking
constexpr long WatchFrames = 3600;     // Doors are watched for a minute: a figure closes one only once past it
constexpr double Dt = 1.0 / 60.0;

int Nearest(float v) { return static_cast<int>(std::nearbyint(v)); }

// Watches the figures of the top floor from the end of the build on.
class Watcher : public Engine::Component {
public:
    struct Track {
        glm::vec3 last{0.0f};
        float walked = 0.0f;
        bool cow = false;
        int offMap = 0;          // Frames on a blocked square
        int outOfRoom = 0;       // Frames of a cow on another room's free square
        std::string firstOff;
    };

    NpcController* controller = nullptr;
    long frame = 0;
    std::map<Npc*, Track> tracks;
    std::map<Keldrin::Door*, Keldrin::Door::State> doors;
    int opened = 0;
    int closed = 0;
    int lostFigures = 0;

protected:
    void Update() override {
        ++frame;
        if (!controller) {
            controller = Engine::SceneManager::ActiveScene().FindComponent<NpcController>();
            return;
        }
        if (frame == BuildFrames) {
            Begin();
        } else if (frame > BuildFrames) {
            Watch();
        }
    }

private:
    void Begin() {
        int top = -1;
        for (Npc* npc : controller->Figures()) {
            if (npc->GetGameObject().ActiveSelf()) top = std::max(top, npc->Level);
        }
        for (Npc* npc : controller->Figures()) {
            if (npc->GetGameObject().ActiveSelf() && npc->Level == top) {
                tracks[npc] = Track{npc->GetTransform().Position(), 0.0f, npc->Type() == Keldrin::NpcType::Cow, 0, 0, {}};
            }
        }
        for (Keldrin::Door* door : Engine::SceneManager::ActiveScene().FindComponents<Keldrin::Door>(false)) {
            doors[door] = door->GetState();
        }
    }
    void Watch() {
        const auto& map = controller->WalkMap();
        for (auto& [npc, t] : tracks) {
            if (!npc->GetGameObject().ActiveSelf()) {
                ++lostFigures;
                continue;
            }
            const glm::vec3 p = npc->GetTransform().Position();
            if (frame <= BuildFrames + WalkFrames) {
                t.walked += glm::length(glm::vec2(p.x - t.last.x, p.z - t.last.z));
            }
            t.last = p;
            // A diagonal jump may pass over the corner of a blocked square (the line of sight is
            // tested between the squares it crosses), and a figure curves onto it as it turns: it
            // may brush the corner by less than its own half-width, so a walkable square within
            // 0.3 counts.
            int32_t value = NpcController::NotEnabled;
            for (float dx : {-0.3f, 0.0f, 0.3f}) {
                for (float dz : {-0.3f, 0.0f, 0.3f}) {
                    const int x = Nearest(p.x + dx), z = Nearest(p.z + dz);
                    if (x >= 0 && z >= 0 && x < NpcController::Width && z < NpcController::Depth) {
                        value = std::max(value, map[static_cast<size_t>(x)][static_cast<size_t>(z)]);
                    }
                }
            }
            if (value < NpcController::Door && t.offMap++ == 0) {
                t.firstOff = std::to_string(p.x) + ", " + std::to_string(p.z) + " on the way to";
                for (const Keldrin::GridVector& w : npc->Path()) {
                    t.firstOff += " (" + std::to_string(static_cast<int>(w.x)) + ", " + std::to_string(static_cast<int>(w.y)) + ")";
                }
            }
            t.outOfRoom += t.cow && value == NpcController::Possible ? 1 : 0;
        }
        for (auto& [door, state] : doors) {
            const Keldrin::Door::State now = door->GetState();
            opened += now == Keldrin::Door::State::Opening && state != now ? 1 : 0;
            closed += now == Keldrin::Door::State::Closing && state != now ? 1 : 0;
            state = now;
        }
    }
};

class NpcRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = Engine::Resources::Root();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        _script = std::filesystem::temp_directory_path() / ("keldrin-npc-run-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(_script) << "hold 1 " << BuildFrames - 300 << " 0 135 290\n";
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        _host.Stop();
        Engine::Resources::SetRoot(_oldRoot);
        std::filesystem::remove(_script);
        if (!std::getenv("KELDRIN_KEEP_SCREENSHOTS")) {
            std::filesystem::remove(_shot);
        }
    }
    Watcher& Load() {
        Engine::Random::InitState(7);
        Engine::SceneManager::RegisterScene(0, "Live tower demo", [](Engine::Scene& scene) {
            Keldrin::TowerDemo::BuildLive(scene, 6);   // The sixth is the farm: cows, rooms and a door
            Engine::GameObject::Create("Watcher").AddComponent<Watcher>();
        });
        Engine::SceneManager::LoadScene(0);
        Watcher* w = Engine::SceneManager::ActiveScene().FindComponent<Watcher>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    Engine::FrameLoop _loop;
    Engine::GameHost _host{_loop};
    std::string _oldRoot;
    std::filesystem::path _script;
    std::filesystem::path _shot = std::filesystem::temp_directory_path() / ("keldrin-npc-" + std::to_string(::getpid()) + ".png");
};

TEST_F(NpcRunTest, FiguresOfTheFinishedFloorWanderItsWalkableSquaresAndUseItsDoors) {
    Engine::HostOptions options;
    options.headless = true;
    options.frames = BuildFrames + WatchFrames;
    options.script = _script.string();
    options.audio = false;
    options.targetFrameRate = 0;
    _loop.SetFixedDeltaTime(Dt);
    std::string error;
    ASSERT_TRUE(_host.Start(options, error)) << error;
    Watcher& w = Load();
    ASSERT_TRUE(_host.Run(error)) << error;

    ASSERT_GE(w.tracks.size(), 2u) << "the top floor has its figures";
    EXPECT_GE(std::count_if(w.tracks.begin(), w.tracks.end(), [](const auto& t) { return t.second.cow; }), 1) << "the farm's cows";
    EXPECT_EQ(w.lostFigures, 0);
    for (const auto& [npc, t] : w.tracks) {
        SCOPED_TRACE(npc->GetGameObject().Name() + " at " + std::to_string(t.last.x) + ", " + std::to_string(t.last.z));
        EXPECT_GE(t.walked, 2.0f);
        EXPECT_EQ(t.offMap, 0) << "frames on a blocked square, first at " << t.firstOff;
        EXPECT_EQ(t.outOfRoom, 0) << "frames of a cow outside its room";
    }
    EXPECT_GE(w.opened, 1) << "doors opened for the figures";
    EXPECT_GE(w.closed, 1) << "and closed behind them";
}

} // namespace

namespace {

// The top floor drawn offscreen: its figures stand on it in their skins.
TEST_F(NpcRunTest, TheTopFloorShowsItsFiguresInTheirSkins) {
    TestSupport::PinGlDriver();
    // Twenty frames a second keep the rendered run short; blocks and figures step by game time.
    constexpr long Frames = 900;
    std::ofstream(_script) << "hold 1 " << Frames - 100 << " 0 135 290\n";
    Engine::HostOptions options = TestSupport::OffscreenShot(270, 585, Frames, _shot.string());
    options.script = _script.string();
    _loop.SetFixedDeltaTime(0.05);
    std::string error;
    if (!_host.Start(options, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    Engine::Random::InitState(7);
    Engine::SceneManager::RegisterScene(0, "Live tower demo", [](Engine::Scene& scene) { Keldrin::TowerDemo::BuildLive(scene, 2); });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    TestSupport::Png png;
    ASSERT_TRUE(png.Load(_shot.string()));
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 sky(camera->BackgroundColor().r, camera->BackgroundColor().g, camera->BackgroundColor().b);
    auto* controller = Engine::SceneManager::ActiveScene().FindComponent<NpcController>();
    ASSERT_NE(controller, nullptr);
    int top = -1;
    for (Npc* npc : controller->Figures()) {
        if (npc->GetGameObject().ActiveSelf()) top = std::max(top, npc->Level);
    }
    int seen = 0;
    for (Npc* npc : controller->Figures()) {
        if (!npc->GetGameObject().ActiveSelf() || npc->Level != top) {
            continue;
        }
        // Dressed in a skin with its own texture, not the template's plain material.
        ASSERT_FALSE(npc->Renderers().empty());
        const Engine::Material* material = npc->Renderers()[0]->DrawnMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_NE(material->GetMainTexture(), nullptr);
        const glm::vec3 at = camera->WorldToScreenPoint(npc->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f));
        if (at.z <= 0.0f || at.x < 1 || at.y < 1 || at.x > float(png.width - 2) || at.y > float(png.height - 2)) {
            continue;
        }
        ++seen;
        EXPECT_GT(glm::length(png.At({at.x, at.y}) - sky), 0.04f) << "a figure is drawn where it stands";
    }
    EXPECT_GE(seen, 1) << "figures of the top floor in the picture";
}

} // namespace
