#pragma once
// One card of the build menu: a floor type's name, description, level, profit and costs, and one
// button that queues a floor of it or, on the card of the next type to unlock, unlocks it. It has
// four looks: open and affordable, open and too expensive, next to unlock, locked (and placeholder).

#include "core/ManagedDouble.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec4.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class Localization;
class TypeFloor;
class UIController;

// A label's look: face colour and outline colour (the green and gray button labels).
using LabelPreset = std::array<glm::vec4, 2>;

class TypeFloorItem : public Engine::Injectable<TypeFloorItem> {
public:
    using Handler = Engine::Event<TypeFloor&, Engine::UI::Image*>;
    using SpritePtr = std::shared_ptr<Engine::UI::Sprite>;

    static void Fields(Engine::UI::Binder<TypeFloorItem>& b);
    TypeFloorItem() = default;
    TypeFloorItem(const TypeFloorItem& other);
    void Construct(UIController& ui, Localization& localization);

    void UpdateType(TypeFloor& type, const std::vector<ManagedDouble>& resources, std::string_view name,
        std::string_view description, std::shared_ptr<const Engine::UI::Sprite> icon, std::string_view textColor,
        const glm::vec4& backgroundColor, double multiplier, Engine::UI::UIMaterial grayscale, const LabelPreset& green,
        const LabelPreset& gray, bool isPartiallyOpen, const SpritePtr& buildBack, const SpritePtr& buildBackLocked);
    void UpdateCanBuild(const LabelPreset& green, const LabelPreset& gray, Engine::UI::UIMaterial grayscale,
        const std::vector<ManagedDouble>& resources, bool isPartiallyOpen);
    // The unlock card after a coin change: redrawn only when its look or its price text changes.
    void UpdateCanUnlock(const LabelPreset& green, const LabelPreset& gray, Engine::UI::UIMaterial grayscale);
    Handler& OnBuild() { return _onBuild; }

    TypeFloor* Type() const { return _type; }
    Engine::UI::Button& BuildButton() const { return *_build; }
    Engine::UI::Text& BuildText() const { return *_buildText; }
    Engine::UI::Text& Info() const { return *_info; }
    Engine::UI::Text& Profit() const { return *_profit; }
    Engine::UI::Text& Costs() const { return *_costs; }
    Engine::UI::Text& Level() const { return *_level; }
    Engine::UI::Image& Icon() const { return *_icon; }
    Engine::UI::Image& Background() const { return *_background; }
    Engine::UI::Image& BuildImage() const { return *_buildImage; }
    int UnlockRedraws() const { return _unlockRedraws; }

protected:
    void Awake() override;

private:
    void SetLabel(const LabelPreset& preset);
    void WriteUnlockPrice();

    UIController* _ui = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::Button* _build = nullptr;
    Engine::UI::Text* _buildText = nullptr;
    Engine::UI::Text* _info = nullptr;
    Engine::UI::Text* _profit = nullptr;
    Engine::UI::Text* _costs = nullptr;
    Engine::UI::Text* _level = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _buildImage = nullptr;
    SpritePtr _buildSprite;
    SpritePtr _unlockSprite;
    Handler _onBuild;
    TypeFloor* _type = nullptr;
    int _drawnUnlock = -1;          // The unlock look last drawn: 1 affordable, 0 not, -1 none
    double _drawnUnlockPrice = -1.0;
    int _unlockRedraws = 0;
};

} // namespace Keldrin
