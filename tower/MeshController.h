#pragma once
// Emits the blocks of the build order and draws the tower. Here: the calls the build sequence
// makes (a subclass records them in tests) and the blocks handed out per emission.

#include "core/GameMode.h"
#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/Object.h"
#include "tower/BlockInfo.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

namespace Keldrin {

class Bounce;
class CameraForwardSmooth;
class Door;
class DoubleSpeedFeature;
class Sequence;
class SpeedFeature;

class MeshController : public Engine::Injectable<MeshController> {
public:
    static constexpr int32_t PermanentBlocksPerClick = 1;

    void Construct(Engine::Lazy<SpeedFeature> speedFeature, Engine::Lazy<DoubleSpeedFeature> doubleSpeedFeature,
        Engine::Lazy<Sequence> sequence);
    // Blocks per emission: doubled while double speed runs, quadrupled while the speed booster runs.
    void UpdateSpeed();
    bool IsPaused() const { return _isPaused; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    GameMode Mode() const { return _mode; }
    void SetMode(GameMode mode) { _mode = mode; }
    // Blocks per second while holding; applied at once while holding.
    void SetHoldSpeed(int32_t speed) { _holdSpeed = speed; }
    // The touch reader, every frame: hold state and the nothing-to-build hint.
    void SetInput(bool isPressing, bool isClickedOnObject) { (void)isPressing, (void)isClickedOnObject; }
    // One emission of count blocks with no time offset (tap mode).
    void GenerateBlockPerTap(int32_t count) { (void)count; }

    // A falling object first touches down with one of its blocks at position.
    virtual void FirstHitOfObject(Bounce& bounce, glm::vec3 position, Name sound) { (void)bounce, (void)position, (void)sound; }
    // A settled block is handed to the grid; disable hides a plain cube's own object.
    virtual void AddToMesh(Engine::GameObject& o, const BlockInfo& info, bool disable) { (void)o, (void)info, (void)disable; }
    // Door sounds, at most one per cool-down.
    void PlayDoorClip(DoorSound sound) { (void)sound; }
    // The door at (x, z) of the current floor, or none.
    Door* GetAsDoor(int32_t x, int32_t y, int32_t z) const { (void)x, (void)y, (void)z; return nullptr; }
    // Throws one resource pickup of floor type index from position.
    void PullProfit(glm::vec3 position, int32_t index, double value) { (void)position, (void)index, (void)value; }
    // Collects every coin and pickup in flight: sum(index, amount), index -1 for coins.
    void PickupMoneyAndResources(const std::function<void(int32_t, double)>& sum) { (void)sum; }

    // Throws an old block off the tower from grid row y.
    virtual void DrawFallingBlock(const BlockInfo& info, int32_t y) { (void)info, (void)y; }
    // Bakes the floor that leaves the grid (offset rows high) into one mesh.
    virtual void SwapChunksContentAndDrawPreviousFloor(int32_t offset, int32_t level) { (void)offset, (void)level; }
    // Moves the tower's objects and the blocks in flight down by offset rows.
    virtual void EndOfTheLevel(int32_t offset, int32_t level) { (void)offset, (void)level; }
    // Rebuilds the stairs mesh over the given cells.
    virtual void CreateMeshAroundStairs(int32_t startX, int32_t endX, int32_t startY, int32_t endY, int32_t startZ, int32_t endZ) {
        (void)startX, (void)endX, (void)startY, (void)endY, (void)startZ, (void)endZ;
    }
    // Marks a chunk for rebuilding after the frame.
    virtual void RedrawChunk(int32_t index) { (void)index; }
    // The character walk map of the new floor, once per floor.
    virtual void SetupNpcController() {}

    // The emission state the camera's field of view follows.
    int32_t BlocksSpeed() const { return _blocksSpeed; }     // Whole blocks per second
    int32_t BlocksPerClick() const { return _blocksPerClick; }
    bool IsHold() const { return _isHold; }
    void SetEmission(int32_t blocksSpeed, int32_t blocksPerClick, bool isHold) {
        _blocksSpeed = blocksSpeed;
        _blocksPerClick = blocksPerClick;
        _isHold = isHold;
    }

    // The follow component of the main camera, none until the scene has one.
    CameraForwardSmooth* GetCamera() const { return _camera; }
    void SetCamera(CameraForwardSmooth* camera) { _camera = camera; }

private:
    CameraForwardSmooth* _camera = nullptr;
    int32_t _blocksSpeed = 5;
    int32_t _blocksPerClick = PermanentBlocksPerClick;
    bool _isHold = false;
    Engine::Lazy<SpeedFeature> _speedFeature;
    Engine::Lazy<DoubleSpeedFeature> _doubleSpeedFeature;
    Engine::Lazy<Sequence> _sequence;
    int32_t _holdSpeed = 20;
    GameMode _mode = GameMode::Auto;
    bool _isPaused = false;
};

} // namespace Keldrin
