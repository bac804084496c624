/*
 * Drives the quick-build slots and the HUD around them by polling the HUD controller and redrawing
 * what differs from the last drawn values. Link must succeed first: it stores the controller and
 * services and wires the slots and the upgrade button, and until then LateUpdate does nothing.
 * Floor types travel from the controller through UpdateButtonsBySortedTypes into the slots, which
 * recheck affordability themselves every frame; taps go the other way, into the build queue or the
 * floor types system. The texts are composed in the controller's single string builder, so each
 * use clears it before appending.
 */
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

// SetSprite is given a pointer to a non-const sprite while the icons are held as const. The cast
// shares ownership with the original pointer, and null stays null.
std::shared_ptr<Engine::UI::Sprite> Mutable(const std::shared_ptr<const Engine::UI::Sprite>& sprite) {
    return std::const_pointer_cast<Engine::UI::Sprite>(sprite);
}

} // namespace

void FastNewFloor::Fields(Engine::UI::Binder<FastNewFloor>& b) {
    b.Field("icon", &FastNewFloor::_icon);
    b.Field("button", &FastNewFloor::_button);
}

void FastNewFloor::Awake() { ListenToButton(); }

void FastNewFloor::Bind(Engine::Lazy<BuildQueueSystem> queue, Engine::UI::Image* icon, Engine::UI::Button* button) {
    _buildQueue = std::move(queue);
    _icon = icon;
    _button = button;
    ListenToButton();
}

// Called from both Awake and Bind, because the button may arrive through either. The flag keeps
// the handler from being added twice, which would queue two floors per tap.
void FastNewFloor::ListenToButton() {
    if (_listening || !_button) return;
    _listening = true;
    _button->OnClick().Add([this] { Click(AddToQueueSource::Fast); });
}

void FastNewFloor::UpdateItem(TypeFloor* type, std::shared_ptr<const Engine::UI::Sprite> enabled,
    std::shared_ptr<const Engine::UI::Sprite> disabled) {
    _type = type;
    _enabledSprite = std::move(enabled);
    _disabledSprite = std::move(disabled);
    // Stores the opposite of the real state so that UpdateCanBuy sees a change. For an affordable
    // type this is false, the check there yields true, and the new sprite is set even if the
    // previous type was affordable too.
    _showsEnabled = _type && !Affordable();   // forces the sprite below
    UpdateCanBuy();
}

// An open type is judged by CanBuild, a locked one by CanUpgrade. It reads _type unchecked, so
// callers test for null first.
bool FastNewFloor::Affordable() const { return _type->IsOpen ? _type->CanBuild : _type->CanUpgrade; }

void FastNewFloor::UpdateCanBuy() {
    if (!_type || !_icon) {
        return;
    }
    const bool affordable = Affordable();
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
    Prepare();   // linking may come before the canvas wakes
    // A repeated call changes nothing, which keeps the upgrade button from getting a second
    // handler. With an incomplete layout _ui stays null, and that null is what keeps LateUpdate
    // away from the short vectors.
    if (_ui || !_complete) {
        return;
    }
    _ui = &ui;
    // The points text gets a counter only if the controller has none yet, so one set earlier is
    // kept.
    if (!ui.PointsCounter()) ui.SetCounters(&_points->GetGameObject().AddComponent<CounterText>(), nullptr);
    _queue = std::move(queue);
    _types = std::move(types);
    _bonuses = std::move(bonuses);
    // The icons come from the scene's resources.
    _resourcesController = GetGameObject().GetScene().FindComponent<ResourcesController>(true);
    for (int32_t i = 0; i < Slots; ++i) {
        FastNewFloor& slot = *_slots[static_cast<size_t>(i)];
        // Bind comes before Link because Click reads the queue handle as soon as the slot is
        // linked.
        slot.Bind(_queue, slot.Icon(), slot.GetButton());   // the icon is also where a queued floor flies from
        slot.Link();
        _ui->SetFastFloorIcon(i, slot.Icon());
    }
    _fastUpgrade->OnClick().Add([this] { _types->FastUpgradeClicked(); });
}

void FloorLoopHud::Fields(Engine::UI::Binder<FloorLoopHud>& b) {
    b.Field("canvas", &FloorLoopHud::_canvas);
    b.Field("slots", &FloorLoopHud::_slots);
    b.Field("priceTag", &FloorLoopHud::_priceTag);
    b.Field("fastUpgrade", &FloorLoopHud::_fastUpgrade);
    b.Field("fastUpgradeIcon", &FloorLoopHud::_fastUpgradeIcon);
    b.Field("fastUpgradeText", &FloorLoopHud::_fastUpgradeText);
    b.Field("points", &FloorLoopHud::_points);
    b.Field("hard", &FloorLoopHud::_hard);
    b.Field("ring", &FloorLoopHud::_ring);
    b.Field("floors", &FloorLoopHud::_floors);
    b.Field("resources", &FloorLoopHud::_resources);
}

void FloorLoopHud::Awake() { Prepare(); }

// Runs once, from Awake or Link, whichever comes first.
void FloorLoopHud::Prepare() {
    if (_prepared) return;
    _prepared = true;
    // The row and the counters are read by index: a layout with too few of them drives nothing.
    _complete = _slots.size() == static_cast<size_t>(Slots) && _resources.size() == static_cast<size_t>(Counters);
    if (!_complete) {
        Engine::Log::Error("[FloorLoopHud] " + GetGameObject().Name() + " needs " + std::to_string(Slots) + " slots and " +
                           std::to_string(Counters) + " resource counters");
        return;
    }
    _hardCounter = &_hard->GetGameObject().AddComponent<CounterTextInt>();
    // Keeps the layout's own ring sprite before RefreshCounters replaces it; it is the fallback
    // for floors without a ring of their own.
    _whiteRing = _ring->GetSprite();
}

// Spreads the five slots evenly around the panel's centre. For a width of 1080, a is 1080 - 80 -
// 180 = 820, so slot 0 stands at -410, slot 2 at 0 and slot 4 at 410, 205 apart.
glm::vec2 FloorLoopHud::SlotPosition(int32_t index, float panelWidth) {
    const float a = panelWidth - 80.0f - SlotSize;
    return {a / 4.0f * static_cast<float>(index) - a / 2.0f, 100.0f};
}

// The inset and spacing are screen pixels, so they are divided by the canvas scale and placed
// again when it changes. At scale 2 the first counter goes to x = 60 / 2 = 30 and y = -(60 + 50) /
// 2 = -55. _placedScale starts at 0, so the first positive scale is always applied.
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
    for (int32_t i = 0; i < Counters; ++i) {
        place(*_resources[static_cast<size_t>(i)], CounterInset + CounterSpacing * static_cast<float>(i + 1));
    }
}

// A negative index means the odd floor, whose icon comes from the bonuses system and ignores bw.
// The result is null without a resources controller or when the index is past the icon list.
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
    // The row is laid out before the slots are checked below, so they test affordability on the
    // current types. That check runs every frame because a type can become affordable without the
    // row changing.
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

// There is one price tag for the whole row: a locked type pulls it to its slot, and if several are
// locked the last one keeps it. Without a locked type it is hidden.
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
    // Position and text are cached separately: the tag is moved only when its slot changes, and
    // rewritten only when the price does.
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
    // The price is compared as well as the type, since the same type can come back with a new
    // price. With no type to offer, the previous content stays.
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
        // _shownRing starts at -100 rather than -1, so a first index of -1 still counts as a
        // change and sets the white ring.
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
        // The controller may hold fewer amounts than there are counters; the rest read as 0.
        const double amount = static_cast<size_t>(i) < amounts.size() ? amounts[static_cast<size_t>(i)] : 0.0;
        // A change in the number of visible counters rewrites all shown texts. Otherwise a counter
        // that appears with amount 0 would match the initial 0 in _shownResources and keep its
        // layout text.
        if (shown && (amount != _shownResources[static_cast<size_t>(i)] || visible != _shownCounters)) {
            _shownResources[static_cast<size_t>(i)] = amount;
            TextBuilder& sb = _ui->_stringBuilder;
            sb.Clear();
            Extensions::AppendKMB(sb, amount);
            text.SetText(sb.View());
        }
    }
    // Stored after the loop, because each pass compares against the previous count.
    _shownCounters = visible;
}

} // namespace Keldrin
