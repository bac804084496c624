/*
 * Turns elapsed time, taps and held touches into blocks taken from the build sequence, and sets up
 * the pools, materials and buffers those blocks need. SetScene and Construct have to come first:
 * Awake builds the pools from the scene's templates, and Start fills and warms them. From then on
 * Tick measures time against an interval derived from _blocksSpeed and passes each due emission to
 * CreateBlock, after which CreateSimpleBlocks releases the plain cubes gathered on the way.
 * SetInput drives the hold state, which changes _blocksSpeed and restarts the same clock that Tick
 * advances. When the sequence runs dry, the emitting methods ask it to prepare more instead of
 * waiting for a caller to do so.
 */
#include "tower/MeshController.h"

#include "core/AmbientMusic.h"
#include "core/LevelsController.h"
#include "core/TowerState.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/DoubleSpeedFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/SpeedFeature.h"
#include "tower/Bounce.h"
#include "tower/BuildQueueSystem.h"
#include "tower/CameraForwardSmooth.h"
#include "tower/Coin.h"
#include "tower/CubeMesh.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/LightController.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/PaintingCreator.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/TowerEnvironment.h"
#include "ui/UIController.h"

namespace Keldrin {

// This builder with a 30 by 30 footprint makes MeshBuilder() and Uvs() usable before Awake, which
// replaces it with one of the scene's own size.
MeshController::MeshController() : _meshBuilder(std::make_unique<BlockMeshBuilder>(1, 30, 30, DoorOffset)) {
    // Loads before the game controller starts the location, so the pools and chunks exist then.
    SetExecutionOrder(-50);
}

MeshController::~MeshController() = default;

void MeshController::InjectWith(Engine::Resolver& resolver) { Engine::Injectable<MeshController>::InjectWith(resolver); }

// Keeps plain pointers to the referenced collaborators without owning them, so they must outlive
// the controller. The lazy ones may be unset and are tested with IsSet before use.
void MeshController::Construct(MapGenerator& map, Sequence& sequence, TowerEnvironment& environment, Engine::Resolver& resolver,
                               TowerState& state, ResourcesController& resources, SoundController& sound, LightController& light,
                               UIController& ui, Engine::Lazy<FloorBuildingSystem> building, Engine::Lazy<BonusesSystem> bonuses,
                               Engine::Lazy<HoldManagerFeature> holdManager, Engine::Lazy<BuildQueueSystem> buildQueue,
                               Engine::Lazy<LevelsController> levels, Engine::Lazy<SpeedFeature> speed,
                               Engine::Lazy<DoubleSpeedFeature> doubleSpeed) {
    _map = &map;
    _sequence = &sequence;
    _environment = &environment;
    _resolver = &resolver;
    _state = &state;
    _resources = &resources;
    _sound = &sound;
    _light = &light;
    _ui = &ui;
    _building = std::move(building);
    _bonuses = std::move(bonuses);
    _holdManager = std::move(holdManager);
    _buildQueue = std::move(buildQueue);
    _levels = std::move(levels);
    _speed = std::move(speed);
    _doubleSpeed = std::move(doubleSpeed);
}

void MeshController::ConstructSpeed(Engine::Lazy<SpeedFeature> speed, Engine::Lazy<DoubleSpeedFeature> doubleSpeed) {
    _speed = std::move(speed);
    _doubleSpeed = std::move(doubleSpeed);
}

FloorBuildingSystem* MeshController::Building() { return _building.IsSet() ? &*_building : nullptr; }

void MeshController::Awake() {
    // The main camera's rig follows the blocks; the sequence turns it through this controller.
    if (!_camera) {
        if (Engine::GameObject* main = Engine::GameObject::Find("Main Camera")) {
            _camera = main->GetComponent<CameraForwardSmooth>();
        }
    }
    Engine::GameObject& self = GetGameObject();
    _npcController = self.GetComponent<NpcController>();
    _paintingCreator = self.GetComponent<PaintingCreator>();
    if (!_sound) {
        _sound = self.GetComponent<SoundController>();
    }
    const MeshControllerScene& s = _scene;
    if (s.Cube) {
        _pool = std::make_unique<Pool<Bounce>>(*s.Cube->GetComponent<Bounce>(), _resolver);
    }
    // Paintings use the same template as custom blocks but a pool of their own, so the two are
    // filled and handed out separately.
    if (s.CustomCube) {
        _customPool = std::make_unique<Pool<Bounce>>(*s.CustomCube->GetComponent<Bounce>(), _resolver);
        _paintingsPool = std::make_unique<Pool<Bounce>>(*s.CustomCube->GetComponent<Bounce>(), _resolver);
    }
    if (s.Coin) {
        _coinPool = std::make_unique<Pool<Coin>>(*s.Coin->GetComponent<Coin>(), _resolver);
    }
    if (s.Resource) {
        _resourcePool = std::make_unique<Pool<>>(*s.Resource, _resolver);
    }
    if (s.Smoke) {
        _smokePool = std::make_unique<Pool<>>(*s.Smoke, nullptr);
    }
    // Destroys the constructor's builder, so a reference taken from MeshBuilder() before this
    // point must not be kept.
    _meshBuilder = std::make_unique<BlockMeshBuilder>(1, s.Width, s.Depth, DoorOffset);
    DefaultLayer = Engine::Layers::FromName("Default");
    BonusNpcLayer = Engine::Layers::FromName("BonusNpc");
    DroneLayer = Engine::Layers::FromName("Drone");
    BonusChestLayer = Engine::Layers::FromName("BonusChest");
    MakeMaterials();
}

// Copies each main material twice because custom blocks and chunks need different render queues,
// and a queue belongs to the material. Both lists keep the order of MainMaterials, so one location
// index fits all three.
void MeshController::MakeMaterials() {
    _customBlocksMaterials.clear();
    _chunksMaterials.clear();
    for (const auto& m : _scene.MainMaterials) {
        auto custom = std::make_shared<Engine::Material>(*m);
        custom->SetRenderQueue(1940);
        auto chunk = std::make_shared<Engine::Material>(*m);
        chunk->SetRenderQueue(1950);
        _customBlocksMaterials.push_back(std::move(custom));
        _chunksMaterials.push_back(std::move(chunk));
    }
    // The Earth's until a location selects its own.
    if (!_scene.MainMaterials.empty()) {
        _main = _scene.MainMaterials[0];
        _customBlocksMain = _customBlocksMaterials[0];
        _chunksMain = _chunksMaterials[0];
    }
    _translucent = _scene.Translucent;
}

void MeshController::Start() {
    // Drops any booster multiplier; UpdateSpeed has to run afterwards to apply it again.
    _blocksPerClick = _blocksPerClickPermanent;
    if (_map && _resources) {
        _map->SetBlocks(_resources->Blocks());
    }
    _blocksSpeed = _idleSpeed;
    // A second Start still resets the speeds above but does not fill the pools or create the
    // chunks again.
    if (_prepared) {
        return;
    }
    _prepared = true;
    _meshBuilder->PrepopulatePool(100);
    if (_scene.MeshChunk && _scene.TranslucentMeshChunk) {
        CreateBlocksContainersAndChunks();
    }
    if (_pool) {
        _pool->PrepopulateBlockPool(40);
    }
    // One check covers both pools, since Awake creates them together.
    if (_customPool) {
        _customPool->PrepopulateBlockPool(40);
        _paintingsPool->PrepopulateBlockPool(10);
    }
    if (_coinPool) {
        _coinPool->PrepopulateBlockPool(20);
    }
    if (_smokePool) {
        _smokePool->PrepopulateBlockPool(40);
    }
    // Must follow the prepopulation, because it walks the objects already in the cube pool.
    WarmUp();
}

// Gives the plain-cube objects the room of the largest batch once, so falling batches never grow
// a list or a mesh while the player builds.
void MeshController::WarmUp() {
    _cubes.reserve(MaxBatch);
    if (!_pool) {
        return;
    }
    // Static because the batch refers to it by pointer, which therefore stays valid after this
    // method returns.
    static MeshBlock plain;
    std::vector<BlockInfo> batch(MaxBatch);
    for (size_t i = 0; i < batch.size(); ++i) {
        batch[i].Block = &plain;
        batch[i].Parameters.X = static_cast<int32_t>(i);
    }
    for (Bounce* bounce : _pool->AsList()) {
        bounce->Types().reserve(MaxBatch);
        if (CubeMesh* cube = bounce->GetGameObject().GetComponent<CubeMesh>()) {
            _meshBuilder->BuildCubes(*cube, batch);
        }
    }
    // The mesher's working lists reach the size of a busy chunk: a checkerboard shows every face.
    static MeshBlock glass;
    glass.Type = BlockModelType::Translucent;
    glass.Group = BlockGroup::Translucent;
    auto grid = std::make_unique<BlockGrid>();
    for (int32_t x = 0; x < ChunkSize; ++x) {
        for (int32_t z = 0; z < ChunkSize; ++z) {
            for (int32_t y = 0; y < 7; ++y) {
                // Face neighbours differ by one in x + y + z, so no two filled cells touch. Of the
                // 15 * 15 * 7 = 1575 cells 788 are filled: 563 plain ones in rows 0 to 4 and 225
                // translucent ones in rows 5 and 6.
                if ((x + y + z) % 2 == 0) {
                    grid->At(x, y, z).Block = y < 5 ? &plain : &glass;
                }
            }
        }
    }
    // Both meshes are thrown away; the call is made for the room the builder gains.
    Engine::Mesh solid, translucent;
    _meshBuilder->BuildChunk(*grid, {0, 0, 0}, {ChunkSize, 7, ChunkSize}, solid, translucent);
}

void MeshController::Update() { Tick(FrameTime()); }

void MeshController::LateUpdate() { RedrawMarkedChunks(); }

void MeshController::Tick(float dt) {
    // Counts down before the early return, so the door cool-down also runs out in tap mode and
    // during a pause.
    _lastDoorTime -= dt;
    if (_mode == GameMode::Tap || _isPaused || !_sequence) {
        return;
    }
    const bool hasNext = _sequence->HasNext();
    _timeFromLastGen += dt;
    _timeToNextGen = 1.0f / static_cast<float>(_blocksSpeed);
    // Blocks have just become available: emit at once and forget the idle time. Without the reset,
    // 1.1 idle seconds at 5 blocks per second would come out as five emissions in one frame.
    if (hasNext && !_lastHasNext) {
        _timeFromLastGen = 0.0f;
        GenerateBlocksWithOffset(_blocksPerClick, 0.0f);
    } else if (_timeFromLastGen >= _timeToNextGen) {
        if (hasNext) {
            GenerateBlock();
        } else {
            _sequence->CheckForNextPreparation();
        }
    }
    _lastHasNext = hasNext;
}

void MeshController::GenerateBlock() {
    while (_timeFromLastGen - _timeToNextGen > 0.0f) {
        _timeFromLastGen -= _timeToNextGen;
        GenerateBlocksWithOffset(_blocksPerClick, _timeFromLastGen);
    }
}

void MeshController::GenerateBlocksWithOffset(int32_t count, float offset) {
    // The pause is tested for each block, so one set while a block is being created stops the rest
    // of the emission.
    for (int32_t i = 0; i < count && !_isPaused; ++i) {
        if (!_sequence->HasNext()) {
            _sequence->CheckForNextPreparation();
            break;
        }
        CreateBlock(_sequence->GetNextWith(), offset);
    }
    // Reached after the early break too, so cubes gathered before the sequence ran out do not wait
    // for a later emission.
    CreateSimpleBlocks(_lastOffset);
}

void MeshController::GenerateBlockPerTap(int32_t count) {
    // Time gathered before the tap must not count towards the next timed emission.
    _timeFromLastGen = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        if (_isPaused) {
            continue;
        }
        if (!_sequence->HasNext()) {
            _sequence->CheckForNextPreparation();
            break;
        }
        CreateBlock(_sequence->GetNextWith(), 0.0f);
    }
    CreateSimpleBlocks(_lastOffset);
}

// The boosters add up in the shift, so they multiply: a permanent count of 3 gives 6 with double
// speed, 12 with the speed booster and 24 with both. A new permanent count takes effect only when
// this or Start runs.
void MeshController::UpdateSpeed() {
    int shift = (_doubleSpeed.IsSet() && _doubleSpeed->IsEnabled ? 1 : 0) + (_speed.IsSet() && _speed->IsEnabled ? 2 : 0);
    _blocksPerClick = _blocksPerClickPermanent << shift;
}

void MeshController::SetHoldSpeed(int32_t speed) {
    _holdSpeed = speed;
    if (_isHold) {
        _blocksSpeed = speed;
    }
}

float MeshController::FrameTime() { return Engine::Time::DeltaTime(); }

void MeshController::HintNothingToBuild() {
    if (_buildQueue.IsSet()) {
        _buildQueue->HoldWithNothingToBuild();
    }
}

void MeshController::SetInput(bool isPressing, bool isClickedOnObject, float dt) {
    if (_mode == GameMode::Tap || !_sequence) {
        return;
    }
    const bool hasNext = _sequence->HasNext();
    // An active hold manager counts as a finger on the screen.
    const bool pressed = isPressing || (_holdManager.IsSet() && _holdManager->IsOn());
    if (!_isHold && hasNext && pressed) {
        EnableHold();
    }
    if (_isHold) {
        if (pressed && hasNext) {
            _holdTime = MaxHoldTime;
            return;
        }
        // Reached when the press ends or the blocks run out; in the second case the code below
        // goes on to time the hint in the same frame.
        DisableHold();
    }
    if (hasNext || !pressed || isClickedOnObject) {
        _holdTime = MaxHoldTime;
        return;
    }
    // The wait starts at MaxHoldTime, so a frame longer than a millisecond gives the hint straight
    // away; while the press lasts it repeats after NextHoldTime, half a second.
    _holdTime -= dt;
    if (_holdTime < 0.0f) {
        _holdTime = NextHoldTime;
        HintNothingToBuild();
    }
}

// Needs a constructed sequence, as the emission below uses it unchecked. The speed is set first
// because the interval at the end is derived from it: 20 blocks per second give 0.05 seconds.
void MeshController::EnableHold() {
    _isHold = true;
    _blocksSpeed = _holdSpeed;
    if (_ui) {
        _ui->HoldOn();
    }
    if (_scene.Music) {
        _scene.Music->HoldOn();
    }
    if (_light) {
        _light->HoldOn();
    }
    // Answers the press with an immediate emission; the clock then restarts so that the next one
    // comes a full interval later.
    GenerateBlocksWithOffset(_blocksPerClick, 0.0f);
    _timeFromLastGen = 0.0f;
    _timeToNextGen = 1.0f / static_cast<float>(_blocksSpeed);
}

void MeshController::DisableHold() {
    _isHold = false;
    _blocksSpeed = _idleSpeed;
    if (_ui) {
        _ui->HoldOff();
    }
    if (_light) {
        _light->HoldOff();
    }
    if (_scene.Music) {
        _scene.Music->HoldOff();
    }
}

void MeshController::SetupNpcController() {
    if (!_state || !_npcController || !_map || !_map->Cur) {
        return;
    }
    const int32_t levels = _state->LevelsCount;
    // The record starts at -1, so a count of 0 already generates a map. A repeated or lower count
    // does nothing, and an early return above leaves the record alone so that a later call can
    // still succeed.
    if (levels > _lastGeneratedFloor) {
        _lastGeneratedFloor = levels;
        _npcController->GenerateMapAndFreeCellsByBlockSequence(*_map->Cur);
    }
}

void MeshController::PlayDoorClip(DoorSound sound) {
    // The timer has to fall below zero, not just reach it, so a fresh controller stays silent
    // until Tick has advanced it.
    if (_lastDoorTime >= 0.0f) {
        return;
    }
    _lastDoorTime = Engine::Random::Range(0.5f, 2.0f);
    if (_sound) {
        _sound->Play(sound);
    }
}

} // namespace Keldrin
