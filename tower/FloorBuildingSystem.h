#pragma once
// The life of each floor. Here: the calls the build sequence makes; a subclass stands in for the
// whole system in tests and tools.

#include "engine/Event.h"
#include "tower/FloorSettings.h"
#include "tower/NextLevelSettings.h"
#include "tower/NpcProfit.h"
#include "core/Character.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace Keldrin {

class DoubleMoneyFeature;
class TowerState;

class FloorBuildingSystem {
public:
    FloorBuildingSystem() = default;                         // Unlinked: a stand-in for tests and tools
    FloorBuildingSystem(TowerState& state, DoubleMoneyFeature& doubleMoney);
    virtual ~FloorBuildingSystem();
    FloorBuildingSystem(const FloorBuildingSystem&) = delete;
    FloorBuildingSystem& operator=(const FloorBuildingSystem&) = delete;

    double Multiplier() const { return _multiplier; }        // Doubled while double money runs
    void UpdateMultiplier();

    // The next floor's layout and palette; none while the build queue is empty.
    virtual std::optional<NextLevelSettings> GetNextFloor() { return std::nullopt; }
    // A random ordinary floor of any type (bought floors).
    virtual FloorSettings GetRandomFloorSettings() { return FloorSettings(); }
    // The last block of a floor has landed.
    virtual void LastBlockOfTheFloor() {}
    // Blocks of the current floor that count for its progress (a new tower).
    virtual void SetBlocksCount(int32_t count) { _count = count; }

    // The calls the mesh controller makes while it emits and lands blocks.
    // A block that starts a floor was created.
    virtual void FirstBlockOfTheFloor() {}
    // The floor's last block (of floor number level) was created.
    virtual void CreateLastBlockOfTheFloor(int32_t level) { (void)level; }
    // A block touched down for the first time.
    virtual void AddBlock() {}
    // The profit share of the next character created.
    virtual NpcProfit GetProfit() { return NpcProfit(); }
    // A character with this profit touched down at position.
    virtual void PullProfit(const NpcProfit& profit, glm::vec3 position) { (void)profit, (void)position; }
    // The owned character the next spawned character is, none for a plain one.
    virtual std::optional<Character> IsItBonus() { return std::nullopt; }
    // Coins of n landed blocks of the current floor.
    virtual double CalculatePointsForCount(int32_t count) { (void)count; return 0.0; }
    // Coins of a character or tapped chest.
    virtual double GetNpcOrChestBonusPoints() { return 0.0; }
    // A resource pickup reached its counter.
    virtual void ResourceFlew(int32_t index, double value) { (void)index, (void)value; }

protected:
    int32_t _count = 0;

private:
    TowerState* _state = nullptr;
    DoubleMoneyFeature* _doubleMoney = nullptr;
    Engine::EventHandle _changed{};
    double _multiplier = 1.0;
};

} // namespace Keldrin
