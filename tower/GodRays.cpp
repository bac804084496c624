/*
 * Pulses the image's alpha, scale and colour each frame from sine waves, while a fade routine
 * moves the alpha range those waves swing in. FadeIn, FadeOut and Set all go through StartFade,
 * which stops the running fade first, so two routines never pull the range apart.
 */
#include "tower/GodRays.h"

#include "core/Extensions.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Keldrin {

void GodRays::Start() { _image = GetGameObject().GetComponent<Engine::UI::Image>(); }

void GodRays::LateUpdate() {
    const float t = static_cast<float>(Engine::Time::TimeSinceStart());
    const float alpha = _fromAlpha + Extensions::Sin01(t * AlphaSpeed + StartAlpha) * (_toAlpha - _fromAlpha);
    const float scale = FromScale + Extensions::Sin01(t * ScaleSpeed + StartScale) * (ToScale - FromScale);
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale));
    if (_image != nullptr) {
        // From red to orange and back.
        const float s = Extensions::Sin01(t * ColorSpeed);
        _image->SetColor({1.0f, 0.7f * (Sign ? s : 1.0f - s), 0.0f, alpha});
    }
}

void GodRays::FadeIn(float from, float to) {
    if (!GetGameObject().ActiveInHierarchy()) {
        GetGameObject().SetActive(true);
    }
    StartFade(0.0f, 0.0f, from, to);
}

void GodRays::FadeOut() {
    if (!GetGameObject().ActiveInHierarchy()) {
        return;
    }
    StartFade(_fromAlpha, _toAlpha, 0.0f, 0.0f);
}

// Starts from the present range, so a change in the middle of a fade does not jump.
void GodRays::Set(float from, float to) { StartFade(_fromAlpha, _toAlpha, from, to); }

// Leaves the range where the fade had brought it and does not hide the object.
void GodRays::InterruptCoroutine() { _fade.Stop(); }

void GodRays::StartFade(float startFrom, float startTo, float from, float to) {
    _fade.Stop();
    _fade = Engine::StartRoutine(*this, Fade(startFrom, startTo, from, to));
}

Engine::Routine GodRays::Fade(float startFrom, float startTo, float from, float to) {
    _fromAlpha = startFrom;
    _toAlpha = startTo;
    float t = 0.0f;
    for (;;) {
        if (t >= 1.0f) {
            break;
        }
        // t is both the clock and the share of the remaining gap: with frame steps of 0.1 the
        // first closes 10%, the second 20% of the rest, 28% together, and the step at t = 1 closes
        // what is left.
        t = std::min(t + Engine::Time::DeltaTime(), 1.0f);
        _fromAlpha += (from - _fromAlpha) * t;
        _toAlpha += (to - _toAlpha) * t;
        co_await Engine::NextFrame{};
    }
    // Tests the requested end, so Set with a to of 0 hides the object as well.
    if (to == 0.0f) {
        GetGameObject().SetActive(false);
    }
}

} // namespace Keldrin
