#pragma once
// One good of the gem shop: its button and the amount written over it.

#include "engine/Object.h"
#include "engine/ui/LayoutBinding.h"

#include <string_view>

namespace Engine::UI {
class Button;
class Text;
}

namespace Keldrin {

class ShopItem : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<ShopItem>& b);

    Engine::UI::Button* GetButton() const { return _button; }
    void SetTopText(std::string_view text);
    Engine::UI::Text* TopText() const { return _topText; }

private:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _topText = nullptr;
};

} // namespace Keldrin
