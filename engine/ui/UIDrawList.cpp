#include "engine/ui/UIDrawList.h"

namespace Engine::UI {
namespace {
// Clockwise with y up: a negative signed area. Degenerate triangles count as clockwise.
bool Clockwise(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) <= 0.0f;
}
} // namespace

UIDrawList::UIDrawList() {
    _vertices.reserve(1024);
    _indices.reserve(1536);
    _batches.reserve(32);
}

void UIDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void UIDrawList::Extend(const UITexture& texture, uint32_t indices) {
    if (_batches.empty() || !(_batches.back().texture == texture)) {
        _batches.push_back({texture, static_cast<uint32_t>(_indices.size()), 0});
    }
    _batches.back().indexCount += indices;
}

void UIDrawList::AddQuad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& color,
                         const UITexture& texture) {
    Extend(texture, 6);
    uint32_t base = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({p[i], uv[i], color});
    // Front faces wind clockwise on the screen; a mirrored quad is turned back so it is not culled.
    if (Clockwise(p[0], p[1], p[2])) {
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + i);
    } else {
        for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) _indices.push_back(base + i);
    }
}

void UIDrawList::AddTriangle(const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3], const glm::vec4& color,
                             const UITexture& texture) {
    Extend(texture, 3);
    uint32_t base = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i < 3; ++i) _vertices.push_back({p[i], uv[i], color});
    bool cw = Clockwise(p[0], p[1], p[2]);
    for (uint32_t i : {0u, cw ? 1u : 2u, cw ? 2u : 1u}) _indices.push_back(base + i);
}

} // namespace Engine::UI
