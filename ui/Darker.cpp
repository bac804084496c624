/*
 * Show and Hide set a target alpha and a direction; Update moves the renderer's alpha there and
 * stops. The renderer itself holds the current alpha, so Hide during a fade-in continues from the
 * level reached.
 */
#include "ui/Darker.h"

#include "engine/Time.h"
#include "engine/ui/Graphic.h"

namespace Keldrin {

Engine::UI::Graphic* Darker::Image() {
    if (!_image) {
        _image = GetGameObject().GetComponent<Engine::UI::Graphic>();
    }
    return _image;
}

void Darker::Awake() {
    // The renderer's colour is the one seen; the image's own stays white under it.
    if (auto* image = Image()) {
        image->SetColor(glm::vec4(1.0f));
    }
}

float Darker::Alpha() const { return _image ? _image->RendererColor().a : 0.0f; }

void Darker::Show(const glm::vec4& color) {
    if (auto* image = Image()) {
        // The given colour's alpha is ignored. Starting from 0 before activation avoids a flash at
        // the old level; reaching 0.5 then takes about 0.17 s.
        image->SetRendererColor(glm::vec4(color.r, color.g, color.b, 0.0f));
    }
    GetGameObject().SetActive(true);
    _alpha = ShownAlpha;
    _sign = 1.0f;
    _fading = true;
}

void Darker::Hide() {
    _alpha = 0.0f;
    _sign = -1.0f;
    _fading = true;
}

void Darker::Update() {
    auto* image = Image();
    if (!_fading || !image) return;
    float alpha = image->RendererColor().a + _sign * Engine::Time::DeltaTime() * FadeSpeed;
    if (_sign > 0.0f && alpha > _alpha) {
        alpha = _alpha;
        _fading = false;
    } else if (_sign < 0.0f && alpha < _alpha) {
        alpha = _alpha;
        _fading = false;
        // The final alpha is written before deactivating, because this branch returns early.
        image->SetRendererAlpha(alpha);
        GetGameObject().SetActive(false);
        return;
    }
    image->SetRendererAlpha(alpha);
}

} // namespace Keldrin
