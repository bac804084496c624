#pragma once
// Hands out the blocks of the floor under construction in build order, prepares and swaps in the
// next floor, and keeps the block grid of the visible top of the tower and the floors history.

#include "engine/Container.h"
#include "tower/BlockGrid.h"
#include "tower/BlockInfo.h"
#include "tower/FloorSettings.h"
#include "tower/FloorType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Keldrin {

class BonusesSystem;
class CameraForwardSmooth;
class FloorBuildingSystem;
class MapGenerator;
class MeshController;
class ResourcesController;
class TowerState;

class Sequence {
public:
    static constexpr int32_t CubesHeight = BlockGrid::Height;

    Sequence(MapGenerator& map, TowerState& state, ResourcesController& resources, Engine::Lazy<FloorBuildingSystem> building,
             Engine::Lazy<BonusesSystem> bonuses, Engine::Lazy<MeshController> mesh);

    BlockGrid Cubes;                  // Landed blocks, [x, row, z]
    InnerGrid Inner{};                // [row][z], bit x: under the current floor's ceiling
    int32_t Offset = 1;               // Grid row of the base of the floor under construction
    int32_t VisibilityCount = 40;     // Floors redrawn from the history at load
    std::vector<int32_t> LevelsHeights; // Heights of the floors still held in the grid, oldest first

    bool HasNext() const { return _sequence && _index < static_cast<int32_t>(_sequence->size()); }
    // The next block with the current Offset; throws "Sequence is empty" when none is left.
    BlockInfo GetNext();
    // GetNext plus its effects: next floor, camera turn over the outer walls, old blocks knocked off.
    BlockInfo GetNextWith();
    // Prepares the next floor unless blocks remain, a floor waits or a preparation runs.
    void CheckForNext();
    // Prepares the next floor from the head of the build queue; nothing while it is empty.
    void Prepare();
    // Swaps the prepared floor in once the current order is used up.
    void CheckForNextPreparation();
    // Stores a landed block and acts on its flags; true when o stays alive as a bonus object.
    bool AddToReady(const BlockInfo& info, Engine::GameObject* o, bool allowTrim);
    // Stores a block in the grid only.
    void AddToReadySilent(const BlockInfo& info);
    // Starts a new tower with the "hall" floor, its plate placed and its order parked.
    void PrepareFirstLevel();
    // Releases the parked "hall" order; nothing when none is parked.
    void StartFirstFloor();
    // Lowers the grid by the oldest floor height.
    void Trim(bool withStairs, bool createMesh, int32_t level);
    void TrimFloors(int32_t startLevel);
    // Empties the grid and the order (location change); the history stays.
    void Clear();

    bool InnerContains(const BlockType& param) const;
    int32_t GetSequenceLength(bool isTrim) const;
    int32_t GetCountToEnd() const;
    int32_t GetIndex() const { return _index; }
    void Update(std::vector<BlockInfo>* sequence) { _sequence = sequence; }

    // History entry level, none past the end.
    const FloorSettings* GetHistoryLevel(int32_t level) const;
    // The last finished floor; none while fewer than two floors were started.
    const FloorSettings* GetLastHistoryLevel() const;
    // The current floor once it has handed out a block, else the last finished one.
    const FloorSettings* GetLastFloorSettings() const;
    std::vector<FloorSettings>& GetFloorsHistory() { return _floorsHistory; }
    void SetFloorsHistory(std::vector<FloorSettings> history) { _floorsHistory = std::move(history); }
    // Rebuilds the top of a saved tower: old floors as plate and outer walls, the last two in full,
    // the floor under construction up to its saved next-block index. Floors below the window are
    // only counted. A floor the tables no longer describe is logged and left out of the picture.
    void DrawHistory(const std::vector<FloorSettings>& history, int32_t lastFloorCount);
    // Draws one floor of a redraw or of bought floors; the generator settles the recipe's random
    // shift into settings. False, logged and nothing drawn, when its layout or palette can't be read.
    bool Draw(FloorSettings& settings, bool isLast, bool nextIsLast, int32_t count, bool isFirst);
    // Places one block at once; a last floor's block also gets its scene object and lands.
    void DrawInfo(BlockInfo info, bool isLast, bool allowTrim);
    // Completes the floor under construction in the grid only.
    void DrawCurrentFloorToEnd();
    // Places up to count blocks at once across the current and further floors (offline earnings):
    // getNext supplies the next floor, blocksCount(n) credits the blocks placed on a floor as it is
    // left and at the end, npc() takes each character's share.
    void DrawCount(int32_t count, int32_t nextLevelsCount, const std::function<std::optional<FloorSettings>()>& getNext,
                   const std::function<void(int32_t)>& blocksCount, const std::function<void()>& npc);
    // Blocks counted per floor when a budget is spread over further floors.
    static constexpr int32_t BlocksPerFloorEstimate = 1200;
    void AddToHistory(const FloorSettings& settings) { _floorsHistory.push_back(settings); }
    // Ten random ordinary floors (bought floors).
    void AddToHistory();
    FloorType& GetFloorBySettings(FloorSettings& floorSettings);

    void SetCameraToUp();
    void SetCameraToCenter();

    static int32_t Rand(int32_t min, int32_t max);
    static bool Rand();

    // The parked first order, for the location save and tests.
    bool HasParkedFirstFloor() const { return _preparedSequence != nullptr; }

private:
    FloorType* BuildRedrawnFloor(FloorSettings& settings, bool fast);
    void FillInnerCurrent();
    void FillInnerStairs();
    void DrawFloor();
    void KnockOff(int32_t x, int32_t row, int32_t z);
    CameraForwardSmooth* Camera() const;

    TowerState& _state;
    ResourcesController& _resources;
    Engine::Lazy<FloorBuildingSystem> _building;
    Engine::Lazy<BonusesSystem> _bonuses;
    Engine::Lazy<MeshController> _mesh;
    int32_t _index = 0;
    std::vector<BlockInfo>* _sequence = nullptr;   // The generator's shared buffer, never copied
    MapGenerator& _map;
    bool _isPreparing = false;
    std::vector<FloorSettings> _floorsHistory;
    FloorType* _last = nullptr;
    int32_t _startOuterWalls = -1;
    FloorType* _prepared = nullptr;
    FloorSettings _preparedSettings;
    bool _hasPreparedSettings = false;
    std::vector<BlockInfo>* _preparedSequence = nullptr;
    int32_t _preparedSequenceIndex = 0;
    std::vector<Engine::GameObject*> _objects;
    int32_t _drawingIndex = -1;                    // History entry being redrawn, for the log
};

} // namespace Keldrin
