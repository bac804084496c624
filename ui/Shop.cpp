/*
 * Runs the shop window: button clicks are passed to ShopSystem, and the amounts it calculates are
 * written on the packs. Construct stores the services and wires the buttons once. Open activates
 * the window, and OnEnable then borrows the top bar from UIController and refreshes the amounts.
 * Close and OnDisable both hand the bar back through ReturnTopBar, which does its work only once
 * per borrowing.
 */
#include "ui/Shop.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/ShopSystem.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "ui/ShopItem.h"
#include "ui/UIController.h"

#include <string>

namespace Keldrin {

void Shop::Fields(Engine::UI::Binder<Shop>& b) {
    b.Field("background", &Shop::_background);
    b.Field("closeButton", &Shop::_closeButton);
    b.Field("freeGems", &Shop::_freeGems);
    b.Field("buyInstantCoins", &Shop::_buyInstantCoins);
    b.Field("buyInstantFloors", &Shop::_buyInstantFloors);
    b.Field("buyBooster", &Shop::_buyBooster);
    b.Field("getText", &Shop::_getText);
    b.Field("freeTitle", &Shop::_freeTitle);
    b.Field("gemsTitle", &Shop::_gemsTitle);
    b.Field("instantCoinsTitle", &Shop::_instantCoinsTitle);
    b.Field("instantFloorsTitle", &Shop::_instantFloorsTitle);
    b.Field("boostersTitle", &Shop::_boostersTitle);
    // Optional because OnEnable can do without it: the bar then goes directly under the window's
    // own transform.
    b.Optional("topBarSlot", &Shop::_topBarSlot);
}

// The layout fields must be bound before this runs. Wire reads the button pointers at once and
// marks itself done even where they are null, so a later call would attach nothing.
void Shop::Construct(ShopSystem& shop, UIController& ui, SoundController& sound, Localization& localization) {
    _shop = &shop;
    _ui = &ui;
    _sound = &sound;
    _localization = &localization;
    Wire();
}

// The guard matters because handlers are added, not replaced: wiring twice would make one click
// buy twice.
void Shop::Wire() {
    if (_wired) return;
    _wired = true;
    for (int32_t i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        if (ShopItem* item = _buyInstantCoins[k]; item && item->GetButton()) {
            Engine::UI::Button* button = item->GetButton();
            // Press comes first, so LastClickedItem already holds this button's position while the
            // purchase runs. The index is captured by value, which gives each handler its own pack
            // number, 0 to 2.
            button->OnClick().Add([this, button, i] { Press(button); _shop->BuyInstantCoins(i); });
        }
        if (ShopItem* item = _buyInstantFloors[k]; item && item->GetButton()) {
            Engine::UI::Button* button = item->GetButton();
            button->OnClick().Add([this, button, i] { Press(button); _shop->BuyInstantFloors(i); });
        }
        if (ShopItem* item = _buyBooster[k]; item && item->GetButton()) {
            Engine::UI::Button* button = item->GetButton();
            button->OnClick().Add([this, button, i] { Press(button); _shop->BuyBooster(i); });
        }
    }
    if (_freeGems) {
        _freeGems->OnClick().Add([this] { Press(_freeGems); _shop->PlayFreeGems(); });
    }
    if (_closeButton) _closeButton->OnClick().Add([this] { Close(); });
}

// Stores the world position and not the button, so the value stays valid whatever happens to the
// button afterwards.
void Shop::Press(Engine::UI::Button* button) { _lastClickedItem = button->GetGameObject().GetTransform().Position(); }

void Shop::Start() { Localize(); }

void Shop::Localize() {
    if (!_localization) return;
    const Localization& l = *_localization;
    if (_getText) _getText->SetText("<sprite=3> " + l["get"]);
    if (_freeTitle) _freeTitle->SetText(l["free"]);
    if (_gemsTitle) _gemsTitle->SetText(l["gems"]);
    if (_instantCoinsTitle) _instantCoinsTitle->SetText(l["instant_coins"]);
    if (_instantFloorsTitle) _instantFloorsTitle->SetText(l["instant_floors"]);
    if (_boostersTitle) _boostersTitle->SetText(l["boosters"]);
    // The unit is the same for every booster, so it is looked up and lowercased once, before the
    // loop.
    const std::string minutes = Utf8::ToLower(l["min"]);
    for (size_t i = 0; i < _buyBooster.size(); ++i) {
        if (_buyBooster[i]) {
            _buyBooster[i]->SetTopText(std::to_string(ShopSystem::BoosterMinutes[i]) + std::string(l.Space()) + minutes);
        }
    }
}

void Shop::Open(ScrollToPlace place) {
    GetGameObject().SetActive(true);
    if (_sound) _sound->PlayOpenMenu();
    Analytics::SendOpenedShop(place);
}

bool Shop::IsOpen() const { return GetGameObject().ActiveSelf(); }

void Shop::OnEnable() {
    // Enabled before Construct: there is no bar to borrow, and Refresh would dereference a null
    // shop.
    if (!_ui || !_shop) return;
    // Borrows only when nothing is held. Taking the bar a second time would record the shop's slot
    // as its original parent, and the way back to the HUD would be lost.
    if (Engine::Transform* top = _ui->GetTopContainer(); top && !_topContainer) {
        _topContainer = top;
        _originalTopContainerParent = top->Parent();
        _originalTopContainerSiblingIndex = top->SiblingIndex();
        // The slot spans the screen as the bar's own parent does: keeping its anchors keeps its pose
        // (a world-space reparent would turn the stretched bar's anchors into offsets).
        top->SetParent(_topBarSlot ? _topBarSlot : &GetGameObject().GetTransform(), false);
    }
    if (_background) _background->SetActive(true);
    Refresh();
}

// Runs from OnEnable, so the amounts are those of the moment the window was enabled. Both lists
// must hold at least three entries, as they are indexed without a check.
void Shop::Refresh() {
    const auto& coins = _shop->CalculateInstantCoins();
    const auto& floors = _shop->CalculateInstantFloorsCoins();
    for (size_t i = 0; i < 3; ++i) {
        if (ShopItem* item = _buyInstantCoins[i]) {
            item->SetTopText("<sprite=0>" + Extensions::ToKMB(coins[i]));
            // Nothing to pay out: the pack cannot be bought.
            if (item->GetButton()) item->GetButton()->SetInteractable(coins[i] > 0.0);
        }
        if (ShopItem* item = _buyInstantFloors[i]) item->SetTopText("<sprite=0>" + Extensions::ToKMB(floors[i]));
    }
}

void Shop::Close() {
    // The bar leaves before the window is deactivated, so it is not hidden along with it. The
    // OnDisable that follows finds nothing left to return.
    ReturnTopBar();
    GetGameObject().SetActive(false);
    if (_sound) _sound->PlayCloseMenu();
    Ads::Cancel();
}

void Shop::ReturnTopBar() {
    if (!_topContainer) return;
    Engine::Transform* top = _topContainer;
    // Cleared before the move, so any further call returns at the guard above.
    _topContainer = nullptr;
    top->SetParent(_originalTopContainerParent, false);
    // The index counts among the children of the original parent, so it can be set only after the
    // reparenting. A bar taken from index 2 goes back to index 2 and keeps its drawing order.
    if (_originalTopContainerSiblingIndex >= 0) top->SetSiblingIndex(_originalTopContainerSiblingIndex);
}

void Shop::OnDisable() {
    // Hidden by anything but Close: the HUD keeps its balances all the same.
    ReturnTopBar();
    if (_background) _background->SetActive(false);
    // Forgotten with the window, so a later reader does not start from a button pressed in an
    // earlier visit.
    _lastClickedItem.reset();
}

} // namespace Keldrin
