#include "ui/FloorLoopHud.h"

#include "core/Extensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "ui/CounterText.h"
#include "ui/UIController.h"

namespace Keldrin {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

GameObject& MakeRect(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    o.SetLayer(Engine::Layers::UI);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return o;
}

Engine::UI::Text& MakeLabel(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, float fontSize) {
    auto& text = MakeRect(name, parent, anchor, pos, size).AddComponent<Engine::UI::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
    return text;
}

std::shared_ptr<Engine::UI::Sprite> Mutable(const std::shared_ptr<const Engine::UI::Sprite>& sprite) {
    return std::const_pointer_cast<Engine::UI::Sprite>(sprite);
}

} // namespace

void FastNewFloor::Bind(Engine::Lazy<BuildQueueSystem> queue, Engine::UI::Image* icon, Engine::UI::Button* button) {
    const bool first = _button == nullptr;
    _buildQueue = std::move(queue);
    _icon = icon;
    _button = button;
    if (first) {
        _button->OnClick().Add([this] { Click(AddToQueueSource::Fast); });
    }
}

void FastNewFloor::UpdateItem(TypeFloor* type, std::shared_ptr<const Engine::UI::Sprite> enabled,
    std::shared_ptr<const Engine::UI::Sprite> disabled) {
    _type = type;
    _enabledSprite = std::move(enabled);
    _disabledSprite = std::move(disabled);
    _showsEnabled = !_showsEnabled;   // forces the sprite below
    UpdateCanBuy();
}

void FastNewFloor::UpdateCanBuy() {
    if (!_type || !_icon) {
        return;
    }
    bool affordable = _type->IsOpen ? _type->CanBuild : _type->CanUpgrade;
    if (affordable == _showsEnabled) {
        return;
    }
    _showsEnabled = affordable;
    // The odd floor has no grey icon.
    const auto& sprite = affordable || !_disabledSprite ? _enabledSprite : _disabledSprite;
    _icon->SetSprite(Mutable(sprite));
}

void FastNewFloor::Click(AddToQueueSource source) {
    if (_type && _linked) {   // unlinked until the HUD controller is injected
        _buildQueue->Click(*_type, _icon, source);
    }
}

void FloorLoopHud::Link(UIController& ui, Engine::Lazy<BuildQueueSystem> queue, Engine::Lazy<FloorTypesSystem> types,
    Engine::Lazy<BonusesSystem> bonuses) {
    if (_ui) {
        return;
    }
    _ui = &ui;
    if (!ui.PointsCounter()) ui.SetCounters(&_points->GetGameObject().AddComponent<CounterText>(), nullptr);
    if (_topBar && !ui.GetTopContainer()) ui.SetTopContainer(_topBar);
    _queue = std::move(queue);
    _types = std::move(types);
    _bonuses = std::move(bonuses);
    // The icons come from the scene's resources.
    _resourcesController = GetGameObject().GetScene().FindComponent<ResourcesController>(true);
    for (int32_t i = 0; i < Slots; ++i) {
        FastNewFloor& slot = *_slots[static_cast<size_t>(i)];
        slot.Bind(_queue, slot.Icon(), slot.GetButton());
        slot.Link();
        _ui->SetFastFloorIcon(i, slot.Icon());
    }
    _fastUpgrade->OnClick().Add([this] { _types->FastUpgradeClicked(); });
}

void FloorLoopHud::Awake() { BuildTree(); }

glm::vec2 FloorLoopHud::SlotPosition(int32_t index, float panelWidth) {
    const float a = panelWidth - 80.0f - SlotSize;
    return {a / 4.0f * static_cast<float>(index) - a / 2.0f, 100.0f};
}

void FloorLoopHud::BuildTree() {
    GameObject& root = GetGameObject();
    root.SetLayer(Engine::Layers::UI);
    if (!Engine::UI::EventSystem::Current()) {
        GameObject::Create("EventSystem", &root).AddComponent<Engine::UI::EventSystem>();
    }
    GameObject& canvasObject = GameObject::Create("HudCanvas", &root);
    canvasObject.SetLayer(Engine::Layers::UI);
    _canvas = &canvasObject.AddComponent<Engine::UI::Canvas>();
    _canvas->SetSortingOrder(10);
    canvasObject.AddComponent<RectTransform>().Stretch();

    // The bottom panel spans the canvas; the slots stand in it by the row's layout rule.
    const float width = Engine::UI::Canvas::ReferenceWidth;
    GameObject& panel = GameObject::Create("BottomPanel", &canvasObject);
    panel.SetLayer(Engine::Layers::UI);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    panelRect.SetPivot({0.5f, 0.0f});
    panelRect.SetAnchoredPosition({0.0f, 0.0f});
    panelRect.SetSizeDelta({0.0f, PanelHeight});
    _panel = &panel;
    for (int32_t i = 0; i < Slots; ++i) {
        GameObject& slot = MakeRect("FastNewFloor", panel, {0.5f, 0.0f}, SlotPosition(i, width), {SlotSize, SlotSize});
        slot.SetTag(FastNewFloor::Tag);
        auto& image = slot.AddComponent<Engine::UI::Image>();
        auto& button = slot.AddComponent<Engine::UI::Button>();
        auto& item = slot.AddComponent<FastNewFloor>();
        item.Bind(Engine::Lazy<BuildQueueSystem>(), &image, &button);
        _slots[static_cast<size_t>(i)] = &item;
        slot.SetActive(false);
    }
    _priceTag = &MakeLabel("PriceTag", panel, {0.5f, 0.0f}, {0.0f, -70.0f}, {220.0f, 60.0f}, 40.0f);
    _priceTag->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    _priceTag->GetGameObject().SetActive(false);

    // The fast-upgrade card above the row.
    GameObject& upgrade = MakeRect("FastUpgrade", canvasObject, {0.5f, 0.0f}, {0.0f, PanelHeight + 90.0f}, {420.0f, 140.0f});
    upgrade.AddComponent<Engine::UI::Image>().SetColor({0.20f, 0.62f, 0.30f, 1.0f});
    _fastUpgrade = &upgrade.AddComponent<Engine::UI::Button>();
    GameObject& upgradeIcon = MakeRect("Icon", upgrade, {0.0f, 0.5f}, {70.0f, 0.0f}, {110.0f, 110.0f});
    _fastUpgradeIcon = &upgradeIcon.AddComponent<Engine::UI::Image>();
    _fastUpgradeIcon->SetRaycastTarget(false);
    _fastUpgradeText = &MakeLabel("Text", upgrade, {0.0f, 0.5f}, {270.0f, 0.0f}, {260.0f, 120.0f}, 44.0f);

    // The top bar: coins and gems in their pills, the current floor's ring between them. Without its
    // layout (bare test folders) a plain coin label stands in.
    try {
        GameObject& bar = Engine::UI::Layout::Load("TopBar", &canvasObject);
        _topBar = &bar.GetTransform();
        Engine::Transform* coins = bar.GetTransform().Find("Coins/Text");
        Engine::Transform* gems = bar.GetTransform().Find("Gems/Text");
        Engine::Transform* ring = bar.GetTransform().Find("Ring/Fill");
        Engine::Transform* floors = bar.GetTransform().Find("Ring/Floors");
        if (coins && gems && ring && floors) {
            _points = coins->GetGameObject().GetComponent<Engine::UI::Text>();
            _hardCounter = &gems->GetGameObject().AddComponent<CounterTextInt>();
            _ring = ring->GetGameObject().GetComponent<Engine::UI::Image>();
            if (_ring) _whiteRing = _ring->GetSprite();
            _floors = floors->GetGameObject().GetComponent<Engine::UI::Text>();
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[FloorLoopHud] No top bar:");
    }
    if (!_points) {
        _points = &MakeLabel("PointsCounter", canvasObject, {0.0f, 1.0f}, {0.0f, 0.0f}, {300.0f, 50.0f}, 44.0f);
    }
    // One row per resource below the coins.
    for (int32_t i = 0; i < Counters; ++i) {
        auto& text = MakeLabel("ResourceCounter", canvasObject, {0.0f, 1.0f}, {0.0f, 0.0f}, {300.0f, 44.0f}, 36.0f);
        text.GetGameObject().SetActive(false);
        _resources[static_cast<size_t>(i)] = &text;
    }
}

void FloorLoopHud::PlaceCounters() {
    const float scale = _canvas->ScaleFactor();
    if (scale <= 0.0f || scale == _placedScale) {
        return;
    }
    _placedScale = scale;
    // The text's left edge sits on the ray's point, in canvas units.
    auto place = [scale](Engine::UI::Text& text, float fromTop) {
        text.GetRectTransform().SetPivot({0.0f, 0.5f});
        text.GetRectTransform().SetAnchoredPosition({CounterInset / scale, -fromTop / scale});
    };
    if (!_hardCounter) place(*_points, CounterInset);
    for (int32_t i = 0; i < Counters; ++i) {
        place(*_resources[static_cast<size_t>(i)], CounterInset + CounterSpacing * static_cast<float>(i + 1));
    }
}

std::shared_ptr<const Engine::UI::Sprite> FloorLoopHud::IconOf(const TypeFloor& type, bool bw) const {
    if (!_resourcesController) {
        return nullptr;
    }
    if (type.Index < 0) {
        return _bonuses->NextOddFloor().IconSprite;
    }
    const auto& icons = _resourcesController->FloorsIcons();
    if (static_cast<size_t>(type.Index) >= icons.size()) {
        return nullptr;
    }
    const FloorIcon& icon = icons[static_cast<size_t>(type.Index)];
    return bw ? icon.MediumBw : icon.Medium;
}

void FloorLoopHud::LateUpdate() {
    if (!_ui) {
        return;
    }
    PlaceCounters();
    if (_ui->FastBuildChanges() != _shownRow) {
        _shownRow = _ui->FastBuildChanges();
        UpdateButtonsBySortedTypes();
    }
    for (FastNewFloor* slot : _slots) {
        slot->UpdateCanBuy();
    }
    RefreshFastUpgrade();
    RefreshCounters();
}

void FloorLoopHud::UpdateButtonsBySortedTypes() {
    ++_redraws;
    const auto& types = _ui->FastBuildSlots();
    bool lockedShown = false;
    for (int32_t k = 0; k < Slots; ++k) {
        FastNewFloor& slot = *_slots[static_cast<size_t>(k)];
        TypeFloor* type = types[static_cast<size_t>(k)];
        if (!type) {
            slot.GetGameObject().SetActive(false);
            continue;
        }
        slot.GetGameObject().SetActive(true);
        slot.UpdateItem(type, IconOf(*type, false), type->Index < 0 ? nullptr : IconOf(*type, true));
        if (!type->IsOpen) {
            lockedShown = true;
            UpdatePriceTag(*type, slot.GetGameObject());
        }
    }
    if (!lockedShown) {
        _priceTag->GetGameObject().SetActive(false);
    }
}

void FloorLoopHud::UpdatePriceTag(const TypeFloor& locked, Engine::GameObject& slot) {
    GameObject& tag = _priceTag->GetGameObject();
    tag.SetActive(true);
    if (tag.Parent() != &slot) {
        tag.SetParent(&slot, false);
        _priceTag->GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _priceTag->GetRectTransform().SetAnchoredPosition({0.0f, -70.0f});
    }
    if (locked.Price != _lastLockedPrice) {
        _lastLockedPrice = locked.Price;
        TextBuilder& sb = _ui->_stringBuilder;
        sb.Clear().Append("<sprite=0>");
        Extensions::AppendKMB(sb, locked.Price);
        _priceTag->SetText(sb.View());
    }
}

void FloorLoopHud::RefreshFastUpgrade() {
    TypeFloor* type = _ui->FastUpgradeType();
    if (!type || (type == _shownUpgrade && type->Price == _shownUpgradePrice)) {
        return;
    }
    _shownUpgrade = type;
    _shownUpgradePrice = type->Price;
    _fastUpgradeIcon->SetSprite(Mutable(IconOf(*type, false)));
    TextBuilder& sb = _ui->_stringBuilder;
    sb.Clear().Append(type->IsOpen ? "Upgrade\n" : "Unlock\n").Append("<sprite=0>");
    Extensions::AppendKMB(sb, type->Price);
    _fastUpgradeText->SetText(sb.View());
}

void FloorLoopHud::RefreshCounters() {
    // The coin counter redraws itself once a frame when the controller marks the balance dirty.
    if (_hardCounter && _ui->Hard() != _shownHard) {
        _shownHard = _ui->Hard();
        _hardCounter->Add(_shownHard);
    }
    if (_ring) {
        _ring->SetFillAmount(_ui->CurrentFloorProgress());
        if (_ring->Color() != _ui->RingColor()) _ring->SetColor(_ui->RingColor());
        const int32_t index = _ui->CurrentFloorIndex();
        if (index != _shownRing) {
            _shownRing = index;
            std::shared_ptr<const Engine::UI::Sprite> ring = _whiteRing;
            if (index >= 0 && _resourcesController && static_cast<size_t>(index) < _resourcesController->FloorsIcons().size()) {
                if (const auto& own = _resourcesController->FloorsIcons()[static_cast<size_t>(index)].Ring) ring = own;
            }
            _ring->SetSprite(Mutable(ring));
        }
    }
    if (_floors && _ui->LevelsCounter() != _shownFloors) {
        _shownFloors = _ui->LevelsCounter();
        TextBuilder& sb = _ui->_stringBuilder;
        sb.Clear().AppendInt(_shownFloors);
        _floors->SetText(sb.View());
    }
    const int32_t visible = _ui->VisibleCounters();
    const auto& amounts = _ui->Resources();
    for (int32_t i = 0; i < Counters; ++i) {
        Engine::UI::Text& text = *_resources[static_cast<size_t>(i)];
        const bool shown = i < visible;
        if (text.GetGameObject().ActiveSelf() != shown) {
            text.GetGameObject().SetActive(shown);
        }
        const double amount = static_cast<size_t>(i) < amounts.size() ? amounts[static_cast<size_t>(i)] : 0.0;
        if (shown && (amount != _shownResources[static_cast<size_t>(i)] || visible != _shownCounters)) {
            _shownResources[static_cast<size_t>(i)] = amount;
            TextBuilder& sb = _ui->_stringBuilder;
            sb.Clear();
            Extensions::AppendKMB(sb, amount);
            text.SetText(sb.View());
        }
    }
    _shownCounters = visible;
}

} // namespace Keldrin
