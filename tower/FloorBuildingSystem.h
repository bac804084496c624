#pragma once
// The life of each floor: starts a floor when its first block is created (type off the build queue,
// floor counted, hold speed, characters and their profit shares), counts landed blocks for the
// floor's progress, reports the end of a floor, chooses what the next floor is and keeps the income
// multiplier. The calls the build sequence and the mesh controller make are virtual, so a subclass
// stands in for the whole system in tests and tools.

#include "core/Character.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "features/NextFloorType.h"
#include "tower/FloorSettings.h"
#include "tower/NextLevelSettings.h"
#include "tower/NpcProfit.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Keldrin {

class BonusesSystem;
class DoubleMoneyFeature;
class Economy;
class FloorTypesSystem;
class MapGenerator;
class MeshController;
class MilestonesSystem;
class ResourcesController;
class Sequence;
class TapChallengeSystem;
class TasksSystem;
class TournamentFeature;
class TowerState;
class TypeFloor;
class UIController;

class FloorBuildingSystem {
public:
    static constexpr int32_t NpcCapacity = 20;
    static constexpr int32_t BonusEvery = 10;       // Every tenth floor is a bonus floor
    static constexpr int32_t ChestChance = 20;      // One chest in this many is a bonus chest
    static constexpr const char* Cafeteria = "cafeteria";

    FloorBuildingSystem() = default;                // Unlinked: a stand-in for tests and tools
    FloorBuildingSystem(TowerState& state, Economy& economy, UIController& ui, Engine::Lazy<MeshController> mesh,
        ResourcesController& resources, FloorTypesSystem& floorTypes, TasksSystem& tasks, TapChallengeSystem& tapChallenge,
        MilestonesSystem& milestones, TournamentFeature& tournament, BonusesSystem& bonuses, DoubleMoneyFeature& doubleMoney,
        Engine::Lazy<Sequence> sequence, MapGenerator& map);
    virtual ~FloorBuildingSystem();
    FloorBuildingSystem(const FloorBuildingSystem&) = delete;
    FloorBuildingSystem& operator=(const FloorBuildingSystem&) = delete;

    float CurrentFloorProgress() const {
        return _count > 0 ? static_cast<float>(_falledBlocks) / static_cast<float>(_count) : 0.0f;
    }
    void Tick(float deltaTime) { _timeForFloor += deltaTime; }
    void PlusLevel();
    void UpdateLevelsMutliplier();
    void UpdateLevelsMultiplierWithUI() { UpdateLevelsMutliplier(); }
    void CalculateHoldSpeed();
    NextFloorType GetNextFloorType();
    void UpdateProfit(int32_t npcCount, int32_t index);
    void StartedLevelOffline();
    void FinishedFloorOffline();
    void FloorFinished(int32_t levelsCount);
    bool TryTakeNpcProfit(int32_t& resourceIndex, double& profit);
    bool IsBonusChest();
    // Coins and resources still in flight are credited at once (before a location change).
    void PickupMoneyAndResources();
    static int32_t Rand(int32_t min, int32_t max);
    static bool Rand();

    // The calls the build sequence makes.
    // The next floor's layout and palette; none while the build queue is empty.
    virtual std::optional<NextLevelSettings> GetNextFloor();
    // A random ordinary floor of any type (bought floors).
    virtual FloorSettings GetRandomFloorSettings();
    // The last block of a floor has settled.
    virtual void LastBlockOfTheFloor();
    // Blocks of the current floor that count for its progress (a new tower).
    virtual void SetBlocksCount(int32_t count) { _count = count; _falledBlocks = 0; }

    // The calls the mesh controller makes while it emits and lands blocks.
    // A block that starts a floor was created.
    virtual void FirstBlockOfTheFloor();
    // The floor's last block (of floor number level) was created.
    virtual void CreateLastBlockOfTheFloor(int32_t level);
    // A block touched down for the first time.
    virtual void AddBlock();
    // The profit share of the next character created.
    virtual NpcProfit GetProfit();
    // A character with this profit touched down at position.
    virtual void PullProfit(const NpcProfit& profit, glm::vec3 position);
    // The owned character the next spawned character is, none for a plain one.
    virtual std::optional<Character> IsItBonus();
    // Coins of n landed blocks of the current floor.
    virtual double CalculatePointsForCount(int32_t count);
    // Coins of a character or tapped chest.
    virtual double GetNpcOrChestBonusPoints();
    // A resource pickup reached its counter.
    virtual void ResourceFlew(int32_t index, double value);

    // Floors put into the tower at once: redraws, fast-forwards and bought floors.
    // Floors below the redrawn window: counted, the scenery moved down by their height.
    void PlusLevels(int32_t skippedFloorsCount);
    // The current type and the progress ring after floors were drawn at once.
    void DrawnFloors(int32_t length, int32_t index, int32_t floorIndex);
    // Adds count finished floors (a pack from the gem shop).
    void AddFloors(int32_t count);
    // One bought floor: the queued type or the best affordable one, its coins and profit, a turned recipe.
    FloorSettings GetRandomNextFloorAndAddMoneyAndResources();

    // State for the HUD, tools and tests.
    int32_t BlocksCount() const { return _count; }
    int32_t FalledBlocks() const { return _falledBlocks; }
    float TimeForFloor() const { return _timeForFloor; }
    const std::vector<std::optional<Character>>& Npcs() const { return _allNpcs; }
    const std::vector<double>& NpcProfits() const { return _npcProfitsList; }
    int32_t NpcIndex() const { return _npcIndex; }

protected:
    int32_t _count = 0;

private:
    bool Linked() const { return _state != nullptr; }
    TypeFloor& Current() const;
    bool BelongsToCurrent(const Character& character) const;
    // The owned characters of the current floor: each global booster adds `global`, each of `kind`
    // its level times `perLevel`.
    int32_t CharactersBonus(int32_t global, CharacterBoost kind, int32_t perLevel) const;
    void SetCurrentType(int32_t index);

    TowerState* _state = nullptr;
    Economy* _economy = nullptr;
    UIController* _ui = nullptr;
    Engine::Lazy<MeshController> _mesh;
    ResourcesController* _resources = nullptr;
    FloorTypesSystem* _floorTypes = nullptr;
    TasksSystem* _tasks = nullptr;
    TapChallengeSystem* _tapChallenge = nullptr;
    MilestonesSystem* _milestones = nullptr;
    TournamentFeature* _tournament = nullptr;
    BonusesSystem* _bonuses = nullptr;
    DoubleMoneyFeature* _doubleMoney = nullptr;
    Engine::Lazy<Sequence> _sequence;
    MapGenerator* _map = nullptr;
    int32_t _falledBlocks = 0;
    float _timeForFloor = 0.0f;
    int32_t _currentNpcIndex = 0;
    std::vector<std::optional<Character>> _allNpcs;   // An empty entry is a plain character
    std::vector<double> _npcProfitsList;
    int32_t _npcIndex = 0;
    Engine::EventHandle _typeUpgraded{};
    Engine::EventHandle _doubleMoneyChanged{};
};

} // namespace Keldrin
