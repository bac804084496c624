#pragma once
// One block of a build order and one cell of the block grid.

#include "engine/ObjectHandle.h"
#include "tower/BlockType.h"
#include "tower/MeshBlock.h"
#include "tower/Name.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Keldrin {

struct BlockInfo {
    MeshBlock* Block = nullptr;  // The kind; none marks an empty cell
    BlockType Parameters;        // Placement in the floor
    Keldrin::Name Name;          // Block name from the palette
    bool YUp = false;            // Mirrored vertically
    int32_t Offset = 0;          // Grid row of the base of the block's floor
    int32_t Mask = 0;            // BlockOrderMask flags
    int32_t Level = 0;           // Floor number (first and last blocks of a floor)
    Engine::ObjectHandle Mesh;   // The block's own scene object, when it has one; stale once it left service

    BlockInfo() = default;
    BlockInfo(MeshBlock* block, const BlockType& parameters, Keldrin::Name name, bool yUp)
        : Block(block), Parameters(parameters), Name(name), YUp(yUp) {}

    std::string ToString() const { return "block: " + Name.Str(); }
};

static_assert(std::is_trivially_copyable_v<BlockInfo>);

} // namespace Keldrin
