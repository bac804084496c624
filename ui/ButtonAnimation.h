#pragma once
// A click bounce: every click on the object scales it to 1.08 and back in 0.2 s; a click on a
// disabled button bounces too and plays the inactive-button sound.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec3.hpp>

namespace Engine::UI {
class Button;
}

namespace Keldrin {

class SoundController;

class ButtonAnimation : public Engine::Injectable<ButtonAnimation>, public Engine::UI::PointerClickHandler {
public:
    ButtonAnimation() = default;
    ButtonAnimation(const ButtonAnimation& other) : Injectable(other) {}   // A clone builds its own bounce
    void Construct(SoundController& sound);
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SoundController* _sound = nullptr;
    glm::vec3 _localScale{1.0f};
    Engine::UI::Button* _button = nullptr;
    Engine::Tween _tween;                                          // Paused and kept, restarted on every click
};

} // namespace Keldrin
