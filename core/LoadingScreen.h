#pragma once
// The logo shown while the game starts: it grows and fades in, and fades out before the game scene.

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace Keldrin {

class LoadingScreen : public Engine::Component {
public:
    static constexpr float StartScale = 0.47f;
    static constexpr float EndScale = 0.5f;

    void SetLogo(Engine::UI::Image& logo) { _logo = &logo; }   // Set when the scene is built
    Engine::UI::Image* Logo() const { return _logo; }
    float LogoAlpha() const { return _logo ? _logo->Color().a : 0.0f; }

    void Show();                                   // Alpha 0 → 1 over 2 s, scale 0.47 → 0.5 over 3 s, in-sine
    void Hide();                                   // Alpha → 0 over 1 s, out-sine

protected:
    void OnDestroy() override;

private:
    Engine::UI::Image* _logo = nullptr;
    Engine::Tween _scaleTween;
    Engine::Tween _fadeTween;
};

} // namespace Keldrin
