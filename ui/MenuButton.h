#pragma once
// A HUD button that opens one of the controller's menus: the shop at its gems, coins or main part,
// or the settings popup through the popup queue.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <string>

namespace Engine::UI {
class Button;
}

namespace Keldrin {

class UIController;

class MenuButton : public Engine::Injectable<MenuButton> {
public:
    static void Fields(Engine::UI::Binder<MenuButton>& b);
    void Construct(UIController& ui);
    void Click();
    const std::string& Menu() const { return _menu; }

private:
    UIController* _ui = nullptr;
    Engine::UI::Button* _button = nullptr;
    std::string _menu;                                      // "gems", "coins", "shop" or "settings"
};

} // namespace Keldrin
