#pragma once
// The terms-and-privacy popup: header, description, terms and privacy links and the accept button,
// over everything on screen with its own event system when the scene has none. Closing it tells
// whether the accept button closed it; a popup destroyed without that (quit, teardown) says no.

#include "consent/UserConsentLocalization.h"
#include "engine/Object.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Vantor {

class GDPRWindowController : public Engine::Component {
public:
    static constexpr int SortingOrder = 200;               // Above the loading logo

    // Builds a popup from the template under the active scene's root.
    static GDPRWindowController& Create(const std::string& popupTemplate);

    void Initialize(std::function<void(bool accepted)> onClose, const GdprTexts& texts, const std::string& termsLink,
        const std::string& privacyLink, const std::string& companyName, const std::string& companyLogo,
        const std::string& headerImage);
    void Close(bool accepted);                             // Runs the close action once
    bool IsClosed() const { return _closed; }
    Engine::UI::Button* AcceptButton() const { return _accept; }
    const GdprTexts& Texts() const { return _texts; }

protected:
    void OnDestroy() override;

private:
    std::function<void(bool)> _onClose;
    GdprTexts _texts;
    Engine::UI::Button* _accept = nullptr;
    bool _closed = false;
};

} // namespace Vantor
