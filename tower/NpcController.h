#pragma once
// The walking figures of the tower: the walk map of the current floor, the pools of figures, their
// placement and their path searches, which run one at a time on a background executor.

#include "core/MyExecutor.h"
#include "core/Pool.h"
#include "engine/Container.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tower/BlockInfo.h"
#include "tower/Name.h"
#include "tower/Npc.h"
#include "tower/PathFinding.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Keldrin {

class FloorBuildingSystem;
class FloorType;
class ResourcesController;
class SkinsController;

// The figure templates the scene sets; each carries an Npc, an animator and its skinned renderers.
struct NpcPrefabs {
    Engine::GameObject* Npc = nullptr;
    Engine::GameObject* Cat = nullptr;
    Engine::GameObject* Cow = nullptr;
    Engine::GameObject* Imposter = nullptr;     // Children 0 to 3: hat, body, backpack, face
    Engine::GameObject* GlowSphere = nullptr;
};

class NpcController : public Engine::Injectable<NpcController> {
public:
    static constexpr int32_t Width = 30;
    static constexpr int32_t Depth = 30;
    static constexpr int32_t NotEnabled = -2;
    static constexpr int32_t Door = -1;
    static constexpr int32_t Possible = 0;
    static constexpr int32_t CowRoom = 2;
    static constexpr int HumansInAdvance = 20;
    static constexpr int CatsInAdvance = 1;
    static constexpr int CowsInAdvance = 3;

    using Map = std::array<std::array<int32_t, Depth>, Width>; // [x][z]

    NpcController();
    ~NpcController() override;

    void Construct(FloorBuildingSystem& building, SkinsController& skins, ResourcesController& resources, Engine::Resolver& resolver);
    // Before the component is created: the templates of the figures.
    void SetPrefabs(const NpcPrefabs& prefabs) { _prefabs = prefabs; }

    void GenerateMapAndFreeCellsByBlockSequence(FloorType& level);
    // Places a figure at (x, y, z) for the block name (a cow for "cow") and starts its first search.
    Npc& GenerateNpcInRandomPlaceWithTarget(int32_t x, int32_t y, int32_t z, Name name, const std::string& skin);
    void RegenerateNewPath(Npc& npc, GridVector pos);
    // A trim of floor level: figures above it keep walking with their fall lowered by offset rows;
    // the others go back to their pools.
    void EndOfTheFloor(int32_t level, int32_t offset);
    void Clear();                                   // Every figure forgets its floor and goes away
    void TurnFast(bool enabled);
    Engine::GameObject* GetGlowPrefab() const { return _prefabs.GlowSphere; }
    void ReloadGraph(const Map& map);
    void FillRoomIndex(int32_t x, int32_t z, int32_t index) { BoundaryFill4(x, z, index); }
    void BoundaryFill4(int32_t x, int32_t y, int32_t fillColor);

    // Inspection for tests and the runs.
    const Map& WalkMap() const { return _map; }
    Map& WalkMapForTests() { return _map; }
    const std::vector<GridVector>& Cells() const { return _cells; }
    const std::vector<GridVector>& Rooms() const { return _rooms; }
    const std::shared_ptr<Algorithm>& Search() const { return _algorithm; }
    MyExecutor& Executor() { return _executor; }
    Engine::Transform* NpcContainer() const { return _npcContainer; }
    std::vector<Npc*> Figures() const;              // Every figure made so far, active or not
    int MapsGenerated() const { return _maps; }
    int PendingSearches() const { return _pending; }

protected:
    void Awake() override;

private:
    Engine::Routine RegenerateNewPathCoroutine(Npc* npc, std::shared_ptr<PathJob> job);
    void FillMap(const BlockInfo& block, std::vector<uint8_t>& isFree);
    Npc& FromPool(Pool<Npc>& pool);
    Engine::GameObject& Make(Engine::GameObject* prefab);

    FloorBuildingSystem* _building = nullptr;
    SkinsController* _skins = nullptr;
    ResourcesController* _resources = nullptr;
    Engine::Resolver* _resolver = nullptr;
    NpcPrefabs _prefabs;
    std::vector<std::string> _palette;
    Map _map{};
    std::vector<GridVector> _cells;
    Engine::Transform* _npcContainer = nullptr;
    std::vector<std::string> _layoutSkins;
    std::array<std::string, 3> _skinsDefault{"orange_hoodie", "red_hoodie", "girl1"};
    std::unique_ptr<Pool<Npc>> _humanPool, _catPool, _cowPool;
    std::map<std::string, Npc*, std::less<>> _impostersPool;
    std::shared_ptr<Grid2D> _grid;
    std::shared_ptr<Algorithm> _algorithm;
    std::vector<GridVector> _rooms;
    std::vector<std::pair<int32_t, int32_t>> _fillStack;
    MyExecutor _executor;
    int _maps = 0;
    int _pending = 0;
};

} // namespace Keldrin
