#pragma once
// The fast-upgrade card above the quick-build row: the cheapest floor type to upgrade (or unlock),
// what its next upgrade adds and its price, on a button that repeats while held. It redraws after
// the frame, and only when what it shows changed.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
struct Sprite;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class ClickAndHold;
class FloorTypesSystem;
class Localization;
class ResourcesController;
class Scaler;
class TextBuilder;
class TypeFloor;
class UIController;

class FastUpgrade : public Engine::Injectable<FastUpgrade> {
public:
    // What the card shows; it is drawn again only when this differs.
    struct CardState {
        int32_t Index = 0;
        int32_t Level = 0;
        double Profit = 0.0;
        double PointsPerBlock = 0.0;
        double Price = 0.0;
        bool Interactable = false;
        bool IsAd = false;
        bool IsEvolve = false;
        bool Unlock = false;
        bool SameAs(const CardState& o) const {
            return Index == o.Index && Level == o.Level && Profit == o.Profit && PointsPerBlock == o.PointsPerBlock &&
                   Price == o.Price && Interactable == o.Interactable && IsAd == o.IsAd && IsEvolve == o.IsEvolve && Unlock == o.Unlock;
        }
    };

    static void Fields(Engine::UI::Binder<FastUpgrade>& b);
    void Construct(Engine::Lazy<FloorTypesSystem> floorTypes, UIController& ui, ResourcesController& resources,
        Localization& localization);

    void UpdateItem(TypeFloor& min, double pointsMultiplier, bool isAd);
    void RefreshVisuals();                 // Forgets what was drawn
    void Clicked();
    Engine::GameObject& Button() const;
    // The state a type would be drawn with (the card's rule, for the card and its tests).
    static CardState StateOf(const TypeFloor& min, double pointsMultiplier, bool isAd);

    int Draws() const { return _draws; }
    const CardState& Shown() const { return _shown; }
    Engine::UI::Text& ButtonText() const { return *_textOnButton; }
    Engine::UI::Text& Title() const { return *_fastUpgradeTitle; }
    Engine::UI::Text& Profits() const { return *_fastUpgradeProfits; }
    Engine::UI::Text& Money() const { return *_fastUpgradeMoney; }
    Engine::UI::Text& LevelText() const { return *_fastUpgradeLevel; }
    Engine::UI::Image& ButtonImage() const { return *_buttonImage; }
    ClickAndHold& Hold() const { return *_hold; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Draw(const CardState& state);

    Engine::Lazy<FloorTypesSystem> _floorTypes;
    UIController* _ui = nullptr;
    ResourcesController* _resources = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::Button* _fastUpgrade = nullptr;
    Engine::UI::Text* _fastUpgradeTitle = nullptr;
    Engine::UI::Text* _fastUpgradeProfits = nullptr;
    Engine::UI::Text* _fastUpgradeMoney = nullptr;
    Engine::UI::Image* _fastUpgradeIcon = nullptr;
    Engine::UI::Text* _fastUpgradeLevel = nullptr;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _upgradeButtonSprites;
    Engine::UI::Image* _profitsIcon = nullptr;
    Engine::UI::Image* _moneyIcon = nullptr;
    std::array<Scaler*, 4> _upgradeScalers{};
    std::vector<glm::vec4> _colors;
    Engine::UI::Text* _textOnButton = nullptr;
    ClickAndHold* _hold = nullptr;
    TypeFloor* _min = nullptr;
    double _pointsMultiplier = 1.0;
    bool _ugradeInvalidate = false;
    bool _isAd = false;
    Engine::UI::Image* _buttonImage = nullptr;
    CardState _shown;
    bool _isShown = false;
    TextBuilder* _sb = nullptr;
    int _draws = 0;
    bool _linked = false;
};

} // namespace Keldrin
