/*
 * Turns a button click into a call on the UI controller, chosen by the menu name from the layout.
 */
#include "ui/MenuButton.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/UIController.h"

namespace Keldrin {

void MenuButton::Fields(Engine::UI::Binder<MenuButton>& b) {
    b.Field("button", &MenuButton::_button);
    b.Field("menu", &MenuButton::_menu);
}

void MenuButton::Construct(UIController& ui) {
    // _ui is null only until the first call, so constructing again swaps the controller without
    // adding a second click handler.
    if (!_ui && _button) _button->OnClick().Add([this] { Click(); });
    _ui = &ui;
}

void MenuButton::Click() {
    if (!_ui) return;
    if (_menu == "gems") {
        _ui->OpenShop(Shop::ScrollToPlace::Gems);
    } else if (_menu == "coins") {
        _ui->OpenShop(Shop::ScrollToPlace::Coins);
    } else if (_menu == "shop") {
        _ui->OpenShop(Shop::ScrollToPlace::Main);
    } else if (_menu == "settings") {
        _ui->OpenSettings();
    } else {
        Engine::Log::Warning("[MenuButton] No menu named " + _menu);
    }
}

} // namespace Keldrin
