#pragma once
// The life of each floor. Here: the calls the build sequence makes; a subclass stands in for the
// whole system in tests and tools.

#include "engine/Event.h"
#include "tower/FloorSettings.h"
#include "tower/NextLevelSettings.h"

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

protected:
    int32_t _count = 0;

private:
    TowerState* _state = nullptr;
    DoubleMoneyFeature* _doubleMoney = nullptr;
    Engine::EventHandle _changed{};
    double _multiplier = 1.0;
};

} // namespace Keldrin
