/*
 * Pointer events start and end a hold, and Update counts down one timer that serves both the first
 * delay and the repeats. Every click goes through Click, which animates first and raises the event
 * only if the button is interactable at that moment.
 */
#include "ui/ClickAndHold.h"

#include "core/SoundController.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Keldrin {

void ClickAndHold::Awake() { _button = GetGameObject().GetComponent<Engine::UI::Button>(); }

bool ClickAndHold::Interactable() const { return _button && _button->Interactable(); }

void ClickAndHold::SetInteractable(bool on) {
    if (_button) _button->SetInteractable(on);
}

void ClickAndHold::OnPointerDown(Engine::UI::PointerEventData&) {
    if (!_button || !_button->IsInteractable()) return;
    _isHold = true;
    _time = FirstDelay;
}

void ClickAndHold::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!_isHold) return;
    // The hold ends before the click, so handlers already see IsHolding as false.
    _isHold = false;
    Click();
}

void ClickAndHold::Update() {
    if (!_isHold) return;
    if (_time > 0.0f) {
        _time -= Engine::Time::DeltaTime();
        return;
    }
    // Tested only once the delay has run out, so a short tap still clicks on release. The request
    // is used up here, and with the hold over the later release does nothing.
    if (_shouldStop) {
        _shouldStop = false;
        _isHold = false;
        return;
    }
    _time = RepeatDelay;
    Click();
}

void ClickAndHold::OnDisable() {
    // Hidden mid-hold it never sees the release: end the hold, or it would click by itself when shown.
    _isHold = false;
    _tween.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void ClickAndHold::OnDestroy() { _tween.Kill(); }

void ClickAndHold::Click() {
    _tween.Kill();
    // Killing a bounce midway leaves the object enlarged; the reset makes the next one start from
    // 1 again.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    _tween = Engine::TweenScale(GetTransform(), 1.08f, 0.1f)
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(2, Engine::LoopType::Yoyo)
                 .SetTarget(&GetTransform());
    if (!_button || !_button->IsInteractable()) {
        if (_sound) _sound->PlayInactiveButton();
        return;
    }
    _onHold.Raise();
}

} // namespace Keldrin
