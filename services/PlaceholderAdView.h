#pragma once
// The on-screen form of a desktop placeholder ad: a canvas above every other in the persistent
// scene with a dark backdrop, a card headed "Advertisement" (a tap on it is a click), a countdown on
// real time and a close button once the count ends. The back key closes it when closable and never
// reaches what is below it.

#include "engine/Object.h"

#include <memory>

namespace Engine::UI {
class Text;
}

namespace Keldrin {

class LocalAdMediationSdk;

class PlaceholderAdView : public Engine::Component {
public:
    static constexpr int SortingOrder = 30000;

    // Builds the form for the SDK's ad on screen.
    static PlaceholderAdView& Open(std::weak_ptr<LocalAdMediationSdk> sdk, bool rewarded);
    void ShowClose();
    void Dismiss();                                      // Takes the form off the screen

    bool IsCloseShown() const;
    int ShownSeconds() const { return _shownSeconds; }
    Engine::GameObject* Card() const { return _card; }
    Engine::GameObject* CloseButton() const { return _close; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build(bool rewarded);
    void ShowSeconds(int seconds);

    std::weak_ptr<LocalAdMediationSdk> _sdk;
    Engine::GameObject* _card = nullptr;
    Engine::GameObject* _close = nullptr;
    Engine::UI::Text* _countdown = nullptr;
    int _shownSeconds = -1;
    bool _dismissed = false;
};

} // namespace Keldrin
