#pragma once
// The location map: a tall picture with the Earth, the Moon and Mars as planet entries, the
// milestones between them, and two path curves filled up to the player's global progress.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class CurveMesh;
class Darker;
class GameController;
class Localization;
class ResourcesController;
class SoundController;
class UIController;
class SaveData;

// A planet entry: its title, and either a button or a text in its place.
class MapPlanetItem : public Engine::Component {
public:
    enum class ButtonSprite { Blue = 0, Green = 1 };   // Index 2 of the sprites is the look of a button that cannot be pressed
    static void Fields(Engine::UI::Binder<MapPlanetItem>& b);
    void Setup(std::string_view name, std::string_view disabledText);
    void ShowButton(bool enabled, std::string_view text, ButtonSprite sprite);
    void ShowDisabledText(std::string_view text);
    void AddListener(std::function<void()> action);

    bool ButtonShown() const;
    bool CanClick() const { return _canClick; }
    const std::string& Text() const { return _shownText; }   // The button's or the disabled text
    int Sprite() const { return _sprite; }

private:
    Engine::UI::Text* _name = nullptr;
    Engine::UI::Text* _disabled = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _buttonText = nullptr;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _buttonSprites;
    std::string _shownText;
    bool _canClick = false;
    bool _buttonShownState = false;
    int _sprite = 0;
};

// A milestone between the planets: the floors it needs, its name and icon, grey until reached.
class MapMilestoneItem : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<MapMilestoneItem>& b);
    void Setup(std::string_view floorsText, std::string_view name, std::shared_ptr<Engine::UI::Sprite> sprite);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    const std::string& Label() const { return _label; }

private:
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Image* _icon = nullptr;
    std::string _label;
    bool _enabled = false;
};

class Map : public Engine::Injectable<Map> {
public:
    using ButtonSprite = MapPlanetItem::ButtonSprite;
    static constexpr std::array<glm::vec2, 7> Positions{{{726.0f, 116.3f}, {411.0f, 751.0f}, {499.0f, 1361.0f},
        {292.8f, 1875.4f}, {632.1f, 2684.8f}, {317.7f, 3367.0f}, {630.0f, 4000.0f}}};
    static constexpr std::array<float, 7> MilestonesPaths{0.0f, 0.37f, 0.723f, 1.0f, 1.357f, 1.701f, 2.0f};
    static constexpr float HiddenX = -900.0f;

    static void Fields(Engine::UI::Binder<Map>& b);
    void Construct(UIController& ui, SoundController& sound, ResourcesController& resources, Localization& localization,
        GameController& game, Engine::Resolver& resolver);

    void Init(const SaveData& settings);
    void Show();
    void Hide();
    void HideImmediately();
    Engine::UI::Button* BackField() const { return _backField; }
    void Unlock(int milestoneId);
    void ShowMoonButton(std::string_view text, bool canClick, ButtonSprite sprite);
    void HideMoonButton();
    void ShowEarthButton();
    void HideEarthButton();
    void ShowMoonFloors();
    void EarthButtonClicked();
    void MoonButtonClicked();

    // The path values the curves get for a global progress (id, fraction): first curve, second curve.
    static std::array<float, 2> PathFill(int milestoneId, float fraction);
    bool IsOpen() const { return _open; }
    const std::vector<int>& Unlocked() const { return _unlocked; }
    MapPlanetItem* Earth() const { return _earth; }
    MapPlanetItem* Moon() const { return _moon; }
    MapPlanetItem* Mars() const { return _mars; }
    MapMilestoneItem* Milestone(int id) const;
    size_t ItemCount() const;
    const std::array<float, 2>& PathTargets() const { return _pathTargets; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillPaths();
    template <typename T>
    T* Make(Engine::GameObject* from, size_t position);
    void Clear();

    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    ResourcesController* _resources = nullptr;
    Localization* _localization = nullptr;
    GameController* _game = nullptr;
    Engine::Resolver* _resolver = nullptr;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Button* _backField = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::GameObject* _mapPlanetTemplate = nullptr;
    Engine::GameObject* _mapMilestoneTemplate = nullptr;
    Engine::GameObject* _mapMilestoneLeftTemplate = nullptr;
    std::vector<CurveMesh*> _paths;
    std::shared_ptr<Engine::UI::Sprite> _pathSprite;
    float _pathWidth = 44.0f;
    void MakePaths();
    Darker* _darker = nullptr;
    Engine::UI::Graphic* _close = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    MapPlanetItem* _earth = nullptr;
    MapPlanetItem* _moon = nullptr;
    MapPlanetItem* _mars = nullptr;
    std::map<int, MapMilestoneItem*> _milestones;
    std::vector<Engine::GameObject*> _items;
    std::vector<int> _unlocked;
    std::array<float, 2> _pathTargets{0.0f, 0.0f};
    Engine::Tween _slide, _fade;
    bool _open = false;
    bool _listening = false;
};

} // namespace Keldrin
