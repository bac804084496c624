/*
 * Shows a countdown in whole seconds that pops in on Show and shrinks away on Hide. Update runs
 * the clock down and rewrites the text only when the whole second changes.
 */
#include "ui/TimeToAd.h"

#include "core/CompositeFormat.h"
#include "core/Localization.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Keldrin {

void TimeToAd::Fields(Engine::UI::Binder<TimeToAd>& b) { b.Field("text", &TimeToAd::_text); }

void TimeToAd::Construct(Localization& localization) { _localization = &localization; }

void TimeToAd::Show(float time) {
    if (_showing) return;
    _showing = true;
    if (!_formatLoaded && _localization) {
        _format = (*_localization)["ad_in"];
        _formatLoaded = true;
    }
    _shownSeconds = -1;
    // Update cuts the fraction off, so the extra 0.9 keeps the first number up for nearly a
    // second: 3 starts at 3.9 and reads 3 until the clock drops below 3.0.
    _time = time + 0.9f;
    // A shrink still running from Hide would deactivate the object when it completes.
    _showTween.Kill();
    GetGameObject().SetActive(true);
    Engine::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    _showTween = Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetTarget(&t);
}

void TimeToAd::Hide() {
    if (!_showing) return;
    _showing = false;
    _showTween.Kill();
    Engine::Transform& t = GetTransform();
    // Deactivation waits for the shrink to finish, or the animation would not be seen.
    _showTween = Engine::TweenScale(t, 0.0f, 0.3f)
                     .SetEase(Engine::Ease::InBack)
                     .SetTarget(&t)
                     .OnComplete([this] { GetGameObject().SetActive(false); });
}

void TimeToAd::Update() {
    if (_time <= 0.0f) return;
    _time = std::max(_time - Engine::Time::DeltaTime(), 0.0f);
    int s = static_cast<int>(_time);
    if (s == _shownSeconds) return;
    // Show resets this to -1, which no count can equal, so the first Update writes the text.
    _shownSeconds = s;
    if (!_text) return;
    _line.clear();
    std::string number = std::to_string(s);
    try {
        CompositeFormat::AppendTo(_line, _format.empty() ? std::string_view("{0}") : std::string_view(_format), {number});
    } catch (const std::exception&) {
        _line = number;   // A table whose "ad_in" has no usable placeholder still shows the count
    }
    _text->SetText(_line);
}

} // namespace Keldrin
