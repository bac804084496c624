/*
 * Builds the thin slab of a painting from five fixed quads and puts it on a block. CreatePainting
 * draws a picture number, fills the vertex, triangle and UV buffers quad by quad, hands them to
 * the block's mesh and sets the material if the block has a renderer. All creators share the
 * buffers, so two paintings must not be built at the same time.
 */
#include "tower/PaintingCreator.h"

#include "engine/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace Keldrin {
namespace {

// The corners are one edge, then the opposite edge in the same direction; the triangle and UV
// order in CreatePainting relies on it.
struct Quad {
    std::array<glm::vec3, 4> corners;
    bool picture;  // Shows the drawn picture, else the side cell
};

constexpr float Front = 0.40625f;  // 3/32 in from the +x side of the cell
constexpr int32_t SideCell = 7;

// No bottom face: a painting always hangs on a wall.
constexpr std::array<Quad, 5> kQuads = {{
    {{{{Front, 0, -0.5f}, {0.5f, 0, -0.5f}, {Front, 1, -0.5f}, {0.5f, 1, -0.5f}}}, false},   // -z end
    {{{{Front, 0, 0.5f}, {Front, 0, -0.5f}, {Front, 1, 0.5f}, {Front, 1, -0.5f}}}, true},    // picture face
    {{{{Front, 1, -0.5f}, {0.5f, 1, -0.5f}, {Front, 1, 0.5f}, {0.5f, 1, 0.5f}}}, false},     // top
    {{{{0.5f, 0, 0.5f}, {Front, 0, 0.5f}, {0.5f, 1, 0.5f}, {Front, 1, 0.5f}}}, false},       // +z end
    {{{{0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}}}, false},       // back
}};

} // namespace

void PaintingCreator::CreatePainting(Engine::GameObject& block) {
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
    int32_t picture = Engine::Random::Range(0, _paintingsCount);
    // Picture 13 gives column 5 and row 1, so its UVs run from (0.625, 0.125) to (0.75, 0.25).
    int32_t column = picture % Cells;
    int32_t row = picture / Cells;

    for (const Quad& quad : kQuads) {
        // Index of the quad's first corner: 0, 4, 8 and so on. Quads share no vertices, so each
        // has its own UVs.
        auto n = static_cast<uint32_t>(_vertices.size());
        _vertices.insert(_vertices.end(), quad.corners.begin(), quad.corners.end());
        _triangles.insert(_triangles.end(), {n, n + 2, n + 1, n + 2, n + 3, n + 1});
        float c = static_cast<float>(quad.picture ? column : SideCell);
        float r = static_cast<float>(quad.picture ? row : SideCell);
        _uvs.insert(_uvs.end(), {glm::vec2(c, r) * TextureStep, glm::vec2(c + 1, r) * TextureStep,
                                 glm::vec2(c, r + 1) * TextureStep, glm::vec2(c + 1, r + 1) * TextureStep});
    }

    auto* filter = block.GetComponent<Engine::MeshFilter>();
    if (!filter) {
        filter = &block.AddComponent<Engine::MeshFilter>();
    }
    // A mesh already on the filter is refilled in place.
    std::shared_ptr<Engine::Mesh> mesh = filter->SharedMesh();
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>();
    }
    mesh->Clear();
    mesh->SetVertices(_vertices);
    mesh->SetTriangles(_triangles);
    mesh->SetUVs(_uvs);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    filter->SetSharedMesh(mesh);
    if (auto* renderer = block.GetComponent<Engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(_material);
    }
}

} // namespace Keldrin
