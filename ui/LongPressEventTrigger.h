#pragma once
// Raises OnLongPress once per press held longer than a second on its object; leaving the object
// or lifting the finger before that cancels it.

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

namespace Keldrin {

class LongPressEventTrigger : public Engine::Component,
                              public Engine::UI::PointerDownHandler,
                              public Engine::UI::PointerUpHandler,
                              public Engine::UI::PointerExitHandler {
public:
    LongPressEventTrigger() = default;
    LongPressEventTrigger(const LongPressEventTrigger& other)
        : Component(other), _durationThreshold(other._durationThreshold) {}

    Engine::Event<>& OnLongPress() { return _onLongPress; }
    bool IsLongPressed() const { return _longPressTriggered; }    // The current or last press reached the threshold

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    void OnPointerExit(Engine::UI::PointerEventData& e) override;

protected:
    void Update() override;

private:
    float _durationThreshold = 1.0f;
    Engine::Event<> _onLongPress;
    bool _isPointerDown = false;
    bool _longPressTriggered = false;
    double _timePressStarted = 0.0;
};

} // namespace Keldrin
