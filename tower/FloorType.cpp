/*
 * Keeps one floor's block tables and lets them be refilled in place. Clear empties the block
 * containers and sets the new size, and CombineCeilWithNextFloor settles which of two stacked
 * floors keeps the blocks where they meet.
 */
#include "tower/FloorType.h"

namespace Keldrin {

// Sized so that refilling a floor never allocates.
FloorType::FloorType(glm::ivec3 size)
    : Stairs(17), Furniture(431), InnerWalls(431), Floor(919), Doors(197), OuterWalls(431), Ceiling(431) {
    Bonus.reserve(16);
    OuterWallsSpiral.reserve(128);
    Spiral.reserve(1024);
    SetSize(size);
}

void FloorType::SetSize(glm::ivec3 size) {
    Size = size;
    Center = glm::ivec3(size.x / 2, 0, size.z / 2);
}

void FloorType::Clear(glm::ivec3 size) {
    SetSize(size);
    Stairs.Clear();
    Furniture.Clear();
    InnerWalls.Clear();
    Floor.Clear();
    Doors.Clear();
    OuterWalls.Clear();
    Ceiling.Clear();
    FloorMap = {};
    StairsBlocks.clear();
    Walls.clear();
    Bonus.clear();
    Spiral.clear();
    OuterWallsSpiral.clear();
    WallsCount = 0;
}

void FloorType::CombineCeilWithNextFloor(FloorType& next) {
    for (int x = 0; x < GridSize; ++x) {
        for (int z = 0; z < GridSize; ++z) {
            BlockInfo nf = next.Floor.Get(x, z);
            BlockInfo ce = Ceiling.Get(x, z);
            BlockInfo ow = OuterWalls.Get(x, Size.y - 1, z);
            if (ow.Block != nullptr && nf.Block != nullptr && next.Walls.contains(nf.Parameters.Id)) {
                next.Floor.Remove(x, z);
            }
            if (ce.Block == nullptr) {
                continue;
            }
            if (nf.Block != nullptr) {
                // The plate above takes the ceiling's place: a block that is not a wall is copied
                // into this Ceiling at the ceiling's own Y, a wall block is not, and either way
                // the cell leaves the next floor.
                if (!next.Walls.contains(nf.Parameters.Id)) {
                    BlockInfo merged = nf;
                    merged.Parameters.Y = ce.Parameters.Y;
                    Ceiling.Set(x, z, merged);
                }
                next.Floor.Remove(x, z);
            } else if (next.StairsBlocks.contains(x * 100 + z)) {
                // No plate but stairs above, so the ceiling opens here. The key x * 100 + z turns
                // cell (3, 7) into 307 and stays unique because z is below 30.
                Ceiling.Remove(x, z);
            }
        }
    }
}

} // namespace Keldrin
