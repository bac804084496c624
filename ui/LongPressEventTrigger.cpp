/*
 * Notes when the pointer went down and lets Update raise the event once the hold passes the
 * threshold.
 */
#include "ui/LongPressEventTrigger.h"

#include "engine/Time.h"

namespace Keldrin {

void LongPressEventTrigger::OnPointerDown(Engine::UI::PointerEventData&) {
    _timePressStarted = Engine::Time::TimeSinceStart();
    _isPointerDown = true;
    _longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerUp(Engine::UI::PointerEventData&) { _isPointerDown = false; }

void LongPressEventTrigger::OnPointerExit(Engine::UI::PointerEventData&) { _isPointerDown = false; }

void LongPressEventTrigger::Update() {
    if (!_isPointerDown || _longPressTriggered) return;
    if (Engine::Time::TimeSinceStart() - _timePressStarted > static_cast<double>(_durationThreshold)) {
        // Set before raising, so handlers already read IsLongPressed as true; the next press
        // clears it.
        _longPressTriggered = true;
        _onLongPress.Raise();
    }
}

} // namespace Keldrin
