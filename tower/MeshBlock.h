#pragma once
// One resolved block kind of the block catalogue, shared by every block of that kind.

#include "tower/Name.h"
#include "tower/TextureParam.h"

#include <cstdint>
#include <type_traits>

namespace Keldrin {

// How a block is drawn and handled.
enum class BlockModelType : int32_t { Block = 0, Custom = 1, Npc = 2, Door = 3, Painting = 4, Chest = 5, Translucent = 6 };

enum class BlockGroup : int32_t { Solid = 0, Door = 1, Furniture = 2, Translucent = 3, Npc = 4 };

struct MeshBlock {
    BlockModelType Type = BlockModelType::Block;
    // The kind's own mesh as a resource path ("Models/Blocks/chair"), none for a plain cube
    // textured by Texture. The model is authored on atlas cell (0, 0) and drawn moved to MeshCell.
    Name Mesh;
    TextureCoordinates MeshCell;
    Name Sound;                 // Landing sound of the kind's material
    BlockGroup Group = BlockGroup::Solid;
    TextureParam Texture;       // Atlas cells of a plain cube
    bool Walkthrough = false;   // Characters may walk through it
    bool Chest = false;
    int32_t Symmetry = 0;       // How a mirrored custom mesh is turned

    bool HasMesh() const { return !Mesh.IsNone(); }
};

static_assert(std::is_trivially_copyable_v<MeshBlock>);

} // namespace Keldrin
