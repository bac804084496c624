#include "core/LoadingScreen.h"

namespace Keldrin {

void LoadingScreen::Show() {
    if (!_logo) {
        return;
    }
    _logoAlpha = 0.0f;
    Engine::Transform& transform = _logo->GetTransform();
    transform.SetLocalScale(glm::vec3(StartScale));
    _scaleTween = Engine::TweenScale(transform, EndScale, 3.0f);
    _scaleTween.SetEase(Engine::Ease::InSine);
    _fadeTween.Kill();
    _fadeTween = Engine::TweenFloat([this] { return _logoAlpha; }, [this](float a) { _logoAlpha = a; }, 1.0f, 2.0f);
    _fadeTween.SetEase(Engine::Ease::InSine).SetTarget(this);
}

void LoadingScreen::Hide() {
    if (!_logo) {
        return;
    }
    _fadeTween.Kill();
    _fadeTween = Engine::TweenFloat([this] { return _logoAlpha; }, [this](float a) { _logoAlpha = a; }, 0.0f, 1.0f);
    _fadeTween.SetEase(Engine::Ease::OutSine).SetTarget(this);
}

void LoadingScreen::OnDestroy() {
    // The fade reads and writes this component; it must not outlive it.
    _fadeTween.Kill();
    _scaleTween.Kill();
}

} // namespace Keldrin
