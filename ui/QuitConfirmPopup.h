#pragma once
// The quit confirmation the back key opens: YES ends the game, NO closes it.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <functional>

namespace Engine::UI {
class Button;
class Text;
}

namespace Keldrin {

class Localization;

class QuitConfirmPopup : public Engine::Injectable<QuitConfirmPopup> {
public:
    static void Fields(Engine::UI::Binder<QuitConfirmPopup>& b);
    void Construct(Localization& localization);

    void Show(std::function<void()> onClose);                  // Activates it; onClose runs when it closes
    void Close();                                              // Deactivates it, then runs onClose
    Engine::UI::Button* YesButton() const { return _yesButton; }

protected:
    void Start() override;

private:
    Localization* _localization = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Button* _yesButton = nullptr;
    Engine::UI::Button* _noButton = nullptr;
    Engine::UI::Text* _yesText = nullptr;
    Engine::UI::Text* _noText = nullptr;
    std::function<void()> _onClose;
};

} // namespace Keldrin
