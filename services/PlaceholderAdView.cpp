/*
 * Shows the SDK's current ad and passes taps, the back key and frame time on to it. The SDK owns
 * the countdown and decides when the ad may close; the view only draws what it reports. The link
 * is weak, so a form that outlives its SDK does nothing.
 */
#include "services/PlaceholderAdView.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "services/LocalAdMediationSdk.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Keldrin {

void PlaceholderAdView::Fields(Engine::UI::Binder<PlaceholderAdView>& b) {
    b.Field("card", &PlaceholderAdView::_card);
    b.Field("picture", &PlaceholderAdView::_picture);
    b.Field("ring", &PlaceholderAdView::_ring);
    b.Field("seconds", &PlaceholderAdView::_seconds);
    b.Field("close", &PlaceholderAdView::_close);
}

void PlaceholderAdView::RegisterLayoutType() {
    if (!Engine::UI::LayoutTypes::Find(typeid(PlaceholderAdView))) {
        Engine::UI::LayoutTypes::Register<PlaceholderAdView>("PlaceholderAdView");
    }
}

PlaceholderAdView& PlaceholderAdView::Open(std::weak_ptr<LocalAdMediationSdk> sdk, bool) {
    // Has to come before Load, because the layout refers to this type by name.
    RegisterLayoutType();
    Engine::GameObject& root = Engine::UI::Layout::Load(LayoutPath);
    // Keeps the form, and with it the ticking in Update, alive across a scene change.
    Engine::GameObject::DontDestroyOnLoad(root);
    auto& view = *root.GetComponent<PlaceholderAdView>();
    view.Attach(std::move(sdk));
    return view;
}

void PlaceholderAdView::Attach(std::weak_ptr<LocalAdMediationSdk> owner) {
    _sdk = std::move(owner);
    _picture->GetComponent<Engine::UI::Button>()->OnClick().Add([this] {
        if (auto sdk = _sdk.lock()) {
            sdk->Click();
        }
    });
    _close->GetComponent<Engine::UI::Button>()->OnClick().Add([this] {
        if (auto sdk = _sdk.lock()) {
            sdk->Close();
        }
    });
    _close->SetActive(false);
    if (auto locked = _sdk.lock()) {
        // The time left at opening becomes the full count against which the ring is measured.
        _countSeconds = locked->SecondsLeft();
        ShowCount(_countSeconds);
    }
}

void PlaceholderAdView::ShowCount(double secondsLeft) {
    // The ring shows the share still left: 2 of 5 seconds gives 0.4. A count of 0 gives an empty
    // ring instead of a division by zero.
    _ring->SetFillAmount(_countSeconds > 0.0 ? static_cast<float>(std::clamp(secondsLeft / _countSeconds, 0.0, 1.0)) : 0.0f);
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the count is over. The text
    // is rewritten only when this number changes; the initial -1 forces the first write.
    int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    char text[16];
    char* end = std::to_chars(text, text + sizeof(text), seconds).ptr;
    _seconds->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}

bool PlaceholderAdView::IsCloseShown() const { return _close && _close->ActiveSelf(); }

float PlaceholderAdView::RingFill() const { return _ring ? _ring->FillAmount() : 0.0f; }

void PlaceholderAdView::ShowClose() {
    ShowCount(0.0);
    _close->SetActive(true);
}

void PlaceholderAdView::Dismiss() {
    if (_dismissed) {
        return;
    }
    _dismissed = true;
    // Dropped before the destruction, so OnDestroy does not report ViewGone for a form dismissed
    // on purpose.
    _sdk.reset();
    Engine::GameObject::Destroy(GetGameObject());
}

void PlaceholderAdView::Update() {
    auto sdk = _sdk.lock();
    if (!sdk) {
        return;
    }
    // Taken whether or not it closes the ad: the back key never reaches the game below.
    auto* events = Engine::UI::EventSystem::Current();
    bool back = events && events->ConsumeBackKey();
    if (back && sdk->IsClosable()) {
        sdk->Close();
        return;
    }
    sdk->Tick(Engine::Time::UnscaledDeltaTime());
    // Asked again after Tick, which may have changed the state of the ad.
    if (sdk->IsShowing()) {
        ShowCount(sdk->SecondsLeft());
    }
}

void PlaceholderAdView::OnDestroy() {
    if (auto sdk = _sdk.lock()) {
        sdk->ViewGone(*this);
    }
}

} // namespace Keldrin
