#pragma once
// Screen effects: a pulsing interface image for the light rays and the vignette.

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine::UI {
class Image;
}

namespace Keldrin {

class GodRays : public Engine::Component {
public:
    void FadeIn(float from, float to);                    // Shows the image, growing the alpha range from (0, 0)
    void FadeOut();                                       // Fades to (0, 0) and hides; nothing when not shown
    void Set(float from, float to);
    void InterruptCoroutine();

    float FromAlpha() const { return _fromAlpha; }
    float ToAlpha() const { return _toAlpha; }

    // Pulse phases, speeds and ranges; the scene may set others.
    float StartAlpha = 0.0f;
    float StartScale = 0.0f;
    float AlphaSpeed = 1.0f;
    float ScaleSpeed = 1.0f;
    float FromScale = 1.0f;
    float ToScale = 1.5f;
    float ColorSpeed = 1.0f;
    bool Sign = true;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void StartFade(float startFrom, float startTo, float from, float to);
    Engine::Routine Fade(float startFrom, float startTo, float from, float to);

    Engine::UI::Image* _image = nullptr;
    float _fromAlpha = 0.2f;
    float _toAlpha = 0.5f;
    Engine::RoutineHandle _fade;
};

} // namespace Keldrin
