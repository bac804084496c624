#pragma once
// A dim layer: fades its renderer's alpha to half when shown and away when hidden, on the scaled
// clock, so it stands still while an ad pauses the game.

#include "engine/Object.h"

#include <glm/vec4.hpp>

namespace Engine::UI {
class Graphic;
}

namespace Keldrin {

class Darker : public Engine::Component {
public:
    static constexpr float ShownAlpha = 0.5f;
    static constexpr float FadeSpeed = 3.0f;                 // Alpha per second

    void Show() { Show(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)); }
    void Show(const glm::vec4& color);
    void Hide();
    bool IsFading() const { return _fading; }
    float Alpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UI::Graphic* Image();

    Engine::UI::Graphic* _image = nullptr;
    float _alpha = 1.0f;
    float _sign = 1.0f;
    bool _fading = false;
};

} // namespace Keldrin
