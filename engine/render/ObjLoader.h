#pragma once
// Meshes from Wavefront OBJ resources, converted once into the game's left-handed, y-up frame.

#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace Engine {

class ObjLoader {
public:
    static std::shared_ptr<Mesh> Load(std::string_view path);            // By resource path ("Models/Blocks/door"); none when missing, ResourceError when malformed
    static std::shared_ptr<Mesh> Parse(std::string_view text, std::string_view name); // OBJ text; ResourceError naming the resource when malformed
};

} // namespace Engine
