// The controller's direct menus and queued settings: the gem shop, its notices and the settings popup.
#include "ui/UIController.h"

#include "core/SoundController.h"
#include "engine/ui/Button.h"
#include "features/NotEnoughPopup.h"
#include "ui/SettingsPopup.h"
#include "ui/Shop.h"

#include <stdexcept>

namespace Keldrin {

// Resolved afresh on each call and not cached, unlike the sound and icon lookups. Null means no
// resolver or nothing resolved, so each caller checks it.
Shop* UIController::ShopWindow() const { return _resolver ? _resolver->TryResolve<Shop>() : nullptr; }
NotEnoughPopup* UIController::Notice() const { return _resolver ? _resolver->TryResolve<NotEnoughPopup>() : nullptr; }
SettingsPopup* UIController::Settings() const { return _resolver ? _resolver->TryResolve<SettingsPopup>() : nullptr; }

// Opens the shop directly, without going through ShowOverDarkerOverUI as the settings do.
void UIController::OpenShop(Shop::ScrollToPlace place) {
    Shop* shop = ShopWindow();
    if (!shop) return;
    shop->Open(place);
    _lastHide = shop->CloseButton();
}

void UIController::CloseShop() {
    Shop* shop = ShopWindow();
    if (!shop) return;
    // Forget the button only if it is still the shop's. If another menu has since put its own
    // button in _lastHide, that one must stay.
    if (_lastHide && _lastHide == shop->CloseButton()) _lastHide = nullptr;
    shop->Close();
}

bool UIController::IsShopOpen() const {
    Shop* shop = ShopWindow();
    return shop && shop->IsOpen();
}

// Before any item has been clicked, or with no shop, the position of the controller's own object
// stands in, so the caller gets a point either way.
glm::vec2 UIController::GetLastShopClickedItemPosition() const {
    if (Shop* shop = ShopWindow(); shop && shop->LastClickedItem()) {
        return {shop->LastClickedItem()->x, shop->LastClickedItem()->y};
    }
    const glm::vec3 canvas = GetGameObject().GetTransform().Position();
    return {canvas.x, canvas.y};
}

// The count goes up before the popup is looked up, so it includes notices that had no popup to
// appear in. The same holds for the two notices below, which also call Record.
void UIController::ShowBoostActivated() {
    ++_notices;
    if (NotEnoughPopup* notice = Notice()) notice->ShowBoostActivated();
}

void UIController::ShowFullFloorsQueue() {
    ++_notices;
    ++_fullQueueNotices;
    Record(HudCall::ShowFullFloorsQueue);
    if (NotEnoughPopup* notice = Notice()) notice->ShowQueue();
}

void UIController::ShowNotEnoughCoins() {
    ++_notices;
    ++_notEnoughCoins;
    Record(HudCall::ShowNotEnoughCoins);
    if (NotEnoughPopup* notice = Notice()) notice->ShowCoins();
}

void UIController::OpenSettings() {
    // The popup is looked up inside the opener, when ShowOverDarkerOverUI runs it, not when
    // OpenSettings is called. The opener must return the close button, and throws if there is no
    // popup to take it from.
    ShowOverDarkerOverUI([this]() -> Engine::UI::Button* {
        SettingsPopup* settings = Settings();
        if (!settings) throw std::runtime_error("no settings popup in the scene");
        settings->GetGameObject().SetActive(true);
        return settings->CloseButton();
    });
}

void UIController::CloseSettings() {
    if (SettingsPopup* settings = Settings()) settings->GetGameObject().SetActive(false);
    if (_resolver) {
        if (auto* sound = _resolver->TryResolve<SoundController>()) sound->PlayCloseMenu();
    }
    // Runs even when no popup or sound was found, so the darkened layer is still told to hide.
    HideDarkerOverUI();
}

} // namespace Keldrin
