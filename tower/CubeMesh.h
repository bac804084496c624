#pragma once
// Shows one block kind on a pooled falling-block object: a textured unit cube, or the kind's own
// mesh; several plain cubes falling together become one mesh.

#include "engine/Container.h"
#include "engine/render/Mesh.h"
#include "tower/BlockInfo.h"
#include "tower/MeshController.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class MeshFilter;
}

namespace Keldrin {


class CubeMesh : public Engine::Injectable<CubeMesh> {
public:
    CubeMesh() = default;
    CubeMesh(const CubeMesh& other) : Engine::Injectable<CubeMesh>(other) {}

    void Construct(MeshController& meshController) { _meshController = &meshController; }

    const MeshBlock* Type() const { return _type; }
    void SetTypeField(const MeshBlock* type) { _type = type; }   // Shown the next time the object is enabled
    void SetType(const MeshBlock* type);                          // Shows the kind at once
    void RecalculateMesh();                                       // Back to the plain unit cube
    void CreateCubes(const std::vector<BlockInfo>& blocks, std::vector<glm::vec3>& vertices,
                     std::vector<uint32_t>& triangles, std::vector<glm::vec2>& uvs);
    const std::shared_ptr<Engine::Mesh>& OwnMesh() const { return _mesh; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The own mesh and the filter, made on first need: a kind may be set on a pooled copy before
    // it has ever been active (and woken).
    void EnsureMesh();
    void UpdateUVs();

    MeshController* _meshController = nullptr;
    const MeshBlock* _type = nullptr;
    Engine::MeshFilter* _meshFilter = nullptr;
    std::shared_ptr<Engine::Mesh> _mesh;
    static constexpr int _size = 1;
};

} // namespace Keldrin
