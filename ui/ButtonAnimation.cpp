/*
 * Prepares one paused scale tween in Awake and replays it on each click, so clicking builds no new
 * tween.
 */
#include "ui/ButtonAnimation.h"

#include "core/SoundController.h"
#include "engine/ui/Button.h"

namespace Keldrin {

void ButtonAnimation::Construct(SoundController& sound) { _sound = &sound; }

void ButtonAnimation::Awake() {
    _localScale = GetTransform().LocalScale();
    _button = GetGameObject().GetComponent<Engine::UI::Button>();
    _tween = Engine::TweenScale(GetTransform(), 1.08f, 0.1f)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(2, Engine::LoopType::Yoyo)
                 .SetAutoKill(false)
                 .SetTarget(&GetTransform());
    _tween.Pause();
}

void ButtonAnimation::OnDestroy() { _tween.Kill(); }

void ButtonAnimation::OnPointerClick(Engine::UI::PointerEventData&) {
    _tween.Restart();
    if (_button && !_button->IsInteractable() && _sound) _sound->PlayInactiveButton();
}

} // namespace Keldrin
