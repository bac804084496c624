#pragma once
// The templates the tower controller copies its falling objects, chunks, coins and chests from,
// made as inactive children of one holder object.

#include "tower/MeshController.h"
#include "tower/SceneAssets.h"

namespace Engine {
class GameObject;
class Texture;
}

namespace Keldrin {

// Makes the templates under holder (kept inactive) and returns them with the materials; the main
// materials are one per location. The block atlas textures the stand-in shapes.
MeshControllerScene MakeMeshControllerTemplates(Engine::GameObject& holder, const MeshControllerAssets& assets,
                                                std::vector<MaterialPtr> mainMaterials);

// The chunk, merged-floor and stairs material of a location: a copy of its main material.
MaterialPtr MakeChunkMaterial(const MaterialPtr& main);

} // namespace Keldrin
