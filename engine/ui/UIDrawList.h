#pragma once
// What a canvas draws: coloured, textured vertices in screen pixels (origin bottom-left), indexed
// triangles, and batches that share one texture, in draw order.

#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class Texture;
}

namespace Engine::UI {

class GlyphAtlas;

// The texture of a batch: a texture, an atlas page of glyphs, or neither (plain white); grayscale
// batches are drawn by their own shader.
struct UITexture {
    const Texture* texture = nullptr;
    const GlyphAtlas* atlas = nullptr;
    int page = 0;
    bool grayscale = false;
    bool operator==(const UITexture&) const = default;
};

struct UIVertex {
    glm::vec2 position{0.0f};            // Screen pixels
    glm::vec2 uv{0.0f};                  // GL texture coordinates: v = 0 at the first row of pixels
    glm::vec4 color{1.0f};
};

struct UIBatch {
    UITexture texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UIDrawList {
public:
    UIDrawList();
    void Clear();                                                      // Keeps the storage
    // A quad: corners bottom-left, top-left, top-right, bottom-right, with their texture coordinates.
    void AddQuad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& color, const UITexture& texture);
    void AddTriangle(const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3], const glm::vec4& color, const UITexture& texture);

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<UIBatch>& Batches() const { return _batches; }
    size_t QuadCount() const { return _indices.size() / 6; }

private:
    void Extend(const UITexture& texture, uint32_t indices);
    std::vector<UIVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<UIBatch> _batches;
};

} // namespace Engine::UI
