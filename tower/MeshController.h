#pragma once
// Emits the blocks of the build order and draws the tower. Here: the calls the build sequence
// makes (a subclass records them in tests) and the blocks handed out per emission.

#include "engine/Container.h"
#include "engine/Object.h"
#include "tower/BlockInfo.h"

#include <cstdint>

namespace Keldrin {

class CameraForwardSmooth;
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
    bool _isPaused = false;
};

} // namespace Keldrin
