#pragma once
// Where a block with its own mesh stands: the one rule for the live object and for the bake, so
// a floor looks the same before and after it merges.

#include "tower/BlockInfo.h"
#include "tower/BlockType.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Keldrin {

struct MeshBlock;

class BlockPlacement {
public:
    static constexpr float DoorOffset = -0.40625f;   // A door model's shift inside its cell
    static constexpr float ClosedTurn = -90.0f;      // The yaw a door takes when first shown

    // Euler angles (pitch, yaw, 0) in degrees by the kind's Symmetry and the flips.
    static glm::vec3 Euler(const MeshBlock* block, const BlockType& p);
    // The object's position before a door's shift: the cell, lifted by one when upside down.
    static glm::vec3 Position(const BlockType& p, glm::vec3 cell);
    // The world matrix of the live object of a block at cell (x, row, z): position, rotation,
    // scale 1, and for a door the shift along its own axes and the closed yaw.
    static glm::mat4 Live(const MeshBlock* block, const BlockType& p, glm::vec3 cell);
    // The same for a handed-out block (its row is Y + Offset).
    static glm::mat4 Live(const BlockInfo& info);
};

} // namespace Keldrin
