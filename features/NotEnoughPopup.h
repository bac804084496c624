#pragma once
// The HUD's short notice: a missing resource, missing coins, a full build queue or a bought booster.
// It pops in, stays a second and shrinks away; a new notice restarts it with its own text.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Keldrin {

class Localization;
class SoundController;
class UIController;

class NotEnoughPopup : public Engine::Injectable<NotEnoughPopup> {
public:
    static void Fields(Engine::UI::Binder<NotEnoughPopup>& b);
    void Construct(UIController& ui, SoundController& sound, Localization& localization);

    void ShowResources(int index, double count, double need);
    void ShowCoins();
    void ShowQueue();
    void ShowBoostActivated();
    const std::string& Text() const { return _shown; }
    const Engine::Tween& Animation() const { return _tween; }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    void Show(std::string text);

    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::Tween _tween;
    std::string _shown;
};

} // namespace Keldrin
