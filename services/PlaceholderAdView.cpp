#include "services/PlaceholderAdView.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LocalAdMediationSdk.h"

#include <charconv>
#include <cmath>

namespace Keldrin {

namespace {

Engine::GameObject& Element(const char* name, Engine::GameObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.SetLayer(Engine::Layers::UI);
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSize(size);
    return object;
}

Engine::UI::Text& Label(const char* name, Engine::GameObject& parent, glm::vec2 position, glm::vec2 size, float fontSize,
    std::string_view text, glm::vec4 color) {
    auto& label = Element(name, parent, position, size).AddComponent<Engine::UI::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

} // namespace

PlaceholderAdView& PlaceholderAdView::Open(std::weak_ptr<LocalAdMediationSdk> sdk, bool rewarded) {
    auto& root = Engine::GameObject::Create("PlaceholderAd");
    Engine::GameObject::DontDestroyOnLoad(root);
    root.SetLayer(Engine::Layers::UI);
    auto& rect = root.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<Engine::UI::Canvas>().SetSortingOrder(SortingOrder);
    auto& view = root.AddComponent<PlaceholderAdView>();
    view._sdk = std::move(sdk);
    view.Build(rewarded);
    return view;
}

void PlaceholderAdView::Build(bool rewarded) {
    Engine::GameObject& root = GetGameObject();
    // The backdrop catches every tap: nothing below the ad is touched while it is on screen.
    auto& backdrop = Element("Backdrop", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& backdropRect = *backdrop.GetComponent<Engine::UI::RectTransform>();
    backdropRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdropRect.SetSizeDelta({0.0f, 0.0f});
    backdrop.AddComponent<Engine::UI::Image>().SetColor({0.02f, 0.02f, 0.05f, 0.92f});

    _card = &Element("Card", root, {0.0f, 0.0f}, {860.0f, 1240.0f});
    _card->AddComponent<Engine::UI::Image>().SetColor({0.93f, 0.93f, 0.96f, 1.0f});
    auto& card = _card->AddComponent<Engine::UI::Button>();
    card.SetTransition(Engine::UI::ButtonTransition::None);
    card.OnClick().Add([this] {
        if (auto sdk = _sdk.lock()) {
            sdk->Click();
        }
    });
    Label("Title", *_card, {0.0f, 520.0f}, {800.0f, 120.0f}, 80.0f, "Advertisement", {0.12f, 0.12f, 0.16f, 1.0f});
    auto& picture = Element("Picture", *_card, {0.0f, 40.0f}, {700.0f, 700.0f});
    auto& image = picture.AddComponent<Engine::UI::Image>();
    image.SetColor(rewarded ? glm::vec4{0.96f, 0.71f, 0.22f, 1.0f} : glm::vec4{0.30f, 0.56f, 0.92f, 1.0f});
    image.SetRaycastTarget(false);
    _countdown = &Label("Countdown", *_card, {0.0f, -480.0f}, {400.0f, 160.0f}, 120.0f, "", {0.12f, 0.12f, 0.16f, 1.0f});

    _close = &Element("Close", root, {420.0f, 760.0f}, {160.0f, 160.0f});
    _close->AddComponent<Engine::UI::Image>().SetColor({0.85f, 0.2f, 0.2f, 1.0f});
    _close->AddComponent<Engine::UI::Button>().OnClick().Add([this] {
        if (auto sdk = _sdk.lock()) {
            sdk->Close();
        }
    });
    Label("X", *_close, {0.0f, 0.0f}, {160.0f, 160.0f}, 100.0f, "X", {1.0f, 1.0f, 1.0f, 1.0f});
    _close->SetActive(false);
    if (auto sdk = _sdk.lock()) {
        ShowSeconds(static_cast<int>(std::ceil(sdk->SecondsLeft())));
    }
}

void PlaceholderAdView::ShowSeconds(int seconds) {
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    char text[16];
    char* end = std::to_chars(text, text + sizeof(text), seconds).ptr;
    _countdown->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}

bool PlaceholderAdView::IsCloseShown() const { return _close && _close->ActiveSelf(); }

void PlaceholderAdView::ShowClose() {
    ShowSeconds(0);
    _close->SetActive(true);
}

void PlaceholderAdView::Dismiss() {
    if (_dismissed) {
        return;
    }
    _dismissed = true;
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
    if (sdk->IsShowing()) {
        ShowSeconds(static_cast<int>(std::ceil(sdk->SecondsLeft())));
    }
}

void PlaceholderAdView::OnDestroy() {
    if (auto sdk = _sdk.lock()) {
        sdk->ViewGone(*this);
    }
}

} // namespace Keldrin
