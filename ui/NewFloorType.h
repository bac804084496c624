#pragma once
// The new floor-type reveal: the type's big icon, its name, what it gives and the coins of one of
// its floors pop in one after another over turning rays, stay 2 s and fade away.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <memory>
#include <string_view>

namespace Engine::UI {
class Graphic;
class Image;
struct Sprite;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class Localization;
class UIController;

class NewFloorType : public Engine::Injectable<NewFloorType> {
public:
    static constexpr float RaysSpeed = 200.0f;   // Degrees per second
    static constexpr float EndAt = 2.9f;         // The coins line starts at 0.9 s and stays 2 s
    static void Fields(Engine::UI::Binder<NewFloorType>& b);
    void Construct(UIController& ui, Localization& localization);

    // A reveal started while another runs takes over: the running one's tweens and end are killed first.
    void StartAnim(std::shared_ptr<const Engine::UI::Sprite> icon, std::string_view name, std::string_view color,
        std::string_view colorBack, int index, std::string_view count);
    void Localize();

    Engine::UI::Text& Name() const { return *_name; }
    Engine::UI::Text& Gives() const { return *_gives; }
    Engine::UI::Text& Coins() const { return *_coins; }
    Engine::UI::Image& Back() const { return *_back; }
    Engine::UI::Image& Rays() const { return *_rays; }
    Engine::UI::Image& Icon() const { return *_icon; }
    int Starts() const { return _starts; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PopIn(Engine::UI::Graphic& graphic, float delay);

    UIController* _ui = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Text* _name = nullptr;
    Engine::UI::Text* _gives = nullptr;
    Engine::UI::Text* _coins = nullptr;
    Engine::UI::Image* _rays = nullptr;
    Engine::UI::Image* _back = nullptr;
    int _starts = 0;
};

} // namespace Keldrin
