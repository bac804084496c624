#pragma once
// A prepared floor on the 30 x 30 floor grid, made once and refilled by the floor generator.

#include "tower/BlockInfo.h"
#include "tower/Dict.h"
#include "tower/FloorSettings.h"
#include "tower/IntSet.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Keldrin {

class FloorType {
public:
    static constexpr int GridSize = 30;

    explicit FloorType(glm::ivec3 size);

    // Empties the floor for reuse with a new size; the settings, index, counts and stairs fields
    // keep their values until the generator writes them.
    void Clear(glm::ivec3 size);

    // Merges this floor's ceiling with the floor plate of the floor above (build order).
    void CombineCeilWithNextFloor(FloorType& next);

    Dict Stairs;        // Keyed (x, y, z); key height Size.y - 1 + Y
    Dict Furniture;     // Keyed (x, y, z)
    Dict InnerWalls;
    Dict Floor;         // Keyed (x, z)
    Dict Doors;
    Dict OuterWalls;
    Dict Ceiling;       // Keyed (x, z)
    std::vector<BlockInfo> Bonus;
    FloorSettings Settings;
    int32_t Index = 0;
    glm::ivec3 Size{0, 0, 0};
    IntSet Walls{32};
    glm::ivec3 Center{0, 0, 0};
    std::array<std::array<int32_t, GridSize>, GridSize> FloorMap{};  // [x][z]: 1 under a floor-plate block
    std::vector<int32_t> Spiral;            // Build order of the footprint, cells x * 100 + z
    std::vector<int32_t> OuterWallsSpiral;  // Walk along the outer walls
    int32_t NpcCount = 0;
    int32_t OffGrid = 0;                    // Blocks the last placement left out: off the grid or its key heights
    int32_t CeilCount = 0;
    IntSet StairsBlocks{64};
    int32_t WallsCount = 0;
    glm::ivec2 StairsOrigin{0, 0};
    int32_t StairsX = 0;
    int32_t StairsZ = 0;

private:
    void SetSize(glm::ivec3 size);
};

} // namespace Keldrin
