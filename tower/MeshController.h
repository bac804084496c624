#pragma once
// The centre of the tower scene: hands out the blocks of the build order over time or per tap,
// turns each into a falling object of its kind, keeps the hold state, and draws the settled top of
// the tower as chunk meshes rebuilt after the frames in which they changed. The calls the build
// sequence makes are virtual (tests record them).

#include "core/GameMode.h"
#include "core/Pool.h"
#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/Object.h"
#include "engine/ObjectHandle.h"
#include "engine/platform/Touch.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tower/BlockInfo.h"
#include "tower/BlockMeshBuilder.h"
#include "tower/Door.h"

#include <glm/glm.hpp>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class MeshFilter;
class Shader;
}

namespace Keldrin {

class AmbientMusic;
class BonusesSystem;
class Bounce;
class BuildQueueSystem;
class CameraForwardSmooth;
class Coin;
class DoubleSpeedFeature;
class FloorBuildingSystem;
class HoldManagerFeature;
class LevelsController;
class LightController;
class MapGenerator;
class NpcController;
class PaintingCreator;
class ResourcesController;
class Sequence;
struct ShaderVariant;
class SpeedFeature;
class TowerEnvironment;
class TowerState;
class UIController;

// What the scene sets on the controller: templates, materials and the grid's footprint.
struct MeshControllerScene {
    Engine::GameObject* Coin = nullptr;
    Engine::GameObject* Smoke = nullptr;
    Engine::GameObject* Resource = nullptr;
    Engine::GameObject* Chest = nullptr;
    Engine::GameObject* GlowBox = nullptr;
    Engine::GameObject* Cube = nullptr;                 // Carries a CubeMesh and a Bounce
    Engine::GameObject* CustomCube = nullptr;           // Carries a Bounce, no mesh of its own
    Engine::GameObject* MeshChunk = nullptr;
    Engine::GameObject* TranslucentMeshChunk = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> MainMaterials;   // Index 0 the Earth, 1 the Moon
    std::shared_ptr<Engine::Material> Translucent;
    std::vector<const Engine::Shader*> TranslucentShaders;          // Per location
    AmbientMusic* Music = nullptr;
    Engine::GameObject* Figure = nullptr;               // The walking characters' stand-in figure
    int32_t Width = 30;
    int32_t Depth = 30;
};

// Chunk indices 0 to 7 to rebuild after the frame: a set that never allocates.
class ChunkSet {
public:
    void insert(int32_t index) {
        if (index >= 0 && index < 32) {
            _bits |= 1u << index;
        }
    }
    size_t count(int32_t index) const { return index >= 0 && index < 32 && (_bits >> index & 1u) ? 1 : 0; }
    size_t size() const { return static_cast<size_t>(std::popcount(_bits)); }
    bool empty() const { return _bits == 0; }
    void clear() { _bits = 0; }

private:
    uint32_t _bits = 0;
};

class MeshController : public Engine::Injectable<MeshController> {
public:
    static constexpr int32_t PermanentBlocksPerClick = 1;
    static constexpr int32_t ChunksCount = 8;
    static constexpr int32_t ChunkSplit = 14;                // x or z above this is the high half
    static constexpr int32_t ChunkSize = 15;
    static constexpr int32_t ChestChance = 20;               // One chest block in this many is tappable
    static constexpr float DoorOffset = -0.40625f;
    static constexpr size_t MaxBatch = 16;                   // Plain cubes of one emission made room for
    static constexpr float MaxHoldTime = 0.001f;
    static constexpr float NextHoldTime = 0.5f;

    inline static int DefaultLayer = Engine::Layers::Default;
    inline static int BonusNpcLayer = Engine::Layers::BonusNpc;
    inline static int DroneLayer = Engine::Layers::Drone;
    inline static int BonusChestLayer = Engine::Layers::BonusChest;

    MeshController();
    ~MeshController() override;
    MeshController(const MeshController&) = delete;
    // Out of line: the collaborators' types are complete only in the controller's own unit.
    void InjectWith(Engine::Resolver& resolver) override;

    void Construct(MapGenerator& map, Sequence& sequence, TowerEnvironment& environment, Engine::Resolver& resolver,
                   TowerState& state, ResourcesController& resources, SoundController& sound, LightController& light,
                   UIController& ui, Engine::Lazy<FloorBuildingSystem> building, Engine::Lazy<BonusesSystem> bonuses,
                   Engine::Lazy<HoldManagerFeature> holdManager, Engine::Lazy<BuildQueueSystem> buildQueue,
                   Engine::Lazy<LevelsController> levels, Engine::Lazy<SpeedFeature> speed,
                   Engine::Lazy<DoubleSpeedFeature> doubleSpeed);
    // Only the boosters (tests of the boosters, which need nothing else).
    void ConstructSpeed(Engine::Lazy<SpeedFeature> speed, Engine::Lazy<DoubleSpeedFeature> doubleSpeed);
    // Templates and materials; before the object wakes.
    void SetScene(MeshControllerScene scene) { _scene = std::move(scene); }
    const MeshControllerScene& SceneData() const { return _scene; }

    // Blocks per emission: doubled while double speed runs, quadrupled while the speed booster runs.
    void UpdateSpeed();
    void SetBlockPerClickPermanent(int32_t count) { _blocksPerClickPermanent = count; }
    bool IsPaused() const { return _isPaused; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    GameMode Mode() const { return _mode; }
    void SetMode(GameMode mode) { _mode = mode; }
    // Blocks per second while holding; applied at once while holding.
    void SetHoldSpeed(int32_t speed);
    int32_t HoldSpeed() const { return _holdSpeed; }
    // The touch reader, every frame: hold state and the nothing-to-build hint.
    void SetInput(bool isPressing, bool isClickedOnObject) { SetInput(isPressing, isClickedOnObject, FrameTime()); }
    void SetInput(bool isPressing, bool isClickedOnObject, float dt);
    void EnableHold();
    void DisableHold();

    // The emission loop of one frame of dt scaled seconds (the frame's own in Update).
    void Tick(float dt);
    void GenerateBlock();
    void GenerateBlocksWithOffset(int32_t count, float offset);
    // One emission of count blocks with no time offset (tap mode).
    void GenerateBlockPerTap(int32_t count);
    // One handed-out block becomes a falling object (plain cubes wait in the batch).
    virtual void CreateBlock(BlockInfo info, float timeOffset);
    // The batch of plain cubes falls as one object.
    void CreateSimpleBlocks(float timeOffset);
    // Places a block at once; fills the caller's info (its object, YUp).
    virtual void CreateBlockWithoutFall(BlockInfo& info, bool isNpc);
    // Throws an old block off the tower from grid row y.
    virtual void DrawFallingBlock(const BlockInfo& info, int32_t y);
    // A free custom-mesh object showing the named block with the main material.
    Engine::GameObject* GetBlock(Name name);
    // The door at (x, z) of the current floor, or none.
    Door* GetAsDoor(int32_t x, int32_t y, int32_t z) const;
    // The character walk map of the new floor, once per floor.
    virtual void SetupNpcController();

    // Bakes the floor that leaves the grid (offset rows high) into one mesh.
    virtual void SwapChunksContentAndDrawPreviousFloor(int32_t offset, int32_t level);
    // Fills a merged-floor object from grid rows 0 to height - 1.
    void DrawPreviousFloor(Engine::GameObject& container, int32_t height, const BlockGrid& cubes, const InnerGrid& inner);
    // Moves the tower's objects and the blocks in flight down by offset rows.
    virtual void EndOfTheLevel(int32_t offset, int32_t level);
    // Rebuilds the stairs mesh over the given cells.
    virtual void CreateMeshAroundStairs(int32_t startX, int32_t endX, int32_t startY, int32_t endY, int32_t startZ, int32_t endZ);
    // The materials of location index (0 the Earth, 1 the Moon), applied to the chunks and stairs.
    void SetLocationMaterials(int32_t index);
    void UpdateMaterials();
    // The block shaders of one quality level.
    void SetQualityShaders(const ShaderVariant& quality);
    // Empties the tower scene for another location.
    void Clear();
    Engine::GameObject* OldLevels() const { return _oldLevels; }
    Engine::GameObject* DoorsContainer() const { return _doorsContainer; }
    Engine::GameObject* StairsObject() const { return _stairsMesh; }
    int32_t LastUpperLevel() const { return _lastUpperLevel; }
    const std::vector<std::shared_ptr<Engine::Material>>& CustomBlocksMaterials() const { return _customBlocksMaterials; }
    const std::vector<std::shared_ptr<Engine::Material>>& ChunksMaterials() const { return _chunksMaterials; }
    const std::shared_ptr<Engine::Material>& ChunksMain() const { return _chunksMain; }

    // Chunks: 8 solid and 8 translucent meshes of the grid, rebuilt after the frame they changed in.
    void CreateBlocksContainersAndChunks();
    int32_t PositionToChunkIndex(int32_t x, int32_t y, int32_t z) const;
    virtual void RedrawChunk(int32_t index);                 // Marks a chunk for rebuilding after the frame
    void RedrawChunk(int32_t x, int32_t y, int32_t z) { RedrawChunk(PositionToChunkIndex(x, y, z)); }
    void CalculateBounds(int32_t index);
    virtual void RedrawChunkNow(int32_t index);
    void RedrawMarkedChunks();                               // The after-frame rebuild
    const ChunkSet& ToRedraw() const { return _toRedraw; }
    glm::ivec3 From() const { return _from; }
    glm::ivec3 To() const { return _to; }
    Engine::GameObject* Chunk(int32_t index) const { return _chunks[static_cast<size_t>(index)]; }
    Engine::GameObject* TranslucentChunk(int32_t index) const { return _translucentMesh[static_cast<size_t>(index)]; }

    // A falling object first touches down with one of its blocks at position.
    virtual void FirstHitOfObject(Bounce& bounce, glm::vec3 position, Name sound);
    // A settled block is handed to the grid; disable hides a plain cube's own object.
    virtual void AddToMesh(Engine::GameObject& o, const BlockInfo& info, bool disable);
    // Door sounds, at most one per cool-down.
    virtual void PlayDoorClip(DoorSound sound);
    // A touch that began off the interface: taps on tappable tower objects; true when one was hit.
    virtual bool CheckClickResults(const Engine::Touch& touch);
    // Open bounds: quad.x - sizeX < x < quad.x + sizeX, the same in y (point.y raised by yOffset).
    static bool PointInsideQuad(glm::vec2 point, glm::vec2 quad, float sizeX, float sizeY);
    static bool PointInsideQuad(glm::vec2 point, glm::vec2 quad, float sizeX, float sizeY, float yOffset);
    // Moves the scenery (and the stairs) down by offset units.
    virtual void TranslatePlanes(float offset, bool withStairs);
    void TranslatePlanesByFloors(int32_t floors) { TranslatePlanes(static_cast<float>(floors) * 3.65f, true); }
    // Settles every block still falling into the grid at once.
    virtual void DisableFallingBlocks();
    // Throws one resource pickup of floor type index from position.
    void PullProfit(glm::vec3 position, int32_t index, double value);
    // Collects every coin and pickup in flight: sum(index, amount), index -1 for coins.
    void PickupMoneyAndResources(const std::function<void(int32_t, double)>& sum);
    // A coin worth the blocks landed since the last one, thrown from position.
    void PullCoin(glm::vec3 position, int32_t gensToNextCoin);
    // A coin of value thrown from position, stepping by the signs of direction.
    void PullCoin(glm::vec3 position, double value, glm::vec3 direction, bool showText);
    // The ten coins of a tapped chest.
    void PullNpcOrChestCoins(glm::vec3 position);
    // Where a thrown coin or pickup lands: a step of 1 to 2 units towards the floor's centre (or by
    // the signs of dir), on top of the column there.
    glm::vec3 GetRandomPointNear(glm::vec3 position) const;
    glm::vec3 GetRandomPointNear(glm::vec3 position, glm::vec3 dir) const;
    // Seconds between two landing coins (or smoke puffs) at the present emission speed.
    double LandingGap() const { return static_cast<double>(_idleSpeed) / static_cast<double>(_blocksSpeed) * 0.1 + 0.1; }
    int32_t CurrentBlocksCount() const { return _currentBlocksCount; }
    float LastCoinTime() const { return _lastCoinTime; }
    void SetLastCoinTime(float t) { _lastCoinTime = t; }
    float LastSmokeTime() const { return _lastSmokeTime; }
    void SetLastSmokeTime(float t) { _lastSmokeTime = t; }
    void SetSpawnCoin(bool spawn) { _spawnCoin = spawn; }
    Pool<Coin>* CoinPool() const { return _coinPool.get(); }
    Pool<>* ResourcePool() const { return _resourcePool.get(); }
    Pool<>* SmokePool() const { return _smokePool.get(); }

    // The emission state the camera's field of view follows.
    int32_t BlocksSpeed() const { return _blocksSpeed; }     // Whole blocks per second
    int32_t BlocksPerClick() const { return _blocksPerClick; }
    bool IsHold() const { return _isHold; }
    void SetEmission(int32_t blocksSpeed, int32_t blocksPerClick, bool isHold) {
        _blocksSpeed = blocksSpeed;
        _blocksPerClick = blocksPerClick;
        _isHold = isHold;
    }
    float TimeFromLastGen() const { return _timeFromLastGen; }
    float TimeToNextGen() const { return _timeToNextGen; }
    float HoldTime() const { return _holdTime; }
    float LastDoorTime() const { return _lastDoorTime; }
    void SetLastDoorTime(float t) { _lastDoorTime = t; }

    const std::vector<glm::vec2>& Uvs() { return _meshBuilder->Uvs(); }
    BlockMeshBuilder& MeshBuilder() { return *_meshBuilder; }
    std::vector<Bounce*>& Chests() { return _chests; }
    std::vector<Engine::GameObject*>& Clickable() { return _clickable; }
    float DroneY() const { return _droneY; }
    const std::shared_ptr<Engine::Material>& MainMaterial() const { return _main; }
    const std::shared_ptr<Engine::Material>& CustomBlocksMaterial() const { return _customBlocksMain; }
    const std::shared_ptr<Engine::Material>& TranslucentMaterial() const { return _translucent; }
    Pool<Bounce>* CubesPool() const { return _pool.get(); }
    Pool<Bounce>* CustomPool() const { return _customPool.get(); }
    Pool<Bounce>* PaintingsPool() const { return _paintingsPool.get(); }
    const std::vector<BlockInfo>& PendingCubes() const { return _cubes; }

    // The follow component of the main camera, none until the scene has one.
    CameraForwardSmooth* GetCamera() const { return _camera; }
    void SetCamera(CameraForwardSmooth* camera) { _camera = camera; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The build queue's hint that there is nothing to build.
    virtual void HintNothingToBuild();
    static float FrameTime();
    // The landing sound (pitch NaN: the sound service's own random pitch).
    virtual void PlayLandingSound(Name sound, float pitch, glm::vec3 position);
    // A world point in screen pixels through the main camera; none without one.
    virtual std::optional<glm::vec3> ScreenPoint(glm::vec3 world) const;
    // Collaborators that tests replace; none until constructed.
    FloorBuildingSystem* Building();
    Sequence* _sequence = nullptr;
    MapGenerator* _map = nullptr;

private:
    void MakeMaterials();
    void WarmUp();
    Bounce& TakeBounce(Pool<Bounce>& pool);
    void Show(Bounce& bounce);
    void PlaceOwnMesh(Engine::GameObject& o, const BlockInfo& info, bool falling);
    void MakeChest(BlockInfo& info);
    void MakeNpc(const BlockInfo& info, bool falling);
    static glm::vec3 Rotation(const BlockInfo& info);
    std::shared_ptr<Engine::Material> MaterialOf(const MeshBlock& block, bool customMain) const;

    MeshControllerScene _scene;
    std::array<Engine::GameObject*, ChunksCount> _chunks{};
    std::array<Engine::GameObject*, ChunksCount> _translucentMesh{};
    std::array<std::shared_ptr<Engine::Mesh>, ChunksCount> _chunkMeshes{};
    std::array<std::shared_ptr<Engine::Mesh>, ChunksCount> _translucentMeshes{};
    Engine::GameObject* _oldLevels = nullptr;
    Engine::GameObject* _doorsContainer = nullptr;
    std::unique_ptr<BlockMeshBuilder> _meshBuilder;
    ChunkSet _toRedraw;
    Engine::GameObject* _stairsMesh = nullptr;
    std::shared_ptr<Engine::Mesh> _stairsMeshSolid, _stairsMeshFinal;
    int32_t _lastUpperLevel = -1;
    glm::ivec3 _from{0}, _to{0};
    std::unique_ptr<Pool<Coin>> _coinPool;
    std::unique_ptr<Pool<>> _resourcePool;
    std::unique_ptr<Pool<>> _smokePool;
    bool _spawnCoin = true;
    float _lastCoinTime = 0.0f, _lastSmokeTime = 0.0f;
    float _lastDoorTime = 0.0f;
    std::vector<DoorRef> _doors;                             // [x * depth + z]; none once a door left service
    int32_t _currentBlocksCount = 0;
    std::vector<Bounce*> _chests;
    std::vector<BlockInfo> _cubes;
    float _lastOffset = 0.0f;
    std::shared_ptr<Engine::Material> _lastMaterial;
    float _holdTime = 5.0f;
    std::vector<Engine::GameObject*> _clickable;
    std::vector<std::shared_ptr<Engine::Material>> _customBlocksMaterials, _chunksMaterials;
    std::shared_ptr<Engine::Material> _customBlocksMain, _chunksMain;
    SoundController* _sound = nullptr;
    std::unique_ptr<Pool<Bounce>> _pool, _customPool, _paintingsPool;
    int32_t _blocksPerClickPermanent = PermanentBlocksPerClick;
    int32_t _blocksPerClick = PermanentBlocksPerClick;
    NpcController* _npcController = nullptr;
    PaintingCreator* _paintingCreator = nullptr;
    TowerEnvironment* _environment = nullptr;
    int32_t _idleSpeed = 5;
    int32_t _holdSpeed = 20;
    int32_t _blocksSpeed = 5;
    UIController* _ui = nullptr;
    std::shared_ptr<Engine::Material> _main;
    std::shared_ptr<Engine::Material> _translucent;
    float _timeToNextGen = 0.0f;
    float _timeFromLastGen = 0.0f;
    GameMode _mode = GameMode::Auto;
    bool _isPaused = false;
    bool _isHold = false;
    CameraForwardSmooth* _camera = nullptr;
    Engine::Resolver* _resolver = nullptr;
    TowerState* _state = nullptr;
    ResourcesController* _resources = nullptr;
    LightController* _light = nullptr;
    Engine::Lazy<FloorBuildingSystem> _building;
    Engine::Lazy<BonusesSystem> _bonuses;
    Engine::Lazy<HoldManagerFeature> _holdManager;
    Engine::Lazy<BuildQueueSystem> _buildQueue;
    Engine::Lazy<LevelsController> _levels;
    Engine::Lazy<SpeedFeature> _speed;
    Engine::Lazy<DoubleSpeedFeature> _doubleSpeed;
    int32_t _lastGeneratedFloor = -1;
    bool _lastHasNext = false;
    float _droneY = 12.0f;
    bool _prepared = false;
};

} // namespace Keldrin
