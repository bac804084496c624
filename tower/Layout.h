#pragma once
// The block lists of one floor layout, by category.

#include "tower/BlockType.h"

#include <vector>

namespace Keldrin {

struct Layout {
    std::vector<BlockType> Stairs;
    std::vector<BlockType> Furniture;   // Includes the places of characters ("npc") and chests
    std::vector<BlockType> InnerWalls;
    std::vector<BlockType> Floor;       // The floor plate
    std::vector<BlockType> Doors;
    std::vector<BlockType> OuterWalls;
    std::vector<BlockType> Ceiling;     // Merged with the floor plate of the floor above
    std::vector<BlockType> Bonus;       // Objects that a bonus floor's scene uses

    friend bool operator==(const Layout&, const Layout&) = default;
};

} // namespace Keldrin
