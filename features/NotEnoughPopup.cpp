/*
 * Shows a short notice with a sound. The public methods build a localized text and hand it to
 * Show, which sets the label, activates the object and plays one tween, built on the first call
 * and restarted afterwards. Construct must run before them, since the texts come from the
 * localization it stores.
 */
#include "features/NotEnoughPopup.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/ui/Text.h"

namespace Keldrin {

void NotEnoughPopup::Fields(Engine::UI::Binder<NotEnoughPopup>& b) { b.Field("text", &NotEnoughPopup::_text); }

void NotEnoughPopup::Construct(UIController& ui, SoundController& sound, Localization& localization) {
    _ui = &ui;
    _sound = &sound;
    _localization = &localization;
}

void NotEnoughPopup::ShowResources(int index, double count, double need) {
    const Localization& l = *_localization;
    const std::string icon = std::to_string(index);
    // One index picks both the resource icon and the icon of the floor to build, so the two sprite
    // sheets must keep the same order.
    Show(l["not_enough"] + " <sprite=\"resources_icons\" index=" + icon + "><color=#f55>" + Extensions::ToKMB(count) +
         "</color>/" + Extensions::ToKMB(need) + "\n" + l["try_to_build"] + " <size=50><sprite=\"floors_icons\" index=" + icon +
         "></size>");
}

void NotEnoughPopup::ShowCoins() { Show((*_localization)["not_enough_coins"]); }
void NotEnoughPopup::ShowQueue() { Show((*_localization)["queue_full"]); }
void NotEnoughPopup::ShowBoostActivated() { Show((*_localization)["boost_activated"]); }

void NotEnoughPopup::Show(std::string text) {
    _shown = std::move(text);
    if (_text) _text->SetText(_shown);
    Engine::GameObject& object = GetGameObject();
    object.SetActive(true);
    Engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale(glm::vec3(0.8f));
    if (!_tween) {
        // Built once and kept at its end, so each notice replays it from the start.
        Engine::Sequence sequence;
        // The scale goes from 0.8 to 1 in 0.3 s with an overshoot, holds for 1 s and shrinks to
        // 0.5 in 0.2 s, so a notice lasts 1.5 s.
        sequence.Append(Engine::TweenScale(transform, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack));
        sequence.AppendInterval(1.0f);
        sequence.Append(Engine::TweenScale(transform, 0.5f, 0.2f).SetEase(Engine::Ease::InCubic));
        sequence.AppendCallback([&object] { object.SetActive(false); });
        _tween = sequence.AsTween();
        // With auto-kill on, the finished tween would be gone and the next notice could not
        // restart it.
        _tween.SetAutoKill(false).SetTarget(this);
    } else {
        _tween.Restart();
    }
    if (_sound) _sound->PlayInactiveButton();
}

} // namespace Keldrin
