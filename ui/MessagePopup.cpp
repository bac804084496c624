/*
 * Shows one message at a time and keeps the rest in a queue. Show fills the popup or queues the
 * entry, and Close, from the button or a tap on the background, moves on to the next or hides the
 * popup.
 */
#include "ui/MessagePopup.h"

#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldrin {

void MessagePopup::Fields(Engine::UI::Binder<MessagePopup>& b) {
    b.Field("panel", &MessagePopup::_panel);
    b.Field("title", &MessagePopup::_titleText);
    b.Field("message", &MessagePopup::_messageText);
    b.Field("okText", &MessagePopup::_okText);
    b.Field("okButton", &MessagePopup::_okButton);
}

void MessagePopup::Construct(Localization& localization, SoundController& sound) {
    _localization = &localization;
    _sound = &sound;
}

void MessagePopup::Show(std::string title, std::string message, std::function<void()> closed) {
    Entry entry{std::move(title), std::move(message), std::move(closed)};
    // Show A, B, C in a row puts A on screen; closing it brings B, then C.
    if (_isShown) {
        _queue.push_back(std::move(entry));
        return;
    }
    // Added once, however often the popup is shown, so one click closes one message.
    if (!_isListening && _okButton) {
        _okButton->OnClick().Add([this] { Close(); });
        _isListening = true;
    }
    _isShown = true;
    if (IsAttached()) GetGameObject().SetActive(true);
    Fill(std::move(entry));
}

void MessagePopup::Close() {
    if (!_isShown) {
        return;
    }
    if (_sound) _sound->PlaySettings();
    // Moved out because Fill overwrites _closed. It runs last, so a callback may call Show: the
    // popup is then either free or already showing the next message, and the new one queues.
    auto closed = std::move(_closed);
    _closed = nullptr;
    if (_queue.empty()) {
        _popIn.Kill();
        _isShown = false;
        if (IsAttached()) GetGameObject().SetActive(false);
    } else {
        // The next message takes the place of this one before its callback runs.
        Entry next = std::move(_queue.front());
        _queue.pop_front();
        Fill(std::move(next));
    }
    if (closed) {
        closed();
    }
}

void MessagePopup::Fill(Entry entry) {
    _title = std::move(entry.title);
    _message = std::move(entry.message);
    _closed = std::move(entry.closed);
    if (_titleText) {
        // An empty title hides its object.
        _titleText->GetGameObject().SetActive(!_title.empty());
        _titleText->SetText(_title);
    }
    if (_messageText) _messageText->SetText(_message);
    if (_okText && _localization) _okText->SetText((*_localization)["ok"]);
    if (_panel) {
        // Stops a pop-in still running from the previous message, so two tweens don't drive one
        // scale.
        _popIn.Kill();
        Engine::Transform& t = _panel->GetTransform();
        t.SetLocalScale(glm::vec3(0.0f));
        // Real time: the pop-in plays while an ad holds the game's time at 0.
        _popIn = Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetUnscaled().SetTarget(&t);
    }
}

void MessagePopup::OnPointerClick(Engine::UI::PointerEventData& e) {
    // Only a tap on the dim background itself, not on the panel or its button.
    if (IsAttached() && e.pointerEnter == &GetGameObject()) Close();
}

} // namespace Keldrin
