/*
 * Copies a mesh into a UI graphic, maps its texture coordinates into the sprite's part of the
 * texture, and later shifts them to show the fill. The source must be set before Awake.
 */
#include "ui/CurveMesh.h"

#include "engine/Log.h"
#include "engine/ui/MeshGraphic.h"

namespace Keldrin {

void CurveMesh::Awake() {
    _canvasRenderer = GetGameObject().GetComponent<Engine::UI::MeshGraphic>();
    if (!_canvasRenderer || !_mesh || !_sprite) {
        Engine::Log::Warning("[CurveMesh] \"" + GetGameObject().Name() + "\" needs a mesh graphic, a mesh and a sprite");
        SetEnabled(false);
        return;
    }
    _canvasRenderer->SetTexture(_sprite->texture);
    auto& positions = _canvasRenderer->Positions();
    positions.clear();
    for (const glm::vec3& v : _mesh->Vertices()) positions.emplace_back(v.x, v.y);
    _canvasRenderer->Triangles() = _mesh->Triangles();
    glm::vec2 size = _sprite->textureSize;
    const Engine::UI::Rect& r = _sprite->rect;
    _ky = r.height / size.y;
    _baseUVs.clear();
    for (const glm::vec2& uv : _mesh->UVs()) {
        // With a texture 512 high and a sprite at y 128, height 256, _ky is 0.5 and a mesh v of
        // 0.5 becomes 0.25 + 0.25 = 0.5. A fill of 1 then adds 0.25.
        _baseUVs.emplace_back(r.x / size.x + r.width / size.x * uv.x, r.y / size.y + uv.y * _ky);
    }
    _canvasRenderer->Uvs() = _baseUVs;
}

void CurveMesh::Update() {
    if (_targetOffset == _offset) return;
    _offset = _targetOffset;
    auto& uvs = _canvasRenderer->Uvs();
    uvs.resize(_baseUVs.size());
    for (size_t i = 0; i < _baseUVs.size(); ++i) {
        // Computed from the base coordinates, so shifts never add up.
        uvs[i] = {_baseUVs[i].x, _baseUVs[i].y + _offset * 0.5f * _ky};
    }
}

} // namespace Keldrin
