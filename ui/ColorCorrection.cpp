/*
 * Attaches a full-screen material effect to cameras and takes it off again. Both effect classes
 * get their material from the same loader when they wake.
 */
#include "ui/ColorCorrection.h"

#include "engine/render/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Keldrin {

// Both failures, a null result and a resource error, are logged and end in a null material, so a
// broken resource does not stop the caller.
std::shared_ptr<Engine::Material> ColorCorrection::LoadMaterial() {
    try {
        if (auto material = Engine::Material::Load("PFX")) return material;
        Engine::Log::Warning("[ColorCorrection] The material \"PFX\" is missing: no colour correction");
    } catch (const Engine::ResourceError& e) {
        Engine::Log::Exception(e, "[ColorCorrection] No colour correction:");
    }
    return nullptr;
}

void ColorCorrection::Awake() { SetMaterial(LoadMaterial()); }

void ColorRenderTextureCorrection::Awake() { SetMaterial(ColorCorrection::LoadMaterial()); }

void ColorCorrection::AddToMainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    // The existing-component test makes repeated calls harmless; a second effect would apply the
    // grading twice.
    if (camera && !camera->GetGameObject().GetComponent<ColorCorrection>()) {
        camera->GetGameObject().AddComponent<ColorCorrection>();
    }
}

void ColorCorrection::RemoveFromMainCamera() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    // Only the effect component is destroyed; the camera's object stays.
    if (auto* effect = camera->GetGameObject().GetComponent<ColorCorrection>()) {
        Engine::GameObject::Destroy(*effect);
    }
}

} // namespace Keldrin
