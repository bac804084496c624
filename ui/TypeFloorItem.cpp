/*
 * Draws one card of the build list for a floor type and reports clicks on its button. UpdateType
 * fills the whole card in one of three looks: closed, with texts blank and the button hidden;
 * partially open, gray with an unlock price; or open, with its build costs. It then hands the
 * button and price to UpdateCanBuild, which can also be called alone when resources change.
 * UpdateCanUnlock is the cheap refresh for partially open cards and redraws only on a change. The
 * texts are composed in one builder borrowed from the UI controller.
 */
#include "ui/TypeFloorItem.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

namespace Keldrin {

void TypeFloorItem::Fields(Engine::UI::Binder<TypeFloorItem>& b) {
    b.Field("build", &TypeFloorItem::_build);
    b.Field("buildText", &TypeFloorItem::_buildText);
    b.Field("info", &TypeFloorItem::_info);
    b.Field("profit", &TypeFloorItem::_profit);
    b.Field("costs", &TypeFloorItem::_costs);
    b.Field("level", &TypeFloorItem::_level);
    b.Field("icon", &TypeFloorItem::_icon);
    b.Field("background", &TypeFloorItem::_background);
    b.Field("buildImage", &TypeFloorItem::_buildImage);
    b.Field("buildSprite", &TypeFloorItem::_buildSprite);
    b.Field("unlockSprite", &TypeFloorItem::_unlockSprite);
}

// A clone keeps the bound parts (the layout rebinds them) but none of the listeners.
TypeFloorItem::TypeFloorItem(const TypeFloorItem& other)
    : Injectable(other), _build(other._build), _buildText(other._buildText), _info(other._info), _profit(other._profit),
      _costs(other._costs), _level(other._level), _icon(other._icon), _background(other._background),
      _buildImage(other._buildImage), _buildSprite(other._buildSprite), _unlockSprite(other._unlockSprite) {}

// The copy constructor leaves both out, so a clone needs its own call before UpdateType, which
// uses them unchecked.
void TypeFloorItem::Construct(UIController& ui, Localization& localization) {
    _ui = &ui;
    _localization = &localization;
}

void TypeFloorItem::Awake() {
    if (_build) {
        _build->OnClick().Add([this] {
            // Until UpdateType has set a type, clicks are ignored. The type is read at click time,
            // so a card reused for another type needs no new listener.
            if (_type) _onBuild.Raise(*_type, _icon);
        });
    }
}

void TypeFloorItem::SetLabel(const LabelPreset& preset) {
    // The preset holds the text color first and the outline color second; the outline keeps its
    // present offset.
    _buildText->SetColor(preset[0]);
    _buildText->SetOutline(true, _buildText->OutlineOffset(), preset[1]);
}

void TypeFloorItem::UpdateType(TypeFloor& type, const std::vector<ManagedDouble>& resources, std::string_view name,
    std::string_view description, std::shared_ptr<const Engine::UI::Sprite> icon, std::string_view textColor,
    const glm::vec4& backgroundColor, double multiplier, Engine::UI::UIMaterial grayscale, const LabelPreset& green,
    const LabelPreset& gray, bool isPartiallyOpen, const SpritePtr& buildBack, const SpritePtr& buildBackLocked) {
    // Only the address is kept, so the type must outlive the card or be replaced by another
    // UpdateType.
    _type = &type;
    // No look has the value -1, so the price cached for the former type cannot make
    // UpdateCanUnlock skip its redraw.
    _drawnUnlock = -1;
    const bool shown = type.IsOpen || isPartiallyOpen;
    _build->GetGameObject().SetActive(shown);
    if (!shown) {
        _info->SetText("");
        _level->SetText("");
        _profit->SetText("");
        _costs->SetText("");
        _icon->GetGameObject().SetActive(false);
        _background->SetSprite(buildBackLocked);
        _background->SetMaterial(Engine::UI::UIMaterial::None);
        _background->SetColor(glm::vec4(1.0f));
        return;
    }
    // The builder is shared, so each text is handed over with SetText before the next Clear
    // overwrites it.
    TextBuilder& sb = _ui->_stringBuilder;
    sb.Clear().Append("<size=60><color=").Append(textColor).Append(">").Append(name).Append("</size></color>\n").Append(description);
    _info->SetText(sb.View());
    sb.Clear().Append(_localization->LVL()).Append(_localization->Space()).AppendInt(type.Level());
    _level->SetText(sb.View());
    sb.Clear().Append("+");
    Extensions::AppendKMB(sb, type.Profit);
    sb.Append("<sprite=").AppendInt(type.Index).Append(">\t+");
    Extensions::AppendKMB(sb, type.MoneyPerFloor() * multiplier);
    sb.Append("<sprite=\"coin_icon\" index=0>");
    _profit->SetText(sb.View());
    _icon->GetGameObject().SetActive(true);
    // SetSprite takes a pointer to a non-const sprite, hence the cast; the icon is only displayed.
    _icon->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(icon));
    _background->SetSprite(buildBack);
    _background->SetMaterial(Engine::UI::UIMaterial::None);
    if (isPartiallyOpen) {
        _background->SetColor({0.8f, 0.8f, 0.8f, 1.0f});
        _buildText->SetText(_localization->Unlock());
        _icon->SetMaterial(grayscale);
    } else {
        _background->SetColor(backgroundColor);
        _buildText->SetText(_localization->Build());
        _icon->SetMaterial(Engine::UI::UIMaterial::None);
    }
    UpdateCanBuild(green, gray, grayscale, resources, isPartiallyOpen);
}

void TypeFloorItem::UpdateCanBuild(const LabelPreset& green, const LabelPreset& gray, Engine::UI::UIMaterial grayscale,
    const std::vector<ManagedDouble>& resources, bool isPartiallyOpen) {
    if (!_type) return;
    _buildImage->SetSprite(isPartiallyOpen ? _unlockSprite : _buildSprite);
    // The type's own flags decide the button's look: CanBuild for an open type, CanUpgrade for a
    // partially open one. The resources passed in only color the single costs further down.
    const bool affordable = (_type->IsOpen && _type->CanBuild) || (isPartiallyOpen && _type->CanUpgrade);
    SetLabel(affordable ? green : gray);
    _buildImage->SetMaterial(affordable ? Engine::UI::UIMaterial::None : grayscale);
    if (!_type->IsOpen && !isPartiallyOpen) {
        _costs->SetText("");
        return;
    }
    // Tested before the partially open case, so a type without costs reads as free in either look.
    if (_type->Costs.empty()) {
        _costs->SetText(_localization->Free());
        return;
    }
    if (isPartiallyOpen) {
        WriteUnlockPrice();
        // Records what was just drawn, so the next UpdateCanUnlock returns at once unless the flag
        // or the price has changed.
        _drawnUnlock = _type->CanUpgrade ? 1 : 0;
        _drawnUnlockPrice = _type->Price;
        return;
    }
    TextBuilder& sb = _ui->_stringBuilder;
    sb.Clear();
    for (const auto& [resource, amount] : _type->Costs) {
        // Costs are stored as negative amounts: -50 means 50 needed. With 30 in stock the number
        // turns red, with exactly 50 it is white. A resource index outside the list counts as a
        // stock of 0.
        const double need = -amount;
        const double have = resource >= 0 && static_cast<size_t>(resource) < resources.size() ? resources[static_cast<size_t>(resource)].Value : 0.0;
        sb.Append("<sprite=").AppendInt(resource).Append("><color=").Append(have < need ? "#f55" : "#fff").Append(">");
        Extensions::AppendKMB(sb, need);
        sb.Append("</color> ");
    }
    _costs->SetText(sb.View());
}

void TypeFloorItem::WriteUnlockPrice() {
    TextBuilder& sb = _ui->_stringBuilder;
    sb.Clear().Append("<sprite=\"coin_icon\" index=0><color=").Append(_type->CanUpgrade ? "#fff" : "#f55").Append(">");
    Extensions::AppendKMB(sb, _type->Price);
    _costs->SetText(sb.View());
}

// Suits frequent calls. If the card shows 500 as too expensive and CanUpgrade turns true, the look
// goes from 0 to 1 and it is redrawn once; further calls return early. It does not check IsOpen,
// so it belongs to partially open cards only.
void TypeFloorItem::UpdateCanUnlock(const LabelPreset& green, const LabelPreset& gray, Engine::UI::UIMaterial grayscale) {
    if (!_type) return;
    const int look = _type->CanUpgrade ? 1 : 0;
    if (look == _drawnUnlock && _type->Price == _drawnUnlockPrice) return;
    _drawnUnlock = look;
    _drawnUnlockPrice = _type->Price;
    // Counts actual redraws, not calls.
    ++_unlockRedraws;
    SetLabel(look ? green : gray);
    _buildImage->SetMaterial(look ? Engine::UI::UIMaterial::None : grayscale);
    WriteUnlockPrice();
}

} // namespace Keldrin
