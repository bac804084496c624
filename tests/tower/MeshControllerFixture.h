#pragma once
// The tower controller over the small content set: the real generator, sequence and collaborators,
// with the calls a test wants to see recorded.

#include "core/AmbientMusic.h"
#include "core/Economy.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "core/Vibration.h"
#include "engine/Container.h"
#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "features/DoubleSpeedFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/SpeedFeature.h"
#include "features/TasksSystem.h"
#include "tower/LightController.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/MeshControllerTemplates.h"
#include "tower/NpcController.h"
#include "tower/PaintingCreator.h"
#include "tower/Sequence.h"
#include "tower/TowerEnvironment.h"
#include "tower/TowerFixture.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace KeldrinTest {

class RecordingMesh : public Keldrin::MeshController {
public:
    struct Made {
        std::string name;
        float offset;
        int x, row, z;
    };
    void CreateBlock(BlockInfo info, float timeOffset) override {
        made.push_back({info.Name.Str(), timeOffset, info.Parameters.X, info.Parameters.Y + info.Offset, info.Parameters.Z});
        if (onCreate) {
            onCreate();
        }
        if (forward) {
            MeshController::CreateBlock(info, timeOffset);
        }
    }
    void HintNothingToBuild() override { ++hints; }
    void AddToMesh(Engine::GameObject& o, const BlockInfo& info, bool disable) override {
        landed.push_back({info.Name.Str(), info.Parameters.X, info.Parameters.Y + info.Offset, info.Parameters.Z});
        MeshController::AddToMesh(o, info, disable);
    }
    struct Cell {
        std::string name;
        int x, row, z;
        friend bool operator<(const Cell& a, const Cell& b) {
            return std::tie(a.x, a.row, a.z, a.name) < std::tie(b.x, b.row, b.z, b.name);
        }
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<Cell> landed;
    void RedrawChunkNow(int32_t index) override {
        rebuilt.push_back(index);
        MeshController::RedrawChunkNow(index);
    }
    RecordingMesh() {
        made.reserve(4096);      // Recording allocates nothing in the frames a test counts
        landed.reserve(4096);
        rebuilt.reserve(4096);
        sounds.reserve(4096);
    }
    std::vector<Made> made;
    std::vector<int32_t> rebuilt;
    int hints = 0;
    bool forward = false;   // Also make the falling objects
    std::function<void()> onCreate;   // Looks at the world when a block is handed out
    // Landing sounds played, and screen points equal to world points when screenIsWorld.
    struct Sound {
        std::string name;
        float pitch;
    };
    std::vector<Sound> sounds;
    bool screenIsWorld = false;

protected:
    void PlayLandingSound(Keldrin::Name sound, float pitch, glm::vec3 position) override {
        sounds.push_back({sound.Str(), pitch});
        MeshController::PlayLandingSound(sound, pitch, position);
    }
    std::optional<glm::vec3> ScreenPoint(glm::vec3 world) const override {
        return screenIsWorld ? std::optional<glm::vec3>(world) : MeshController::ScreenPoint(world);
    }
};

// Floors the test queues; counts the landings reported.
class CountingBuilding : public FakeBuilding {
public:
    void AddBlock() override { ++added; }
    double CalculatePointsForCount(int32_t count) override { return pointsPerBlock * count; }
    double GetNpcOrChestBonusPoints() override { return chestPoints; }
    void PullProfit(const Keldrin::NpcProfit& profit, glm::vec3 position) override {
        profits.push_back(profit);
        FakeBuilding::PullProfit(profit, position);
    }
    int added = 0;
    double pointsPerBlock = 0.0;   // Unlinked, the floors pay nothing
    double chestPoints = 0.0;
    std::vector<Keldrin::NpcProfit> profits;
};

// Resources, generator, sequence and the controller's collaborators, unattached to any scene.
// The scenery as the tower controller moves it: what it was asked, nothing drawn.
class RecordingEnvironment : public Keldrin::TowerEnvironment {
public:
    void Translate(float deltaY) override { _translated += deltaY; }
    void ShiftAsteroids(float offset) override { _asteroidsShift += offset; }
    void SetQualityShaders(const Keldrin::ShaderVariant& quality) override { _quality = &quality; }
    float Translated() const { return _translated; }
    float AsteroidsShift() const { return _asteroidsShift; }
    const Keldrin::ShaderVariant* Quality() const { return _quality; }

private:
    float _translated = 0.0f;
    float _asteroidsShift = 0.0f;
    const Keldrin::ShaderVariant* _quality = nullptr;
};

class MeshControllerFixture : public TowerContent {
protected:
    void SetUp() override {
        TowerContent::SetUp();
        Engine::Routines::Reset();
        Engine::Tweens::Reset();
        Engine::SceneManager::Reset();
        Engine::Time::Reset();
        Engine::Random::InitState(7);
        haptics.played.reserve(4096);   // Landings vibrate; recording them allocates nothing in counted frames
        Keldrin::Vibration::SetHaptics(&haptics);
        WriteContent();
        Load();
        MakeSequence();
        speed = std::make_unique<Keldrin::SpeedFeature>(ui, tutorial, *mesh, music, light, tasks);
        doubleSpeed = std::make_unique<Keldrin::DoubleSpeedFeature>(ui, *mesh);
        hold = std::make_unique<Keldrin::HoldManagerFeature>(ui, tutorial);
    }
    virtual void WriteContent() {}   // Changes to the content set before it loads
    // A new generator and sequence (their handles to the controller resolve once).
    void MakeSequence() {
        map = std::make_unique<Keldrin::MapGenerator>(_resources, Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *sequence; }));
        map->SetBlocks(_resources.Blocks());
        sequence = std::make_unique<Keldrin::Sequence>(
            *map, state, _resources, Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return building; }),
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return bonuses; }),
            Engine::Lazy<Keldrin::MeshController>([this]() -> Keldrin::MeshController& { return *mesh; }));
    }
    // A fresh controller over a fresh sequence.
    void Fresh() {
        ownedMesh = std::make_unique<RecordingMesh>();
        mesh = ownedMesh.get();
        MakeSequence();
        Construct(*mesh);
    }
    void TearDown() override {
        Keldrin::Vibration::SetHaptics(nullptr);
        Engine::SceneManager::Reset();
        Engine::Random::SetSource(nullptr);
        TowerContent::TearDown();
    }
    // Wires the controller as the container would, with no build queue or levels controller; its
    // pooled copies are injected from a scope that holds it, the HUD, the wallet and the floors.
    void Construct(Keldrin::MeshController& m) {
        scope = std::make_unique<Engine::Scope>();
        scope->Build([&](Engine::ContainerBuilder& b) {
            b.RegisterInstance<Keldrin::MeshController>(m);
            b.RegisterInstance<Keldrin::UIController>(ui);
            b.RegisterInstance<Keldrin::Economy>(economy);
            b.RegisterInstance<Keldrin::FloorBuildingSystem>(building);
        });
        m.Construct(*map, *sequence, environment, scope->GetResolver(), state, _resources, sound, light, ui,
                    Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return building; }),
                    Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return bonuses; }),
                    Engine::Lazy<Keldrin::HoldManagerFeature>([this]() -> Keldrin::HoldManagerFeature& { return *hold; }),
                    Engine::Lazy<Keldrin::BuildQueueSystem>(), Engine::Lazy<Keldrin::LevelsController>(),
                    Engine::Lazy<Keldrin::SpeedFeature>([this]() -> Keldrin::SpeedFeature& { return *speed; }),
                    Engine::Lazy<Keldrin::DoubleSpeedFeature>([this]() -> Keldrin::DoubleSpeedFeature& { return *doubleSpeed; }));
    }
    // The hall's order is handed out from now on.
    void StartHall() {
        sequence->PrepareFirstLevel();
        sequence->StartFirstFloor();
    }

    std::unique_ptr<Engine::Scope> scope;
    Keldrin::TowerState state;
    CountingBuilding building;
    FakeBonuses bonuses;
    RecordingEnvironment environment;
    Keldrin::SoundController sound;
    Keldrin::LightController light;
    Keldrin::UIController ui;
    Keldrin::TutorialController tutorial;
    Keldrin::AmbientMusic music;
    Keldrin::TasksSystem tasks;
    Keldrin::RecordingHaptics haptics;
    Keldrin::Economy economy{state, tasks};
    std::unique_ptr<RecordingMesh> ownedMesh = std::make_unique<RecordingMesh>();
    RecordingMesh* mesh = ownedMesh.get();
    std::unique_ptr<Keldrin::MapGenerator> map;
    std::unique_ptr<Keldrin::Sequence> sequence;
    std::unique_ptr<Keldrin::SpeedFeature> speed;
    std::unique_ptr<Keldrin::DoubleSpeedFeature> doubleSpeed;
    std::unique_ptr<Keldrin::HoldManagerFeature> hold;
};

// The controller on a scene object with the stand-in templates, woken and through its first frame.
class AttachedMeshFixture : public MeshControllerFixture {
protected:
    void SetUp() override {
        MeshControllerFixture::SetUp();
        ownedMesh.reset();
        Engine::GameObject& o = Engine::GameObject::Create("Tower");
        o.SetActive(false);
        mesh = &o.AddComponent<RecordingMesh>();
        mesh->forward = true;
        MakeSequence();
        Construct(*mesh);
        Engine::GameObject& templates = Engine::GameObject::Create("Templates");
        mesh->SetScene(Keldrin::MakeMeshControllerTemplates(templates, Keldrin::MeshControllerAssets{}, mainMaterials));
        o.AddComponent<Keldrin::PaintingCreator>().SetMaterial(paintingMaterial);
        o.AddComponent<Keldrin::NpcController>();
        mesh->SetCamera(&rig);
        o.SetActive(true);
        loop.RunFrame(0.0);   // The first frame makes the pools and chunks
    }

    Engine::FrameLoop loop;
    std::vector<std::shared_ptr<Engine::Material>> mainMaterials;   // Per location; none: one stand-in
    std::shared_ptr<Engine::Material> paintingMaterial = std::make_shared<Engine::Material>();
    Keldrin::CameraForwardSmooth rig;
};

} // namespace KeldrinTest
