#pragma once
// The floor loop's part of the main canvas ("UI/Layouts/GameCanvas"): the quick-build slots, the
// fast-upgrade button, the top bar's counters and ring, and the resource row. It follows what the
// game sets on the HUD controller and redraws a part only when that part changed.

#include "engine/Container.h"
#include "engine/Object.h"
#include "engine/ui/LayoutBinding.h"
#include "tower/AddToQueueSource.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class Canvas;
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class BonusesSystem;
class CounterTextInt;
class BuildQueueSystem;
class FloorTypesSystem;
class ResourcesController;
class TypeFloor;
class UIController;

// One quick-build slot: a tap queues its type (or unlocks it, or opens the odd-floor offer).
class FastNewFloor : public Engine::Component {
public:
    static constexpr const char* Tag = "FastBuild";
    static void Fields(Engine::UI::Binder<FastNewFloor>& b);

    void Bind(Engine::Lazy<BuildQueueSystem> queue, Engine::UI::Image* icon, Engine::UI::Button* button);
    void Link() { _linked = true; }          // The queue handle can be read from now on
    void UpdateItem(TypeFloor* type, std::shared_ptr<const Engine::UI::Sprite> enabled, std::shared_ptr<const Engine::UI::Sprite> disabled);
    void UpdateCanBuy();                     // The coloured icon when affordable, the grey one otherwise
    void Click(AddToQueueSource source);
    TypeFloor* Type() const { return _type; }
    Engine::UI::Image* Icon() const { return _icon; }
    Engine::UI::Button* GetButton() const { return _button; }
    bool ShowsEnabled() const { return _showsEnabled; }

protected:
    void Awake() override;

private:
    void ListenToButton();
    bool Affordable() const;

    Engine::Lazy<BuildQueueSystem> _buildQueue;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _icon = nullptr;
    TypeFloor* _type = nullptr;
    std::shared_ptr<const Engine::UI::Sprite> _enabledSprite;
    std::shared_ptr<const Engine::UI::Sprite> _disabledSprite;
    bool _showsEnabled = false;
    bool _linked = false;
    bool _listening = false;
};

class FloorLoopHud : public Engine::Component {
public:
    static constexpr int32_t Slots = 5;
    static constexpr int32_t Counters = 8;
    static constexpr float SlotSize = 180.0f;
    static constexpr float PanelHeight = 260.0f;
    static constexpr float CounterInset = 60.0f;     // Screen pixels: where the HUD controller's rays aim
    static constexpr float CounterSpacing = 50.0f;
    static void Fields(Engine::UI::Binder<FloorLoopHud>& b);

    // The HUD controller hands the services over once both it and the HUD exist.
    void Link(UIController& ui, Engine::Lazy<BuildQueueSystem> queue, Engine::Lazy<FloorTypesSystem> types,
        Engine::Lazy<BonusesSystem> bonuses);
    bool IsLinked() const { return _ui != nullptr; }
    bool IsComplete() const { return _complete; }   // False when the layout bound too few slots or counters

    FastNewFloor& Slot(int32_t index) const { return *_slots[static_cast<size_t>(index)]; }
    // Where slot index stands in the bottom panel of the given width.
    static glm::vec2 SlotPosition(int32_t index, float panelWidth);
    Engine::UI::Button& FastUpgradeButton() const { return *_fastUpgrade; }
    Engine::UI::Text& FastUpgradeText() const { return *_fastUpgradeText; }
    Engine::UI::Text& PriceTag() const { return *_priceTag; }
    Engine::UI::Text& PointsText() const { return *_points; }
    Engine::UI::Text& ResourceText(int32_t index) const { return *_resources[static_cast<size_t>(index)]; }
    Engine::UI::Canvas& GetCanvas() const { return *_canvas; }
    int32_t Redraws() const { return _redraws; }     // Times the quick-build row was laid out anew

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Prepare();
    void UpdateButtonsBySortedTypes();
    void UpdatePriceTag(const TypeFloor& locked, Engine::GameObject& slot);
    void RefreshFastUpgrade();
    void RefreshCounters();
    void PlaceCounters();
    std::shared_ptr<const Engine::UI::Sprite> IconOf(const TypeFloor& type, bool bw) const;

    UIController* _ui = nullptr;
    Engine::Lazy<BuildQueueSystem> _queue;
    Engine::Lazy<FloorTypesSystem> _types;
    Engine::Lazy<BonusesSystem> _bonuses;
    ResourcesController* _resourcesController = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
    std::vector<FastNewFloor*> _slots;
    Engine::UI::Text* _priceTag = nullptr;
    Engine::UI::Button* _fastUpgrade = nullptr;
    Engine::UI::Image* _fastUpgradeIcon = nullptr;
    Engine::UI::Text* _fastUpgradeText = nullptr;
    Engine::UI::Text* _points = nullptr;
    std::vector<Engine::UI::Text*> _resources;
    Engine::UI::Text* _hard = nullptr;
    CounterTextInt* _hardCounter = nullptr;
    Engine::UI::Image* _ring = nullptr;
    Engine::UI::Text* _floors = nullptr;
    int32_t _shownHard = -1;
    int32_t _shownFloors = -1;
    int32_t _shownRing = -100;
    std::shared_ptr<const Engine::UI::Sprite> _whiteRing;
    std::array<double, Counters> _shownResources{};
    int32_t _shownCounters = -1;
    double _lastLockedPrice = -1.0;
    TypeFloor* _shownUpgrade = nullptr;
    double _shownUpgradePrice = -1.0;
    int32_t _shownRow = -1;
    float _placedScale = 0.0f;
    int32_t _redraws = 0;
    bool _complete = false;
    bool _prepared = false;
};

} // namespace Keldrin
