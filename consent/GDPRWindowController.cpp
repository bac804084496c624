/*
 * Builds the terms-and-privacy popup from a layout file and runs it until it closes. Create loads
 * the template and returns its controller; Initialize must follow, to fill in logo, fonts, texts
 * and button actions and to start the routine that makes the popup visible. Hindi goes its own
 * way: its labels are converted to suit a legacy font, and a separate block stands in for the
 * description. The accept button and destruction both end in Close, which reports the result once.
 */
#include "consent/GDPRWindowController.h"

#include "consent/UnicodeToKruti.h"
#include "consent/UserConsentTextRules.h"
#include "consent/Utf16.h"
#include "engine/OpenUrl.h"
#include "engine/SystemInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <map>

namespace Vantor {

namespace {

using namespace Engine::UI;
using Engine::GameObject;

constexpr glm::vec2 LinkOutlineOffset{0.3f, -0.3f};
// Channels are written on the 0 to 255 scale; an alpha of 128 becomes about 0.5, so the link
// outline is half transparent.
constexpr glm::vec4 LinkOutlineColor{27.0f / 255.0f, 81.0f / 255.0f, 232.0f / 255.0f, 128.0f / 255.0f};
constexpr glm::vec2 AcceptOutlineOffset{1.0f, -1.0f};
constexpr glm::vec4 AcceptOutlineColor{56.0f / 255.0f, 165.0f / 255.0f, 36.0f / 255.0f, 1.0f};
constexpr float ThaiHeaderSize = 80.0f, ThaiDescriptionSize = 60.0f, ThaiAcceptSize = 80.0f, ThaiLinkSize = 80.0f;

// This helper and the two below pass over a null reference, so parts a template leaves unbound are
// skipped.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(Image* image, std::shared_ptr<Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void SetOutline(Text* text, glm::vec2 offset, glm::vec4 color) {
    if (text) text->SetOutline(true, offset, color);
}

} // namespace

std::shared_ptr<Font> ConsentFont(const std::string& path, bool withFallbacks) {
    // Shared while a popup uses them; nothing outlives the last popup.
    static std::map<std::pair<std::string, bool>, std::weak_ptr<Font>> fonts;
    // A new key gets an empty slot here, which is filled further down. The flag is part of the key
    // because the same font with and without fallbacks has to be two objects.
    std::weak_ptr<Font>& cached = fonts[{path, withFallbacks}];
    std::shared_ptr<Font> font = cached.lock();
    if (!font) {
        font = Font::Load(path);
        if (withFallbacks) {
            // Reached only on a fresh load, so a font found in the cache doesn't collect the same
            // fallbacks again.
            font->AddFallback(Font::Load("Fonts/NotoSans-Regular"));
            Text::AddScriptFallbacks(*font);
        }
        cached = font;
    }
    return font;
}

std::shared_ptr<Sprite> ConsentSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::Load(path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprite->textureSize = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The rectangle covers the whole picture: a 512 by 128 texture gives {0, 0, 512, 128}.
    sprite->rect = {0.0f, 0.0f, sprite->textureSize.x, sprite->textureSize.y};
    // Moved last, because the size above is still read through this pointer.
    sprite->texture = std::move(texture);
    return sprite;
}

// ---------------------------------------------------------------------------------------------

void HeaderBlockController::Fields(Binder<HeaderBlockController>& b) {
    b.Field("_smallLogoImage", &HeaderBlockController::_smallLogoImage);
    b.Field("_bigLogoImage", &HeaderBlockController::_bigLogoImage);
    b.Field("_topImage", &HeaderBlockController::_topImage);
    b.Field("_headerContainer", &HeaderBlockController::_headerContainer);
    b.Field("_bigCompanyLogo", &HeaderBlockController::_bigCompanyLogo);
    b.Field("_smallCompanyLogo", &HeaderBlockController::_smallCompanyLogo);
    b.Field("_smallLogoExtraSpace", &HeaderBlockController::_smallLogoExtraSpace);
    b.Field("_smallLogoTopImage", &HeaderBlockController::_smallLogoTopImage);
}

void HeaderBlockController::Setup(std::shared_ptr<Sprite> companyLogo, std::shared_ptr<Sprite> topImage) {
    // The case is settled before the pointers are moved away below. A logo alone is big, a logo
    // with a top image is small, and a top image without a logo hides the whole header.
    _hasCompanyLogo = companyLogo != nullptr;
    _isBigCompanyLogo = _hasCompanyLogo && !topImage;
    bool small = _hasCompanyLogo && !_isBigCompanyLogo;
    if (_isBigCompanyLogo) {
        SetSprite(_bigLogoImage, std::move(companyLogo));
    } else if (small) {
        SetSprite(_smallLogoImage, std::move(companyLogo));
        SetSprite(_topImage, std::move(topImage));
    }
    // Each object is switched explicitly on or off, so the result doesn't depend on the template's
    // own state or on an earlier Setup.
    SetActive(_headerContainer, _hasCompanyLogo);
    SetActive(_bigCompanyLogo, _isBigCompanyLogo);
    SetActive(_smallCompanyLogo, small);
    SetActive(_smallLogoExtraSpace, small);
    SetActive(_smallLogoTopImage, small);
}

void HindiBlockController::Fields(Binder<HindiBlockController>& b) {
    b.Field("shortCompanyNameBlock", &HindiBlockController::shortCompanyNameBlock);
    b.Field("longCompanyNameBlock", &HindiBlockController::longCompanyNameBlock);
    b.Field("shortCompanyNameTextView", &HindiBlockController::shortCompanyNameTextView);
    b.Field("longCompanyNameTextView", &HindiBlockController::longCompanyNameTextView);
}

void HindiBlockController::SetCompanyName(const std::string& name) {
    // Counts UTF-16 units, not bytes. Five Devanagari letters take 15 bytes in UTF-8 but 5 units,
    // so they count as short; 12 units or more are long.
    bool isShort = Utf16::FromUtf8(name).size() < LongName;
    // Only the chosen block is touched; the other keeps the state the template gave it.
    SetActive(isShort ? shortCompanyNameBlock : longCompanyNameBlock, true);
    if (Text* view = isShort ? shortCompanyNameTextView : longCompanyNameTextView) view->SetText(name);
}

void hindiGlyph::Fields(Binder<hindiGlyph>& b) { b.Field("hindiText", &hindiGlyph::hindiText); }

void hindiGlyph::Start() {
    // Converts the text in place, so it is meant to run once: a second pass would treat converted
    // text as Devanagari. The matching font comes from GDPRWindowController::Initialize.
    if (hindiText) hindiText->SetText(UnicodeToKruti::Convert(hindiText->GetText()));
}

// ---------------------------------------------------------------------------------------------

void GDPRWindowController::Fields(Binder<GDPRWindowController>& b) {
    using C = GDPRWindowController;
    b.Field("_headerText", &C::_headerText).Field("_gdprText", &C::_gdprText).Field("_termsText", &C::_termsText);
    b.Field("_privacyText", &C::_privacyText).Field("_acceptText", &C::_acceptText);
    b.Field("_termsOutline", &C::_termsOutline).Field("_privacyOutline", &C::_privacyOutline);
    b.Field("_acceptOutline", &C::_acceptOutline);
    b.Field("_acceptButton", &C::_acceptButton).Field("_termsButton", &C::_termsButton);
    b.Field("_privacyButton", &C::_privacyButton).Field("_eventSystem", &C::_eventSystem);
    b.Field("thaiFont", &C::thaiFont).Field("hindiFont", &C::hindiFont).Field("defaultFont", &C::defaultFont);
    b.Field("headerBlockController", &C::headerBlockController);
    b.Field("hindiBlockController", &C::hindiBlockController);
    b.Field("isoIosText", &C::isoIosText).Field("canvasGroup", &C::canvasGroup);
}

void GDPRWindowController::RegisterLayoutTypes() {
    LayoutTypes::Register<GDPRWindowController>("GDPRWindowController");
    LayoutTypes::Register<HeaderBlockController>("HeaderBlockController");
    LayoutTypes::Register<HindiBlockController>("HindiBlockController");
    LayoutTypes::Register<hindiGlyph>("hindiGlyph");
    LayoutTypes::Register<EventSystem>("EventSystem");
}

GDPRWindowController& GDPRWindowController::Create(const std::string& popupTemplate) {
    // The template refers to components by name, so the names have to be registered before it is
    // loaded.
    RegisterLayoutTypes();
    GameObject& root = Layout::Load(popupTemplate);
    auto* popup = root.GetComponent<GDPRWindowController>();
    if (!popup) {
        // The objects of the template exist by now, so they are removed before the throw;
        // otherwise a popup nobody controls would stay in the scene.
        GameObject::Destroy(root);
        throw LayoutError(std::string(Layout::Folder) + popupTemplate + ".json", "", "components",
                          "the popup template has no GDPRWindowController");
    }
    return *popup;
}

// The five texts, the three buttons and the header block are used without a null check, so a
// template must bind them; the Hindi block is needed for Hindi only. The canvas group, the event
// system, the outlines and the platform note may be null.
void GDPRWindowController::Initialize(std::function<void(bool)> onAccept, const std::string& headerText,
    const std::string& mainText, const std::string& termsButton, const std::string& privacyButton,
    const std::string& linkTerms, const std::string& linkPrivacy, const std::string& accept, bool isHindi,
    bool goesOverflow, bool isThai, bool isArabic, const std::string& companyName, const std::string& companyLogo,
    const std::string& topImage) {
    _onClose = std::move(onAccept);
    _isClosed = false;
    // Holds the texts as passed in, before link labels are put on one line or converted for Hindi,
    // so Texts() doesn't return what is drawn.
    _texts = GdprTexts{headerText, mainText, termsButton, privacyButton, accept, isHindi, goesOverflow, isThai, isArabic};
    // Transparent rather than inactive, so the popup can be laid out while nothing shows.
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    // A routine left from an earlier call would otherwise make the popup visible before the new
    // texts are laid out.
    _setup.Stop();

    // 1. The header.
    headerBlockController->Setup(ConsentSprite(companyLogo), ConsentSprite(topImage));

    // 2. Fonts and the Hindi block.
    Text* linkAndTitles[] = {_headerText, _termsText, _privacyText, _acceptText};
    std::string header = headerText, terms = ToOneLine(termsButton), privacy = ToOneLine(privacyButton), acceptLabel = accept;
    if (isHindi) {
        auto font = ConsentFont(hindiFont, false);
        for (Text* t : linkAndTitles) t->SetFont(font);
        // Conversion and font belong together: converted text is readable only in the legacy font,
        // and that font can't draw the Devanagari original. The copies are changed, not the
        // arguments.
        for (std::string* s : {&header, &terms, &privacy, &acceptLabel}) *s = UnicodeToKruti::Convert(*s);
        for (hindiGlyph* glyph : hindiBlockController->GetGameObject().GetComponentsInChildren<hindiGlyph>(true)) {
            if (glyph->hindiText) glyph->hindiText->SetFont(font);
        }
        hindiBlockController->GetGameObject().SetActive(true);
        hindiBlockController->SetCompanyName(companyName);
        // Hidden because the Hindi block takes its place. It still receives the main text below,
        // which then isn't seen.
        _gdprText->GetGameObject().SetActive(false);
    } else if (isThai) {
        auto font = ConsentFont(thaiFont, true);
        for (Text* t : linkAndTitles) t->SetFont(font);
        _gdprText->SetFont(font);
        _headerText->SetAutoSizeMax(ThaiHeaderSize);
        _gdprText->SetAutoSizeMax(ThaiDescriptionSize);
        _acceptText->SetAutoSizeMax(ThaiAcceptSize);
        for (Text* t : {_termsText, _privacyText}) {
            // Automatic sizing is switched off with its limits kept, so that the fixed size set
            // next holds for both links.
            t->SetAutoSize(false, t->AutoSizeMin(), t->AutoSizeMax());
            t->SetFontSize(ThaiLinkSize);
        }
    } else {
        // Arabic comes through here as well; its flag matters only for the outlines.
        auto font = ConsentFont(defaultFont, true);
        for (Text* t : linkAndTitles) t->SetFont(font);
        _gdprText->SetFont(font);
    }

    // 3. Outlines for the scripts whose strokes the template's outline would blot.
    if (isHindi || isThai || isArabic) {
        SetOutline(_termsOutline, LinkOutlineOffset, LinkOutlineColor);
        SetOutline(_privacyOutline, LinkOutlineOffset, LinkOutlineColor);
        SetOutline(_acceptOutline, AcceptOutlineOffset, AcceptOutlineColor);
    }

    // 4. The Arabic and Hebrew descriptions come in lines already.
    if (goesOverflow) _gdprText->SetWordWrap(false);

    // 5. The texts.
    _headerText->SetText(header);
    _gdprText->SetText(mainText);
    _termsText->SetText(terms);
    _privacyText->SetText(privacy);
    _acceptText->SetText(acceptLabel);

    // 6. Buttons; a link leaves the popup open.
    _acceptButton->OnClick().Add([this] { Close(); });
    // The links are captured by value, since the parameters are references to strings that may be
    // gone by the time of a click.
    _privacyButton->OnClick().Add([linkPrivacy] { Engine::OpenUrl(linkPrivacy); });
    _termsButton->OnClick().Add([linkTerms] { Engine::OpenUrl(linkTerms); });

    // 7. The phone platform's note is for its builds only.
    if (Engine::SystemInfo::IsDevelopmentBuild() && isoIosText) isoIosText->SetActive(false);

    // 8. Input: the popup's own event system only when the scene has none running.
    if (_eventSystem) _eventSystem->SetEnabled(EventSystem::Current() == nullptr);

    // 9. Shown once laid out.
    _setup = Engine::StartRoutine(*this, ShowOnFourthFrame());
}

Engine::Routine GDPRWindowController::ShowOnFourthFrame() {
    // Waits for four frame changes, with `frame` running from 0 to 3, and then raises the alpha.
    for (int frame = 0; frame < FramesUntilVisible; ++frame) {
        co_await Engine::NextFrame{};
    }
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}

void GDPRWindowController::Close(bool accepted) {
    if (_isClosed) return;
    // Set before the callback runs. If the callback destroys the popup, OnDestroy calls
    // Close(false), which returns at the check above; otherwise an accepted popup would also
    // report a no.
    _isClosed = true;
    // The action is moved into a local, so it stays alive even if it destroys this popup while
    // running. An empty action is skipped.
    if (auto onClose = std::move(_onClose)) onClose(accepted);
}

void GDPRWindowController::AddOnClickListener(std::function<void()> callback) {
    // Adds to the listeners of the accept button, so the Close that Initialize registered still
    // runs.
    _acceptButton->OnClick().Add(std::move(callback));
}

std::string GDPRWindowController::ToOneLine(const std::string& text) { return UserConsentTextRules::ToOneLine(text); }

// Does nothing after an ordinary close; a popup still open reports false, so whoever waits for the
// answer gets one.
void GDPRWindowController::OnDestroy() { Close(false); }

} // namespace Vantor
