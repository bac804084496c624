#pragma once
// The camera's colour post-effect: the camera draws into a temporary texture that is blitted to the
// screen through the resource material "PFX" (the colour grading). Quality 1 has it on the main
// camera. Without the material there is no effect, and a warning says so.

#include "engine/render/PostEffect.h"

namespace Keldrin {

class ColorCorrection : public Engine::PostEffect {
public:
    static void AddToMainCamera();                         // Adds one unless the main camera has it
    static void RemoveFromMainCamera();                    // Destroys the main camera's, if any
    static std::shared_ptr<Engine::Material> LoadMaterial(); // "PFX", or none (warned) when missing or broken

protected:
    void Awake() override;
};

// The same grading for a camera that draws into a render texture (the overlay's teacher camera).
class ColorRenderTextureCorrection : public Engine::PostEffect {
protected:
    void Awake() override;
};

} // namespace Keldrin
