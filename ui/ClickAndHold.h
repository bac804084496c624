#pragma once
// A button that repeats while held: a press clicks after 0.5 s, then every 0.1 s, and once more on
// release, so a short tap clicks once. ShouldStop (a video is offered instead of a price) ends a
// long hold without a click. Each click pops the button; an inactive one plays the inactive sound.

#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {
class Button;
}

namespace Keldrin {


class ClickAndHold : public Engine::Injectable<ClickAndHold>,
                     public Engine::UI::PointerDownHandler,
                     public Engine::UI::PointerUpHandler {
public:
    static constexpr float FirstDelay = 0.5f;
    static constexpr float RepeatDelay = 0.1f;

    ClickAndHold() = default;
    ClickAndHold(const ClickAndHold& other) : Injectable(other) {}

    void Construct(SoundController& sound) { _sound = &sound; }

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

    bool ShouldStop() const { return _shouldStop; }
    void SetShouldStop(bool stop) { _shouldStop = stop; }
    bool Interactable() const;
    void SetInteractable(bool on);
    Engine::Event<>& OnHold() { return _onHold; }
    bool IsHolding() const { return _isHold; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Click();

    SoundController* _sound = nullptr;
    float _time = 0.0f;
    bool _isHold = false;
    Engine::UI::Button* _button = nullptr;
    Engine::Tween _tween;
    bool _shouldStop = false;
    Engine::Event<> _onHold;
};

} // namespace Keldrin
