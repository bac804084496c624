#pragma once
// The on-screen form of a desktop placeholder ad, the layout "Services/PlaceholderAd": a canvas above
// every other in the persistent scene with a dark backdrop, a card headed "Advertisement" with a
// picture (a tap on it is a click), a countdown ring on real time and a close button once the count
// ends. The back key closes it when closable and never reaches what is below it.

#include "engine/Object.h"
#include "engine/ui/LayoutBinding.h"

#include <memory>

namespace Engine::UI {
class Image;
class Text;
}

namespace Keldrin {

class LocalAdMediationSdk;

class PlaceholderAdView : public Engine::Component {
public:
    static constexpr int SortingOrder = 30000;
    static constexpr std::string_view LayoutPath = "Services/PlaceholderAd";

    static void Fields(Engine::UI::Binder<PlaceholderAdView>& b);
    static void RegisterLayoutType();                    // Lets its layout name it (once)
    // Loads the form for the SDK's ad on screen.
    static PlaceholderAdView& Open(std::weak_ptr<LocalAdMediationSdk> sdk, bool rewarded);
    void ShowClose();
    void Dismiss();                                      // Takes the form off the screen

    bool IsCloseShown() const;
    int ShownSeconds() const { return _shownSeconds; }
    float RingFill() const;
    Engine::GameObject* Card() const { return _card; }
    Engine::GameObject* Picture() const { return _picture; }
    Engine::GameObject* CloseButton() const { return _close; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Attach(std::weak_ptr<LocalAdMediationSdk> sdk);
    void ShowCount(double secondsLeft);

    std::weak_ptr<LocalAdMediationSdk> _sdk;
    Engine::GameObject* _card = nullptr;
    Engine::GameObject* _picture = nullptr;
    Engine::GameObject* _close = nullptr;
    Engine::UI::Image* _ring = nullptr;
    Engine::UI::Text* _seconds = nullptr;
    double _countSeconds = 0.0;                          // The whole count, for the ring's share
    int _shownSeconds = -1;
    bool _dismissed = false;
};

} // namespace Keldrin
