#include "ui/ColorCorrection.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace Keldrin {

void ColorCorrection::Awake() {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Blit"));
    material->SetName("PFX");
    material->SetColor("_Color", Engine::Color{1.03f, 1.0f, 0.96f, 1.0f});
    material->SetFloat("_Intensity", 1.0f);
    SetMaterial(std::move(material));
}

void ColorCorrection::AddToMainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera && !camera->GetGameObject().GetComponent<ColorCorrection>()) {
        camera->GetGameObject().AddComponent<ColorCorrection>();
    }
}

void ColorCorrection::RemoveFromMainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    if (auto* effect = camera->GetGameObject().GetComponent<ColorCorrection>()) {
        Engine::GameObject::Destroy(*effect);
    }
}

} // namespace Keldrin
