#pragma once
// A scrolling curved path on the map: a mesh showing one sprite's area of a shared texture, whose
// texture coordinates move up by half the sprite's height as the fill goes from 0 to 1 (the
// sprite's lower half is the empty path, its upper half the filled one).

#include "engine/Object.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Engine::UI {
class MeshGraphic;
}

namespace Keldrin {

class CurveMesh : public Engine::Component {
public:
    void SetSource(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::UI::Sprite> sprite) {
        _mesh = std::move(mesh);
        _sprite = std::move(sprite);
    }
    void SetFill(float fill) { _targetOffset = fill; }
    const std::vector<glm::vec2>& BaseUVs() const { return _baseUVs; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Mesh> _mesh;
    Engine::UI::MeshGraphic* _canvasRenderer = nullptr;
    std::shared_ptr<Engine::UI::Sprite> _sprite;
    float _targetOffset = 0.0f;
    float _offset = -1.0f;
    std::vector<glm::vec2> _baseUVs;
    float _ky = 0.0f;
};

} // namespace Keldrin
