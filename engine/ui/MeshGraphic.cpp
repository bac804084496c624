#include "engine/ui/MeshGraphic.h"

namespace Engine::UI {

void MeshGraphic::Populate(UIMeshSink& sink, const Rect&) {
    UITexture t;
    t.texture = _texture.get();
    const size_t n = _positions.size();
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // Indices past the vertices are skipped rather than read out of bounds.
        if (a >= n || b >= n || c >= n) continue;
        auto uv = [&](uint32_t k) { return k < _uvs.size() ? _uvs[k] : glm::vec2(0.0f); };
        const glm::vec2 p[3] = {_positions[a], _positions[b], _positions[c]};
        const glm::vec2 u[3] = {uv(a), uv(b), uv(c)};
        sink.AddTriangle(p, u, Color(), t);
    }
}

} // namespace Engine::UI
