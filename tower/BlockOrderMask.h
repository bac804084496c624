#pragma once
// Flags that mark a block's role in a floor's build order. No flag uses the value 1.

#include <cstdint>

namespace Keldrin {

class BlockOrderMask {
public:
    static constexpr int32_t Last = 2;                   // The last block of a floor's order
    static constexpr int32_t FloorOrCeiling = 4;         // A block of a floor plate or a ceiling
    static constexpr int32_t First = 8;                  // The block whose creation starts the floor
    static constexpr int32_t FirstOfTheFloor = 16;       // Its landing completes the floor below
    static constexpr int32_t LastOfTheFloor = 32;        // The last block of the floor plate
    static constexpr int32_t Bonus = 64;                 // An object of a bonus floor's scene
    static constexpr int32_t BonusChest = 128;           // A chest made a bonus chest when created
    static constexpr int32_t Stairs = 256;               // A stairs block
    static constexpr int32_t FirstOfTheOuterWalls = 512; // The first block of the outer walls

    // True when every bit of flag is set in mask.
    static constexpr bool Has(int32_t mask, int32_t flag) { return (flag & ~mask) == 0; }
};

} // namespace Keldrin
