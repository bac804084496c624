/*
 * Asks before quitting. Start writes the labels and connects the buttons, Show stores the callback
 * and activates the object, and the no button ends in Close. The yes button only requests the quit
 * from the current frame loop, so the callback is not run there.
 */
#include "ui/QuitConfirmPopup.h"

#include "core/Localization.h"
#include "engine/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldrin {

void QuitConfirmPopup::Fields(Engine::UI::Binder<QuitConfirmPopup>& b) {
    b.Field("text", &QuitConfirmPopup::_text);
    b.Field("yesButton", &QuitConfirmPopup::_yesButton);
    b.Field("noButton", &QuitConfirmPopup::_noButton);
    b.Field("yesText", &QuitConfirmPopup::_yesText);
    b.Field("noText", &QuitConfirmPopup::_noText);
}

void QuitConfirmPopup::Construct(Localization& localization) { _localization = &localization; }

void QuitConfirmPopup::Start() {
    if (_localization) {
        if (_text) _text->SetText((*_localization)["quit_game_confirm"]);
        if (_yesText) _yesText->SetText((*_localization)["yes"]);
        if (_noText) _noText->SetText((*_localization)["no"]);
    }
    if (_yesButton) {
        _yesButton->OnClick().Add([] {
            if (Engine::FrameLoop* loop = Engine::FrameLoop::Current()) loop->RequestQuit();
        });
    }
    if (_noButton) _noButton->OnClick().Add([this] { Close(); });
}

void QuitConfirmPopup::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    GetGameObject().SetActive(true);
}

void QuitConfirmPopup::Close() {
    GetGameObject().SetActive(false);
    if (_onClose) {
        // Called through a copy, because the callback may call Show again and replace _onClose
        // while it is still running.
        auto onClose = _onClose;
        onClose();
    }
}

} // namespace Keldrin
