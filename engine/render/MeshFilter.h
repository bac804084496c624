#pragma once
// Holds the mesh an object shows; the object's MeshRenderer draws it.

#include "engine/Object.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    Mesh* GetMesh() const { return _mesh.get(); }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine
