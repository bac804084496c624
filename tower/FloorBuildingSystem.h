#pragma once
// The life of each floor. Here: the calls the build sequence makes; a subclass stands in for the
// whole system in tests and tools.

#include "tower/FloorSettings.h"
#include "tower/NextLevelSettings.h"

#include <cstdint>
#include <optional>

namespace Keldrin {

class FloorBuildingSystem {
public:
    virtual ~FloorBuildingSystem() = default;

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
};

} // namespace Keldrin
