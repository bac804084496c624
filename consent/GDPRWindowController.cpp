#include "consent/GDPRWindowController.h"

#include "consent/UserConsentManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vantor {

namespace {

using namespace Engine::UI;
using Engine::GameObject;

GameObject& Element(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& object = GameObject::Create(name, &parent);
    object.SetLayer(Engine::Layers::UI);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSize(size);
    return object;
}

Text& Label(GameObject& object, const std::string& text, float size, glm::vec4 color) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetWordWrap(true);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

Button& LinkButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    auto& object = Element(name, parent, position, size);
    object.AddComponent<Image>().SetColor(color);
    return object.AddComponent<Button>();
}

} // namespace

GDPRWindowController& GDPRWindowController::Create(const std::string& popupTemplate) {
    using namespace Engine::UI;
    using Engine::GameObject;
    auto& root = GameObject::Create(popupTemplate.empty() ? "GDPRWindow" : popupTemplate);
    root.SetLayer(Engine::Layers::UI);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    if (!EventSystem::Current()) {
        root.AddComponent<EventSystem>();
    }
    return root.AddComponent<GDPRWindowController>();
}

// The logo images stay plain blocks until the popup has its own layouts.
void GDPRWindowController::Initialize(std::function<void(bool)> onClose, const GdprTexts& texts, const std::string& termsLink,
    const std::string& privacyLink, const std::string& companyName, const std::string& /*companyLogo*/,
    const std::string& /*headerImage*/) {
    _onClose = std::move(onClose);
    _texts = texts;
    using namespace Engine::UI;
    using Engine::GameObject;
    GameObject& root = GetGameObject();
    // The dim layer catches every touch that misses the panel, so nothing under the popup is pressed.
    auto& dim = Element("Dim", root, {0.0f, 0.0f}, {4000.0f, 8000.0f});
    dim.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    auto& panel = Element("Panel", root, {0.0f, 150.0f}, {1000.0f, 1500.0f});
    panel.AddComponent<Image>().SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    const glm::vec4 ink{0.1f, 0.1f, 0.12f, 1.0f};
    auto& logo = Element("CompanyLogo", panel, {0.0f, 620.0f}, {180.0f, 180.0f});
    logo.AddComponent<Image>().SetColor({0.96f, 0.78f, 0.25f, 1.0f});
    Label(Element("CompanyName", panel, {0.0f, 490.0f}, {900.0f, 70.0f}), companyName, 44.0f, ink);
    Label(Element("Header", panel, {0.0f, 400.0f}, {900.0f, 90.0f}), texts.Header, 60.0f, ink);
    Label(Element("Description", panel, {0.0f, 200.0f}, {900.0f, 300.0f}), texts.Description, 38.0f, ink);
    const glm::vec4 link{0.85f, 0.88f, 0.95f, 1.0f};
    Button& terms = LinkButton("TermsButton", panel, {-230.0f, -400.0f}, {420.0f, 110.0f}, link);
    Label(Element("Label", terms.GetGameObject(), {0.0f, 0.0f}, {400.0f, 100.0f}), texts.TermsButton, 38.0f, ink);
    terms.OnClick().Add([termsLink] { UserConsentManager::Log("Open link: " + termsLink); });
    Button& privacy = LinkButton("PrivacyButton", panel, {230.0f, -400.0f}, {420.0f, 110.0f}, link);
    Label(Element("Label", privacy.GetGameObject(), {0.0f, 0.0f}, {400.0f, 100.0f}), texts.PrivacyButton, 38.0f, ink);
    privacy.OnClick().Add([privacyLink] { UserConsentManager::Log("Open link: " + privacyLink); });
    // The accept button sits in the middle of the screen, where a tap finds it on any screen size.
    _accept = &LinkButton("AcceptButton", root, {0.0f, 0.0f}, {640.0f, 170.0f}, {0.2f, 0.62f, 0.32f, 1.0f});
    Label(Element("Label", _accept->GetGameObject(), {0.0f, 0.0f}, {620.0f, 160.0f}), texts.AcceptButton, 56.0f, {1, 1, 1, 1});
    _accept->OnClick().Add([this] { Close(true); });
}

void GDPRWindowController::Close(bool accepted) {
    if (_closed) {
        return;
    }
    _closed = true;
    if (auto onClose = std::move(_onClose)) {
        onClose(accepted);
    }
}

void GDPRWindowController::OnDestroy() { Close(false); }

} // namespace Vantor
