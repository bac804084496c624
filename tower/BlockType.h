#pragma once
// One entry of a floor layout, and the placement part of every block.

#include "tower/Name.h"

#include <cstdint>
#include <type_traits>

namespace Keldrin {

struct BlockType {
    int32_t Id = 0;  // Palette index
    int32_t X = 0;   // Cell column
    int32_t Y = 0;   // Height inside the floor, in layers (may be negative in a layout)
    int32_t Z = 0;   // Cell row
    int32_t D = 0;   // Rotation about the vertical axis in degrees, a multiple of 45
    int32_t Xs = 0;  // Mirror sign along X: -1 mirrored, 0 as authored (1 once flipped twice)
    int32_t Zs = 0;  // Mirror sign along Z
    int32_t Ys = 0;  // Mirror sign along Y (upside down)
    Name I;          // Extra catalogue block shown at the same cell, or none

    BlockType() = default;

    friend bool operator==(const BlockType&, const BlockType&) = default;
};

static_assert(std::is_trivially_copyable_v<BlockType>);

} // namespace Keldrin
