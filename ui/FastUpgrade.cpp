/*
 * Shows one floor type's upgrade on a card and forwards clicks to the floor-type system.
 * UpdateItem and RefreshVisuals only mark the card as stale; LateUpdate then takes a snapshot of
 * the displayed values and draws if it differs from the last one shown. Start must have borrowed
 * the UI controller's text builder before anything is drawn. A click does not use the drawn type
 * but asks for the cheapest one again.
 */
#include "ui/FastUpgrade.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "core/Scaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tower/FloorTypesSystem.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"
#include "tower/UpgradeSource.h"
#include "ui/ClickAndHold.h"
#include "ui/UIController.h"

namespace Keldrin {

void FastUpgrade::Fields(Engine::UI::Binder<FastUpgrade>& b) {
    b.Field("button", &FastUpgrade::_fastUpgrade);
    b.Field("title", &FastUpgrade::_fastUpgradeTitle);
    b.Field("profits", &FastUpgrade::_fastUpgradeProfits);
    b.Field("money", &FastUpgrade::_fastUpgradeMoney);
    b.Field("icon", &FastUpgrade::_fastUpgradeIcon);
    b.Field("level", &FastUpgrade::_fastUpgradeLevel);
    b.Field("buttonSprites", &FastUpgrade::_upgradeButtonSprites);
    b.Field("profitsIcon", &FastUpgrade::_profitsIcon);
    b.Field("moneyIcon", &FastUpgrade::_moneyIcon);
    b.Field("colors", &FastUpgrade::_colors);
    b.Field("textOnButton", &FastUpgrade::_textOnButton);
}

void FastUpgrade::Construct(Engine::Lazy<FloorTypesSystem> floorTypes, UIController& ui, ResourcesController& resources,
    Localization& localization) {
    _floorTypes = std::move(floorTypes);
    _ui = &ui;
    _resources = &resources;
    _localization = &localization;
    _linked = true;
}

void FastUpgrade::Awake() {
    if (!_fastUpgrade) return;   // A bare card (no layout) draws nothing
    Engine::UI::Text* texts[4] = {_fastUpgradeTitle, _fastUpgradeProfits, _fastUpgradeMoney, _fastUpgradeLevel};
    for (size_t i = 0; i < 4; ++i) {
        Scaler* scaler = texts[i]->GetGameObject().GetComponent<Scaler>();
        // Texts without a Scaler get one here, so Clicked can pulse all four.
        _upgradeScalers[i] = scaler ? scaler : &texts[i]->GetGameObject().AddComponent<Scaler>();
    }
    _hold = _fastUpgrade->GetGameObject().GetComponent<ClickAndHold>();
    _buttonImage = _fastUpgrade->GetGameObject().GetComponent<Engine::UI::Image>();
}

void FastUpgrade::Start() {
    if (!_fastUpgrade || !_ui) return;
    // The builder belongs to the UI controller and is shared. Until it is set, LateUpdate keeps
    // the stale mark and draws nothing.
    _sb = &_ui->_stringBuilder;
    if (_hold) _hold->OnHold().Add([this] { Clicked(); });
    // The language is looked at once, here: Ukrainian gets a button 225 wide at x -130, with
    // height and y unchanged.
    if (_localization && _localization->Language() == Localization::Lang::Ukrainian && _buttonImage) {
        auto& rect = _buttonImage->GetRectTransform();
        rect.SetSizeDelta({225.0f, rect.SizeDelta().y});
        rect.SetAnchoredPosition({-130.0f, rect.AnchoredPosition().y});
    }
}

Engine::GameObject& FastUpgrade::Button() const { return _fastUpgrade->GetGameObject(); }

// Keeps the address of the type, which must stay valid until LateUpdate has read it. Several calls
// in one frame cost at most one redraw, with the last arguments.
void FastUpgrade::UpdateItem(TypeFloor& min, double pointsMultiplier, bool isAd) {
    _min = &min;
    _pointsMultiplier = pointsMultiplier;
    _isAd = isAd;
    _ugradeInvalidate = true;
}

// Dropping the shown mark forces a redraw even when the snapshot is equal, which is needed for
// changes the snapshot does not hold, such as localized texts.
void FastUpgrade::RefreshVisuals() {
    _isShown = false;
    _ugradeInvalidate = true;
}

FastUpgrade::CardState FastUpgrade::StateOf(const TypeFloor& min, double pointsMultiplier, bool isAd) {
    double nextProfit = 0.0, nextPerBlock = 0.0;
    int32_t nextHold = 0;
    min.GetNextProfitAndHoldSpeed(nextProfit, nextHold, nextPerBlock);
    // Points per block at the present level. With 2 money per block, hold speed 3 and multiplier 2
    // this is 12.
    const double current = min.MoneyPerBlock * min.GetHoldSpeed() * pointsMultiplier;
    CardState s;
    s.Index = min.Index;
    s.Level = min.Level();
    // An open type shows the gain over its present profit, so 10 going to 15 gives 5; a closed one
    // shows the full 15, as it earns nothing to compare with yet.
    s.Profit = min.IsOpen ? nextProfit - min.Profit : nextProfit;
    // Continuing that example, a next level of 3 per block at hold speed 3 gives 18 - 12 = 6 for
    // an open type, while a closed one shows 12.
    s.PointsPerBlock = min.IsOpen ? pointsMultiplier * nextPerBlock * nextHold - current : current;
    s.Price = min.Price;
    s.Interactable = min.CanUpgrade;
    s.IsAd = isAd;
    s.IsEvolve = min.IsEvolve();
    s.Unlock = !min.IsOpen;
    return s;
}

void FastUpgrade::LateUpdate() {
    if (!_ugradeInvalidate || !_min || !_sb) return;
    _ugradeInvalidate = false;
    const CardState state = StateOf(*_min, _pointsMultiplier, _isAd);
    // The snapshot holds plain values, so an update that changes nothing visible ends here without
    // touching the texts.
    if (_isShown && _shown.SameAs(state)) return;
    _shown = state;
    _isShown = true;
    Draw(state);
}

void FastUpgrade::Draw(const CardState& s) {
    ++_draws;
    TextBuilder& sb = *_sb;
    // Needs at least four colours, entry 3 for an evolve and 2 otherwise; a shorter list falls
    // back to white.
    const glm::vec4 increase = _colors.size() > 3 ? _colors[s.IsEvolve ? 3 : 2] : glm::vec4(1.0f);
    _fastUpgradeTitle->SetText(_localization->GetTypeName(s.Index, false));
    // Without a positive gain the profit text and its icon are hidden together, and they are
    // switched on again once there is one.
    if (s.Profit > 0.0) {
        _fastUpgradeProfits->GetGameObject().SetActive(true);
        _profitsIcon->GetGameObject().SetActive(true);
        sb.Clear().Append("+");
        Extensions::AppendKMB(sb, s.Profit);
        _fastUpgradeProfits->SetText(sb.View());
        _fastUpgradeProfits->SetColor(increase);
        const auto& icons = _resources->FloorsIcons();
        if (s.Index >= 0 && static_cast<size_t>(s.Index) < icons.size()) {
            _profitsIcon->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(icons[static_cast<size_t>(s.Index)].Resource));
        }
    } else {
        _fastUpgradeProfits->GetGameObject().SetActive(false);
        _profitsIcon->GetGameObject().SetActive(false);
    }
    // The same builder serves each text in turn, so every text has to be set before the next
    // Clear.
    sb.Clear().Append("+");
    Extensions::AppendKMB(sb, s.PointsPerBlock);
    _fastUpgradeMoney->SetText(sb.View());
    _fastUpgradeMoney->SetColor(increase);

    // The button looks active if the upgrade can be bought or an ad is on offer.
    const bool lit = s.Interactable || s.IsAd;
    sb.Clear().Append("<color=").Append(lit ? "#fff" : "#808080").Append(">");
    sb.Append(s.Unlock ? _localization->Unlock() : s.IsEvolve ? _localization->Evolve() : _localization->Upgrade()).Append("</color>\n");
    // The ad replaces the price only when the upgrade cannot be bought: an affordable type with an
    // ad on offer still shows its price in white.
    const bool video = !s.Interactable && s.IsAd;
    if (video) {
        sb.Append("<size=50><sprite=3>");
    } else {
        sb.Append("<sprite=0><color=").Append(s.Interactable ? "#fff" : "#f55").Append(">");
        Extensions::AppendKMB(sb, s.Price);
        sb.Append("</color>");
    }
    // While the ad is offered, holding the button ends without a click, so only a short tap gets
    // through.
    if (_hold) _hold->SetShouldStop(video);
    _textOnButton->SetText(sb.View());

    sb.Clear().Append(_localization->LVL()).Append(_localization->Space()).AppendInt(s.Level);
    _fastUpgradeLevel->SetText(sb.View());
    _fastUpgradeIcon->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(_ui->GetFloorPreview(s.Index)));
    if (_buttonImage && _upgradeButtonSprites.size() >= 4) {
        // Entry 3 is the unlit look; lit buttons use 1 for an evolve, 2 for an unlock and 0 for a
        // plain upgrade. An affordable closed type that is not evolving gets 2.
        const size_t sprite = !lit ? 3 : s.IsEvolve ? 1 : s.Unlock ? 2 : 0;
        _buttonImage->SetSprite(_upgradeButtonSprites[sprite]);
    }
}

void FastUpgrade::Clicked() {
    if (_linked && _floorTypes.IsSet()) {
        // Asking again here means a held button moves on to another type once the previous one is
        // no longer the cheapest. A null result skips the upgrade.
        if (TypeFloor* cheapest = _floorTypes->Cheapest()) _floorTypes->ClickUpgrade(*cheapest, UpgradeSource::Fast);
    }
    // The texts pulse on every click, whether or not an upgrade was requested.
    for (Scaler* scaler : _upgradeScalers) {
        if (scaler) scaler->Add();
    }
}

} // namespace Keldrin
