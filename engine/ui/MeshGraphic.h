#pragma once
// A custom interface mesh: triangles in the rectangle's space with texture coordinates, coloured by
// the graphic's colour; refilled in place (the map's scrolling path curves).

#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::UI {

class MeshGraphic : public Graphic {
public:
    std::vector<glm::vec2>& Positions() { return _positions; }   // Edit in place; local units
    std::vector<glm::vec2>& Uvs() { return _uvs; }               // One per position (v = 0 at the bottom row)
    std::vector<uint32_t>& Triangles() { return _triangles; }    // Three indices each
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Populate(UIMeshSink& sink, const Rect& rect) override;

private:
    std::vector<glm::vec2> _positions;
    std::vector<glm::vec2> _uvs;
    std::vector<uint32_t> _triangles;
    std::shared_ptr<Texture> _texture;
};

} // namespace Engine::UI
