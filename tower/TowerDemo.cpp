#include "tower/TowerDemo.h"

#include "core/AmbientMusic.h"
#include "core/Economy.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "engine/Container.h"
#include "engine/Resources.h"
#include "engine/platform/Input.h"
#include "features/TasksSystem.h"
#include "tower/LightController.h"
#include "tower/MeshControllerTemplates.h"
#include "tower/NpcController.h"
#include "tower/NpcTemplates.h"
#include "tower/SkinsController.h"
#include "tower/PaintingCreator.h"
#include "tower/TowerEnvironment.h"
#include "ui/UIController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "features/BonusesSystem.h"
#include "tower/BlockMeshBuilder.h"
#include "tower/BlockOrderMask.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Keldrin::TowerDemo {
namespace {

// Ordinary floors, each of the next floor type in turn, so the demo shows the variety of the set.
// Without the floor economy it only counts the floors begun: a finished floor bakes under the
// level its first block carries.
class DemoFloors : public FloorBuildingSystem {
public:
    DemoFloors(ResourcesController& resources, TowerState& state, int count) : _resources(resources), _state(state), _left(count) {}
    // The given floors instead, in order.
    DemoFloors(ResourcesController& resources, TowerState& state, std::vector<NextLevelSettings> floors)
        : _resources(resources), _state(state), _left(static_cast<int>(floors.size())), _given(std::move(floors)) {}

    // Floors are counted as in the game, so each floor bakes and its characters get its walk map.
    void FirstBlockOfTheFloor() override { _state.LevelsCount = _state.LevelsCount + 1; }

    std::optional<NextLevelSettings> GetNextFloor() override {
        if (_left <= 0) {
            return std::nullopt;
        }
        --_left;
        if (!_given.empty()) {
            return _given[_given.size() - 1 - static_cast<size_t>(_left)];
        }
        int types = static_cast<int>(_resources.AllLayouts().Order.size());
        int type = types > 0 ? _next++ % types : 0;
        return NextLevelSettings(_resources.GetRandomLayoutForType(type), _resources.GetRandomPaletteForTier(0));
    }

private:
    ResourcesController& _resources;
    TowerState& _state;
    int _left;
    int _next = 0;
    std::vector<NextLevelSettings> _given;
};

// Everything the demo's tower needs, kept alive with the scene.
class DemoTower : public Engine::Component {
public:
    ResourcesController resources;
    TowerState state;
    std::unique_ptr<DemoFloors> building;
    MeshController mesh;
    BonusesSystem bonuses;
    std::unique_ptr<MapGenerator> map;
    std::unique_ptr<Sequence> sequence;
    BlockMeshBuilder builder{1, 30, 30, -0.40625f};
    CameraForwardSmooth* rig = nullptr;
    float lookAtY = 0.0f;

protected:
    // The rig takes its height once it has woken, as the sequence sets it when a location loads.
    void Start() override {
        if (rig) {
            rig->SetY(lookAtY);
        }
    }
};

// The live tower's world: the collaborators of the controller, and the touch reader's part.
class LiveTower : public Engine::Component {
public:
    LiveTower() { SetExecutionOrder(-60); }   // Input reaches the controller before it emits

    ResourcesController resources;
    TowerState state;
    std::unique_ptr<DemoFloors> building;
    BonusesSystem bonuses;
    std::unique_ptr<MapGenerator> map;
    std::unique_ptr<Sequence> sequence;
    TowerEnvironment environment;
    SoundController sound;
    LightController light;
    SkinsController skins;
    UIController ui;
    TasksSystem tasks;
    std::unique_ptr<Economy> economy;
    std::unique_ptr<Engine::Scope> scope;
    MeshController* mesh = nullptr;
    bool started = false;
    bool driven = true;   // Starts the hall itself and holds while the screen is touched

protected:
    void Update() override {
        if (!driven) {
            return;
        }
        if (!started) {
            // The controller has made its pools and chunks by now: the hall plate lands at once.
            started = true;
            sequence->PrepareFirstLevel();
            sequence->StartFirstFloor();
        }
        mesh->SetInput(Engine::Input::TouchCount() > 0, false);
    }
};

Engine::GameObject& Place(const char* name, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
    Engine::GameObject& o = Engine::GameObject::Create(name);
    o.AddComponent<Engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    o.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return o;
}

} // namespace

void Build(Engine::Scene&, int floors) {
    floors = std::clamp(floors, 0, MaxFloors);
    Engine::GameObject& root = Engine::GameObject::Create("Tower demo");
    DemoTower& t = root.AddComponent<DemoTower>();
    t.resources.Construct({});
    t.resources.Create();
    t.building = std::make_unique<DemoFloors>(t.resources, t.state, floors);
    t.map = std::make_unique<MapGenerator>(t.resources, Engine::Lazy<Sequence>([&t]() -> Sequence& { return *t.sequence; }));
    t.map->SetBlocks(t.resources.Blocks());
    t.sequence = std::make_unique<Sequence>(*t.map, t.state, t.resources,
                                            Engine::Lazy<FloorBuildingSystem>([&t]() -> FloorBuildingSystem& { return *t.building; }),
                                            Engine::Lazy<BonusesSystem>([&t]() -> BonusesSystem& { return t.bonuses; }),
                                            Engine::Lazy<MeshController>([&t]() -> MeshController& { return t.mesh; }));
    Sequence& seq = *t.sequence;
    seq.PrepareFirstLevel();
    seq.StartFirstFloor();
    // Every block lands where it belongs at once; the grid holds the whole demo tower.
    int top = 0;
    while (seq.HasNext()) {
        BlockInfo b = seq.GetNextWith();
        top = std::max(top, b.Parameters.Y + b.Offset + 1);
        seq.AddToReady(b, nullptr, false);
    }
    Engine::Log::Info("[TowerDemo] " + std::to_string(seq.GetFloorsHistory().size()) + " floors, " + std::to_string(top) + " rows");

    // One baked mesh of everything (cubes culled against each other, furniture merged), and the
    // glass cubes of the chunks.
    MeshPtr translucentParts;
    Keldrin::InnerGrid none{};
    MeshPtr solid = t.builder.BuildFloor(seq.Cubes, none, std::min(top, BlockGrid::Height), translucentParts);
    auto glassCubes = std::make_shared<Engine::Mesh>();
    Engine::Mesh chunkSolid;
    t.builder.BuildChunk(seq.Cubes, {0, 0, 0}, {BlockGrid::Width, BlockGrid::Height, BlockGrid::Depth}, chunkSolid, *glassCubes);

    auto atlas = Engine::Texture::Load("Textures/Blocks/atlas");
    auto block = std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Block"));
    block->SetMainTexture(atlas);
    block->SetRenderQueue(1950);
    auto glass = std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Translucent"));
    glass->SetMainTexture(atlas);
    Place("Tower", solid, block);
    if (translucentParts) {
        Place("Tower doors and glass", translucentParts, glass);
    }
    if (glassCubes->VertexCount() > 0) {
        Place("Tower glass cubes", glassCubes, glass);
    }

    BuildFixedSkyAndSun();
    Engine::RenderSettings& s = Engine::RenderSettings::Active();

    // The tower's own camera rig, looking at the middle of the demo tower from its rest pose.
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    CameraForwardSmooth& rig = cameraObject.AddComponent<CameraForwardSmooth>();
    rig.Construct(t.state, t.mesh, *t.map);
    // The whole demo tower is the grid in use, so the rig's field of view widens to show all of it.
    t.map->Height = top;
    t.rig = &rig;
    t.lookAtY = std::max(0.0f, static_cast<float>(top) * 0.5f - 2.0f);
    camera.SetFarClipPlane(400.0f);
    camera.SetBackgroundColor(s.fogColor);
}

namespace {

LiveTower& MakeLiveTower(std::function<std::unique_ptr<DemoFloors>(ResourcesController&, TowerState&)> floors) {
    BuildFixedSkyAndSun();
    // The camera first: the controller takes its rig when it wakes.
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    CameraForwardSmooth& rig = cameraObject.AddComponent<CameraForwardSmooth>();
    camera.SetFarClipPlane(400.0f);
    camera.SetBackgroundColor(Engine::RenderSettings::Active().fogColor);

    Engine::GameObject& root = Engine::GameObject::Create("Tower");
    LiveTower& t = root.AddComponent<LiveTower>();
    t.resources.Construct({});
    t.resources.Create();
    t.building = floors(t.resources, t.state);
    t.economy = std::make_unique<Economy>(t.state, t.tasks);
    t.map = std::make_unique<MapGenerator>(t.resources, Engine::Lazy<Sequence>([&t]() -> Sequence& { return *t.sequence; }));
    t.map->SetBlocks(t.resources.Blocks());

    // The controller's object starts inactive so it wakes with its templates and collaborators set.
    Engine::GameObject& meshObject = Engine::GameObject::Create("MeshController");
    meshObject.SetActive(false);
    MeshController& mesh = meshObject.AddComponent<MeshController>();
    t.mesh = &mesh;
    t.sequence = std::make_unique<Sequence>(*t.map, t.state, t.resources,
                                            Engine::Lazy<FloorBuildingSystem>([&t]() -> FloorBuildingSystem& { return *t.building; }),
                                            Engine::Lazy<BonusesSystem>([&t]() -> BonusesSystem& { return t.bonuses; }),
                                            Engine::Lazy<MeshController>([&t]() -> MeshController& { return *t.mesh; }));
    // The falling objects are injected copies: they find the controller, the HUD and the wallet here.
    t.scope = std::make_unique<Engine::Scope>();
    t.scope->Build([&](Engine::ContainerBuilder& b) {
        b.RegisterInstance<MeshController>(mesh);
        b.RegisterInstance<UIController>(t.ui);
        b.RegisterInstance<Economy>(*t.economy);
        b.RegisterInstance<FloorBuildingSystem>(*t.building);
        b.RegisterInstance<MapGenerator>(*t.map);
        b.RegisterInstance<Sequence>(*t.sequence);
        b.RegisterInstance<SkinsController>(t.skins);
        b.RegisterInstance<ResourcesController>(t.resources);
    });
    mesh.Construct(*t.map, *t.sequence, t.environment, t.scope->GetResolver(), t.state, t.resources, t.sound, t.light, t.ui,
                   Engine::Lazy<FloorBuildingSystem>([&t]() -> FloorBuildingSystem& { return *t.building; }),
                   Engine::Lazy<BonusesSystem>([&t]() -> BonusesSystem& { return t.bonuses; }), Engine::Lazy<HoldManagerFeature>(),
                   Engine::Lazy<BuildQueueSystem>(), Engine::Lazy<LevelsController>(), Engine::Lazy<SpeedFeature>(),
                   Engine::Lazy<DoubleSpeedFeature>());
    SceneAssetsReader reader;
    const Engine::Json json = Engine::Resources::LoadJson(SceneAssets::Resource);
    const JsonField at(SceneAssets::Resource);
    MeshControllerAssets assets;
    reader.ReadMeshController(json, assets, at);
    Engine::GameObject& templates = Engine::GameObject::Create("Templates");
    mesh.SetScene(MakeMeshControllerTemplates(templates, assets, reader.ReadMainMaterials(json, at)));
    mesh.SetCamera(&rig);
    PaintingCreator& paintings = meshObject.AddComponent<PaintingCreator>();
    paintings.SetMaterial(assets.PaintingMaterial);
    paintings.SetPaintingsCount(assets.PaintingsCount);
    NpcController& npcs = meshObject.AddComponent<NpcController>();
    t.skins.Construct(t.resources);
    npcs.Construct(*t.building, t.skins, t.resources, t.scope->GetResolver());
    npcs.SetPrefabs(LoadNpcTemplates(Engine::GameObject::Create("Figure templates")));
    mesh.SetHoldSpeed(LiveHoldSpeed);
    rig.Construct(t.state, mesh, *t.map);
    meshObject.SetActive(true);
    return t;
}

} // namespace

void BuildLive(Engine::Scene&, int floors) {
    floors = std::clamp(floors, 0, MaxFloors);
    MakeLiveTower([floors](ResourcesController& r, TowerState& s) { return std::make_unique<DemoFloors>(r, s, floors); });
}

LiveWorld BuildLiveWorld(Engine::Scene&, std::vector<NextLevelSettings> floors) {
    LiveTower& t = MakeLiveTower([&floors](ResourcesController& r, TowerState& s) { return std::make_unique<DemoFloors>(r, s, std::move(floors)); });
    t.driven = false;
    return {*t.mesh, *t.sequence, *t.map, t.resources, t.state};
}

bool PlaceUnderNextPlate(LiveWorld& world) {
    Sequence& seq = world.sequence;
    seq.PrepareFirstLevel();
    seq.StartFirstFloor();
    int begun = 0;
    for (;;) {
        if (!seq.HasNext()) {
            seq.CheckForNextPreparation();
            if (!seq.HasNext()) {
                return false;
            }
        }
        BlockInfo b = seq.GetNextWith();
        const bool first = BlockOrderMask::Has(b.Mask, BlockOrderMask::FirstOfTheFloor);
        if (first) {
            b.Level = ++begun;
        }
        seq.AddToReady(b, nullptr, first && begun == 1);
        world.mesh.CreateBlockWithoutFall(b, false);
        if (begun == 2 && BlockOrderMask::Has(b.Mask, BlockOrderMask::LastOfTheFloor)) {
            return true;
        }
    }
}

} // namespace Keldrin::TowerDemo
