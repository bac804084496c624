#pragma once
// Put on a camera's object: the camera draws into a temporary texture that is blitted through this material.
// Adding, enabling, disabling or destroying the component switches the effect at run time.

#include "engine/Object.h"
#include "engine/render/Material.h"

#include <memory>

namespace Engine {

class PostEffect : public Component {
public:
    PostEffect() = default;
    explicit PostEffect(std::shared_ptr<Material> material) : _material(std::move(material)) {}

    const std::shared_ptr<Material>& GetMaterial() const { return _material; } // A "Keldrin/Blit" material ("_Color", "_Intensity")
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<Material> _material;
};

} // namespace Engine
