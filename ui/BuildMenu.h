/*
 * Declares the menu as a view that owns no game data: types and resources arrive as arguments with
 * each update, and the services are held by pointer or lazy handle. The cards are reached through
 * an array filled once, after both the layout and the injected services are present. The enable
 * and disable hooks keep the shown flag that gates the updates.
 */
#pragma once
// The build menu: a scrolling list of ten cards, the eight floor types and two placeholders. It
// only draws what the floor-type rules compute and redraws only while it is on screen.

#include "core/ManagedDouble.h"
#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"
#include "ui/TypeFloorItem.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class RectTransform;
} // namespace Engine::UI

namespace Keldrin {

class BuildQueueSystem;
class FloorTypesSystem;
class Localization;
class TypeFloor;
class UIController;

class BuildMenu : public Engine::Injectable<BuildMenu> {
public:
    static constexpr int Cards = 10;
    // Vertical distance from one card to the next; the content height is derived from it too.
    static constexpr float CardStep = 260.0f;
    static void Fields(Engine::UI::Binder<BuildMenu>& b);
    void Construct(Engine::Lazy<FloorTypesSystem> floorTypes, Engine::Lazy<BuildQueueSystem> buildQueue, UIController& ui,
        Localization& localization, Engine::Resolver& resolver);

    using Types = std::vector<std::shared_ptr<TypeFloor>>;
    // Full redraw of every card. The entries in types must not be null, since they are
    // dereferenced unchecked.
    void UpdateTypes(const Types& types, const std::vector<ManagedDouble>& resources, double multiplier);
    void UpdateCanBuy(const std::vector<ManagedDouble>& resources, const Types& types);
    void UpdateCanBuy(int index, const std::vector<ManagedDouble>& resources, const Types& types);
    void UpdateCanUnlock(int index);

    bool IsShown() const { return _isShow; }
    // Checks neither the index nor the slot: valid only for 0 to 9 and after the cards have been
    // created.
    TypeFloorItem& Card(int index) const { return *_items[static_cast<size_t>(index)]; }
    Engine::UI::Button* CloseButton() const { return _close; }
    Engine::UI::RectTransform* Content() const { return _content; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateCards();
    bool IsPartiallyOpen(int i, const Types& types) const;

    // The lazy handles may still be unset when the menu wakes, so each use tests IsSet first.
    Engine::Lazy<FloorTypesSystem> _floorTypes;
    Engine::Lazy<BuildQueueSystem> _buildQueue;
    UIController* _ui = nullptr;
    Localization* _localization = nullptr;
    Engine::Resolver* _resolver = nullptr;
    // Non-owning pointers to components on the instantiated cards. They are filled in order, and
    // the first slot doubles as the "already created" mark.
    std::array<TypeFloorItem*, Cards> _items{};
    std::unique_ptr<TypeFloor> _empty;
    Engine::GameObject* _cardTemplate = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    std::shared_ptr<Engine::UI::Sprite> _buildBack;
    std::shared_ptr<Engine::UI::Sprite> _buildBackLocked;
    LabelPreset _greenPreset{};
    LabelPreset _grayPreset{};
    Engine::UI::UIMaterial _grayscaleMaterial = Engine::UI::UIMaterial::Grayscale;
    Engine::UI::Button* _close = nullptr;
    bool _isShow = false;
    // Set at the end of Construct; the lazy handles are not touched before that.
    bool _linked = false;
};

} // namespace Keldrin
