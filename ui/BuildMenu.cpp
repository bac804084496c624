/*
 * Builds a fixed column of cards once and refreshes them from floor-type data passed in by the
 * caller. Construct supplies the services, CreateCards makes the cards, and the update methods
 * push state into them while the menu is enabled; calls made while it is hidden are dropped, not
 * stored. Opening the menu therefore notifies the floor-type system. Clicks travel the other way,
 * from a card's build event to the build queue.
 */
#include "ui/BuildMenu.h"

#include "core/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

namespace Keldrin {

// Ties layout names to members. Only "close" is registered as optional, so CloseButton can return
// null.
void BuildMenu::Fields(Engine::UI::Binder<BuildMenu>& b) {
    b.Field("card", &BuildMenu::_cardTemplate);
    b.Field("content", &BuildMenu::_content);
    b.Field("buildBack", &BuildMenu::_buildBack);
    b.Field("buildBackLocked", &BuildMenu::_buildBackLocked);
    b.Field("greenPreset", &BuildMenu::_greenPreset);
    b.Field("grayPreset", &BuildMenu::_grayPreset);
    b.Optional("close", &BuildMenu::_close);
}

void BuildMenu::Construct(Engine::Lazy<FloorTypesSystem> floorTypes, Engine::Lazy<BuildQueueSystem> buildQueue, UIController& ui,
    Localization& localization, Engine::Resolver& resolver) {
    _floorTypes = std::move(floorTypes);
    _buildQueue = std::move(buildQueue);
    _ui = &ui;
    _localization = &localization;
    _resolver = &resolver;
    _linked = true;
}

void BuildMenu::Awake() { CreateCards(); }

// Can be called repeatedly: a filled first slot means the cards exist. Awake and UpdateTypes both
// call it, so a menu that woke before injection gets its cards at its first visible update.
void BuildMenu::CreateCards() {
    // A bare menu (no layout, or not injected yet) has nothing to create its cards from.
    if (_items[0] || !_cardTemplate || !_content || !_ui) return;
    for (int i = 0; i < Cards; ++i) {
        Engine::GameObject& card = _resolver ? _resolver->Instantiate(*_cardTemplate, &_content->GetGameObject())
                                             : Engine::GameObject::Instantiate(*_cardTemplate, &_content->GetGameObject());
        card.SetActive(true);
        auto* rect = card.GetComponent<Engine::UI::RectTransform>();
        // Cards run downwards from a 20 unit margin: card 0 sits at -20, card 1 at -280 and card 9
        // at -2360.
        if (rect) rect->SetAnchoredPosition({0.0f, -20.0f - CardStep * static_cast<float>(i)});
        TypeFloorItem* item = card.GetComponent<TypeFloorItem>();
        if (!item) throw std::runtime_error("[BuildMenu] The card template has no TypeFloorItem");
        if (!_resolver) item->Construct(*_ui, *_localization);
        // The handler captures this menu, so the menu must live as long as the cards can raise the
        // event. The queue is looked up at click time, which lets it be set after the cards are
        // made.
        item->OnBuild().Add([this](TypeFloor& type, Engine::UI::Image* icon) {
            if (_linked && _buildQueue.IsSet()) _buildQueue->Click(type, icon, AddToQueueSource::BuildMenu);
        });
        _items[static_cast<size_t>(i)] = item;
    }
    // Ten steps of 260 plus the top margin make the content 2620 high; the width keeps its layout
    // value.
    _content->SetSizeDelta({_content->SizeDelta().x, CardStep * static_cast<float>(Cards) + 20.0f});
}

void BuildMenu::OnEnable() {
    // The flag goes up before the notification, so an update that arrives during that call is not
    // dropped.
    _isShow = true;
    if (_linked && _floorTypes.IsSet() && _floorTypes->IsInitialized()) _floorTypes->OpenedBuildMenu();
}

void BuildMenu::OnDisable() { _isShow = false; }

// True for a closed type whose predecessor is open. With types 0 to 2 open and the rest closed,
// only index 3 qualifies; index 0 has no predecessor and never does.
bool BuildMenu::IsPartiallyOpen(int i, const Types& types) const {
    const int n = static_cast<int>(types.size());
    return i > 0 && i < n && types[static_cast<size_t>(i - 1)]->IsOpen && !types[static_cast<size_t>(i)]->IsOpen;
}

void BuildMenu::UpdateTypes(const Types& types, const std::vector<ManagedDouble>& resources, double multiplier) {
    if (!_isShow) return;
    CreateCards();
    if (!_items[0]) return;
    // One closed floor type is made on the first redraw and shared by the placeholder cards, so
    // they go through the same UpdateType path as real ones.
    if (!_empty) {
        _empty = std::make_unique<TypeFloor>(6, TypeFloor::FirstOpenCallback{});
        _empty->IsOpen = false;
    }
    // These live outside the loop so that the last real card's colours carry over: with eight
    // types, cards 8 and 9 use those of index 7. An empty type list leaves the colours of index 0.
    std::string_view textColor = UIController::GetLightColor(0);
    glm::vec4 background = UIController::GetBackgroundColor(0);
    for (int i = 0; i < Cards; ++i) {
        TypeFloorItem& card = *_items[static_cast<size_t>(i)];
        if (i < static_cast<int>(types.size())) {
            textColor = UIController::GetLightColor(i);
            background = UIController::GetBackgroundColor(i);
            card.UpdateType(*types[static_cast<size_t>(i)], resources, _localization->GetTypeName(i, false),
                _localization->GetDescription(i), _ui->GetFloorPreview(i), textColor, background, multiplier, _grayscaleMaterial,
                _greenPreset, _grayPreset, IsPartiallyOpen(i, types), _buildBack, _buildBackLocked);
        } else {
            // The placeholders keep the colours of the card before them.
            card.UpdateType(*_empty, resources, {}, {}, nullptr, textColor, background, multiplier, _grayscaleMaterial,
                _greenPreset, _grayPreset, false, _buildBack, _buildBackLocked);
        }
    }
}

// Refreshes only the affordability look of cards that have a real type behind them; names,
// previews and descriptions stay as UpdateTypes left them.
void BuildMenu::UpdateCanBuy(const std::vector<ManagedDouble>& resources, const Types& types) {
    if (!_isShow || !_items[0]) return;
    for (int i = 0; i < Cards && i < static_cast<int>(types.size()); ++i) {
        _items[static_cast<size_t>(i)]->UpdateCanBuild(_greenPreset, _grayPreset, _grayscaleMaterial, resources, IsPartiallyOpen(i, types));
    }
}

// The single-card form ignores an index outside the cards or the type list.
void BuildMenu::UpdateCanBuy(int index, const std::vector<ManagedDouble>& resources, const Types& types) {
    if (!_isShow || !_items[0] || index < 0 || index >= Cards || index >= static_cast<int>(types.size())) return;
    _items[static_cast<size_t>(index)]->UpdateCanBuild(_greenPreset, _grayPreset, _grayscaleMaterial, resources, IsPartiallyOpen(index, types));
}

void BuildMenu::UpdateCanUnlock(int index) {
    if (!_isShow || !_items[0] || index < 0 || index >= Cards) return;
    _items[static_cast<size_t>(index)]->UpdateCanUnlock(_greenPreset, _grayPreset, _grayscaleMaterial);
}

} // namespace Keldrin
