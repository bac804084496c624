#pragma once
// Builds the mesh of a painting block: a thin slab along the +x side of its cell showing one random
// picture of the painting texture (8 × 8 cells; cell (7, 7) covers the slab's sides).

#include "engine/Object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Keldrin {

class PaintingCreator : public Engine::Component {
public:
    static constexpr float TextureStep = 0.125f;        // One picture cell of the texture
    static constexpr int32_t Cells = 8;                 // Cells a row of the texture

    // Gives the object a painting mesh with a random picture and the painting material.
    void CreatePainting(Engine::GameObject& block);

    int32_t PaintingsCount() const { return _paintingsCount; }
    void SetPaintingsCount(int32_t count) { _paintingsCount = count; }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }

private:
    int32_t _paintingsCount = 1;
    std::shared_ptr<Engine::Material> _material;

    // Shared by every painting: reused, never freed, so making a painting allocates nothing.
    inline static std::vector<glm::vec3> _vertices;
    inline static std::vector<uint32_t> _triangles;
    inline static std::vector<glm::vec2> _uvs;
};

} // namespace Keldrin
