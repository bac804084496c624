#pragma once
// The camera's colour post-effect: the camera draws into a temporary texture that is blitted to the
// screen through the "PFX" material (a gentle lift of contrast and warmth). Quality 1 has it.

#include "engine/render/PostEffect.h"

namespace Keldrin {

class ColorCorrection : public Engine::PostEffect {
public:
    static void AddToMainCamera();                         // Adds one unless the main camera has it
    static void RemoveFromMainCamera();                    // Destroys the main camera's, if any

protected:
    void Awake() override;
};

} // namespace Keldrin
