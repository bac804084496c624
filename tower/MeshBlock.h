#pragma once
// One resolved block kind of the block catalogue, shared by every block of that kind (blocks
// point at it, so it is never copied per block).

#include "engine/render/Mesh.h"
#include "tower/Name.h"
#include "tower/TextureParam.h"

#include <cstdint>
#include <memory>

namespace Keldrin {

// How a block is drawn and handled.
enum class BlockModelType : int32_t { Block = 0, Custom = 1, Npc = 2, Door = 3, Painting = 4, Chest = 5, Translucent = 6 };

enum class BlockGroup : int32_t { Solid = 0, Door = 1, Furniture = 2, Translucent = 3, Npc = 4 };

struct MeshBlock {
    BlockModelType Type = BlockModelType::Block;
    std::shared_ptr<Engine::Mesh> Mesh;  // The kind's own mesh; none for a plain cube textured by Texture
    Name Sound;                 // Landing sound of the kind's material
    BlockGroup Group = BlockGroup::Solid;
    TextureParam Texture;       // Atlas cells of a plain cube
    bool Walkthrough = false;   // Characters may walk through it
    bool Chest = false;
    int32_t Symmetry = 0;       // How a mirrored custom mesh is turned

    bool HasMesh() const { return Mesh != nullptr; }
};

} // namespace Keldrin
