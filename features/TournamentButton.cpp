/*
 * Slides the button in from the right when its object is enabled and out again on Hide, which
 * deactivates the object once the slide ends. Awake records the laid-out position as the shown
 * one, and both slides depend on it. The countdown subscription and the spinning rays follow
 * OnEnable and OnDisable, so a hidden button does neither work.
 */
#include "features/TournamentButton.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TournamentFeature.h"

#include <utility>

namespace Keldrin {

void TournamentButton::Fields(Engine::UI::Binder<TournamentButton>& b) {
    b.Field("timer", &TournamentButton::_timer);
    b.Field("rays", &TournamentButton::_rays);
    b.Field("button", &TournamentButton::_button);
}

void TournamentButton::Construct(TournamentFeature& tournamentFeature) {
    _tournamentFeature = &tournamentFeature;
    _featureAlive = tournamentFeature.Lifetime();
}

void TournamentButton::Awake() {
    _rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    _showX = X();
    _hidedX = _showX + HiddenOffset;
    if (_rays) {
        // Half a turn every 3 s for ever, real time: the rays turn on while an ad holds the game's time.
        _spinTween = Engine::TweenRotate(_rays->GetTransform(), glm::vec3(0.0f, 0.0f, 180.0f), 3.0f)
                         .SetEase(Engine::Ease::Linear)
                         .SetLoops(-1, Engine::LoopType::Incremental)
                         .SetUnscaled()
                         .SetAutoKill(false)
                         .SetTarget(this);
        // Stays paused until OnEnable plays it; auto-kill is off so that the same tween can be
        // paused and resumed.
        _spinTween.Pause();
    }
}

float TournamentButton::X() const { return _rect ? _rect->AnchoredPosition().x : 0.0f; }

void TournamentButton::SetX(float x) {
    if (_rect) _rect->SetAnchoredPosition({x, _rect->AnchoredPosition().y});
}

void TournamentButton::Init(std::function<void()> action) {
    if (_button && action) _button->OnClick().Add(std::move(action));
}

void TournamentButton::Show() {
    GetGameObject().SetActive(true);
    if (_button) _button->SetInteractable(true);
}

void TournamentButton::Hide() {
    // Clicks are blocked before the slide starts, so the button cannot be pressed on its way out.
    if (_button) _button->SetInteractable(false);
    if (!GetGameObject().ActiveSelf()) return;
    _slide.Kill();
    _slide = Engine::TweenFloat([this] { return X(); }, [this](float x) { SetX(x); }, _hidedX, 0.3f)
                 .SetEase(Engine::Ease::InBack)
                 .SetUnscaled()
                 .SetTarget(this)
                 .OnComplete([this] { GetGameObject().SetActive(false); });
}

void TournamentButton::OnEnable() {
    if (_tournamentFeature) {
        // The text is set at once, as the event only brings later changes.
        if (_timer) _timer->SetText(_tournamentFeature->GetShortTimeString());
        _onShortTime = _tournamentFeature->OnShortTime.Add([this](std::string_view text) {
            if (_timer) _timer->SetText(text);
        });
    }
    // Ends a running slide first, or two tweens would write the same x and an unfinished Hide
    // could still deactivate the object.
    _slide.Kill();
    SetX(_hidedX);
    _slide = Engine::TweenFloat([this] { return X(); }, [this](float x) { SetX(x); }, _showX, 0.3f)
                 .SetEase(Engine::Ease::OutBack)
                 .SetUnscaled()
                 .SetTarget(this);
    _spinTween.Play();
}

void TournamentButton::OnDisable() {
    // The feature may be destroyed before the button, so its event is touched only while the
    // lifetime token has not expired.
    if (_tournamentFeature && !_featureAlive.expired() && _onShortTime.Valid()) {
        _tournamentFeature->OnShortTime.Remove(_onShortTime);
    }
    _onShortTime = {};
    _spinTween.Pause();
}

void TournamentButton::OnDestroy() {
    // Both tweens' callbacks or targets refer to this object, so they must not outlive it.
    _slide.Kill();
    _spinTween.Kill();
}

} // namespace Keldrin
