#pragma once
// The terms-and-privacy popup, built from the layout file the settings name: header with the company
// logo, description (or the Hindi block), two link buttons and the accept button, over everything on
// screen. It is laid out while invisible and shows on the fourth frame. Closing it tells whether the
// accept button (or the manager) closed it; a popup destroyed without that (quit, teardown) says no.

#include "consent/UserConsentLocalization.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/LayoutBinding.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class CanvasGroup;
class EventSystem;
class Font;
class Image;
class Text;
struct Sprite;
} // namespace Engine::UI

namespace Vantor {

// The header: a big logo alone, a small logo under a second image, or nothing.
class HeaderBlockController : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<HeaderBlockController>& b);
    void Setup(std::shared_ptr<Engine::UI::Sprite> companyLogo, std::shared_ptr<Engine::UI::Sprite> topImage);
    bool HasCompanyLogo() const { return _hasCompanyLogo; }
    bool IsBigCompanyLogo() const { return _isBigCompanyLogo; }

    Engine::UI::Image* _smallLogoImage = nullptr;
    Engine::UI::Image* _bigLogoImage = nullptr;
    Engine::UI::Image* _topImage = nullptr;
    Engine::GameObject* _headerContainer = nullptr;
    Engine::GameObject* _bigCompanyLogo = nullptr;
    Engine::GameObject* _smallCompanyLogo = nullptr;
    Engine::GameObject* _smallLogoExtraSpace = nullptr;
    Engine::GameObject* _smallLogoTopImage = nullptr;

private:
    bool _hasCompanyLogo = false;
    bool _isBigCompanyLogo = false;
};

// Takes the description's place for Hindi; the company name goes in a short or a long line.
class HindiBlockController : public Engine::Component {
public:
    static constexpr size_t LongName = 12;
    static void Fields(Engine::UI::Binder<HindiBlockController>& b);
    void SetCompanyName(const std::string& name);

    Engine::GameObject* shortCompanyNameBlock = nullptr;
    Engine::GameObject* longCompanyNameBlock = nullptr;
    Engine::UI::Text* shortCompanyNameTextView = nullptr;
    Engine::UI::Text* longCompanyNameTextView = nullptr;
};

// A fixed Hindi sentence of the template, written in Devanagari and drawn in the legacy font.
class hindiGlyph : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<hindiGlyph>& b);
    void Start() override;

    Engine::UI::Text* hindiText = nullptr;
};

class GDPRWindowController : public Engine::Component {
public:
    static constexpr int FramesUntilVisible = 4;

    static void RegisterLayoutTypes();                     // The package's own components, by name
    // Builds a popup from the layout "UI/Layouts/<popupTemplate>" under the active scene's root.
    static GDPRWindowController& Create(const std::string& popupTemplate);
    static void Fields(Engine::UI::Binder<GDPRWindowController>& b);

    void Initialize(std::function<void(bool accepted)> onAccept, const std::string& headerText, const std::string& mainText,
        const std::string& termsButton, const std::string& privacyButton, const std::string& linkTerms,
        const std::string& linkPrivacy, const std::string& accept, bool isHindi, bool goesOverflow, bool isThai,
        bool isArabic, const std::string& companyName, const std::string& companyLogo, const std::string& topImage);
    void Close() { Close(true); }                          // The accept button's action
    void Close(bool accepted);                             // Runs the close action once
    void AddOnClickListener(std::function<void()> callback);
    static std::string ToOneLine(const std::string& text);

    bool IsClosed() const { return _isClosed; }
    Engine::UI::Button* AcceptButton() const { return _acceptButton; }
    const GdprTexts& Texts() const { return _texts; }

    Engine::UI::Text* _headerText = nullptr;
    Engine::UI::Text* _gdprText = nullptr;
    Engine::UI::Text* _termsText = nullptr;
    Engine::UI::Text* _privacyText = nullptr;
    Engine::UI::Text* _acceptText = nullptr;
    Engine::UI::Text* _termsOutline = nullptr;              // The outline is drawn by the text itself
    Engine::UI::Text* _privacyOutline = nullptr;
    Engine::UI::Text* _acceptOutline = nullptr;
    Engine::UI::Button* _acceptButton = nullptr;
    Engine::UI::Button* _termsButton = nullptr;
    Engine::UI::Button* _privacyButton = nullptr;
    Engine::UI::EventSystem* _eventSystem = nullptr;
    std::string thaiFont, hindiFont, defaultFont;           // Font resource paths
    HeaderBlockController* headerBlockController = nullptr;
    HindiBlockController* hindiBlockController = nullptr;
    Engine::GameObject* isoIosText = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;

protected:
    void OnDestroy() override;

private:
    Engine::Routine ShowOnFourthFrame();

    std::function<void(bool)> _onClose;
    bool _isClosed = false;
    GdprTexts _texts;
    Engine::RoutineHandle _setup;
};

// Fonts of the popup: the legacy Hindi font alone, so a missing character shows a box; the others
// with the scripts they may meet.
std::shared_ptr<Engine::UI::Font> ConsentFont(const std::string& path, bool withFallbacks);
// A sprite of a whole picture by resource path; none when empty or missing.
std::shared_ptr<Engine::UI::Sprite> ConsentSprite(const std::string& path);

// Tracking-usage texts per language, read only by the phone platform that asks for tracking.
struct UTUDLocalization {
    std::string Code;
    std::string LocalizedText;
};

class UTUDLocalizationSettings {
public:
    explicit UTUDLocalizationSettings(std::vector<UTUDLocalization> localizations = {}) : _localizations(std::move(localizations)) {}
    const std::vector<UTUDLocalization>& Localization() const { return _localizations; }

private:
    std::vector<UTUDLocalization> _localizations;
};

} // namespace Vantor
