#pragma once
// The countdown shown before an interstitial: "Ad in 3...", 2, 1, 0, popping in and out.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Keldrin {

class Localization;

class TimeToAd : public Engine::Injectable<TimeToAd> {
public:
    static void Fields(Engine::UI::Binder<TimeToAd>& b);
    void Construct(Localization& localization);

    void Show(float time);                                 // Nothing while it is already showing
    void Hide();                                           // Nothing while it is hidden
    bool IsShowing() const { return _showing; }
    int ShownSeconds() const { return _shownSeconds; }

protected:
    void Update() override;
    void OnDestroy() override { _showTween.Kill(); }

private:
    Engine::UI::Text* _text = nullptr;
    Engine::Tween _showTween;
    float _time = 0.0f;
    int _shownSeconds = -1;
    bool _showing = false;
    Localization* _localization = nullptr;
    std::string _format;
    bool _formatLoaded = false;
    std::string _line;
};

} // namespace Keldrin
