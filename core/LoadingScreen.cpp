/*
 * Animates the start-up logo with two separate tweens, one for scale and one for alpha; calls do
 * nothing until a logo is set.
 */
#include "core/LoadingScreen.h"

namespace Keldrin {

void LoadingScreen::Show() {
    if (!_logo) {
        return;
    }
    _logo->SetAlpha(0.0f);
    Engine::Transform& transform = _logo->GetTransform();
    transform.SetLocalScale(glm::vec3(StartScale));
    _scaleTween.Kill();
    _scaleTween = Engine::TweenScale(transform, EndScale, 3.0f);
    _scaleTween.SetEase(Engine::Ease::InSine);
    _fadeTween.Kill();
    // The callbacks capture the logo pointer itself, so they depend on the logo and not on this
    // component.
    Engine::UI::Image* logo = _logo;
    _fadeTween = Engine::TweenFloat([logo] { return logo->Color().a; }, [logo](float a) { logo->SetAlpha(a); }, 1.0f, 2.0f);
    _fadeTween.SetEase(Engine::Ease::InSine).SetTarget(_logo);
}

void LoadingScreen::Hide() {
    if (!_logo) {
        return;
    }
    // Stops a fade-in still running, so two tweens never write the alpha at once; the scale tween
    // is left alone.
    _fadeTween.Kill();
    Engine::UI::Image* logo = _logo;
    _fadeTween = Engine::TweenFloat([logo] { return logo->Color().a; }, [logo](float a) { logo->SetAlpha(a); }, 0.0f, 1.0f);
    _fadeTween.SetEase(Engine::Ease::OutSine).SetTarget(_logo);
}

void LoadingScreen::OnDestroy() {
    // The tweens hold the logo; they must not outlive it.
    _fadeTween.Kill();
    _scaleTween.Kill();
}

} // namespace Keldrin
