// The terms popup built from the shipped layout: per-script fonts, sizes and outlines, the Hindi block,
// the header layouts, closing once, the fourth-frame reveal, the event-system rule and the links.
#include "consent/GDPRWindowController.h"

#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "support/EngineFixture.h"

#include <cstdlib>

namespace Vantor {
namespace {

using Engine::UI::Text;

// Mirrors the four script switches of Initialize. They combine: Arabic sets overflow and arabic,
// while Hebrew sets overflow alone.
struct Script {
    bool hindi = false, overflow = false, thai = false, arabic = false;
};

class GDPRWindowControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Lets the run point at a resource folder; when the variable is unset, the root stays as
        // it was.
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) Engine::Resources::SetRoot(resources);
        Engine::ClearOpenedUrls();
        Engine::SystemInfo::SetDevelopmentBuild(false);
    }
    void TearDown() override {
        // Lifts the forced value altogether instead of setting another one, so later tests see the
        // real build type.
        Engine::SystemInfo::SetDevelopmentBuild(std::nullopt);
        Engine::ClearOpenedUrls();
        EngineFixture::TearDown();
    }

    // Creates and fills a popup with a company logo but no top image. The line break in the terms
    // title is deliberate: it must be gone once the text is on the link.
    GDPRWindowController& Show(Script s = {}, std::string companyName = "Orvane Games",
                               std::string logo = "Sprites/Consent/company_logo", std::string top = "") {
        GDPRWindowController& popup = GDPRWindowController::Create("GDPRWindow");
        // The callback writes into the fixture and also runs when a popup is destroyed, so no
        // popup may outlive the fixture.
        popup.Initialize([this](bool accepted) { closes.push_back(accepted); }, "Header", "Main text", "Terms\nof Use",
                         "Privacy", "https://example.com/terms", "https://example.com/privacy", "Accept", s.hindi,
                         s.overflow, s.thai, s.arabic, companyName, logo, top);
        return popup;
    }
    static Engine::GameObject& Find(GDPRWindowController& popup, const char* path) {
        return popup.GetTransform().Find(path)->GetGameObject();
    }

    std::vector<bool> closes;
};

TEST_F(GDPRWindowControllerTest, TextsGoInWithTheLinkTextsOnOneLine) {
    GDPRWindowController& popup = Show();
    EXPECT_EQ(popup._headerText->GetText(), "Header");
    EXPECT_EQ(popup._gdprText->GetText(), "Main text");
    EXPECT_EQ(popup._termsText->GetText(), "Terms of Use");
    EXPECT_EQ(popup._privacyText->GetText(), "Privacy");
    EXPECT_EQ(popup._acceptText->GetText(), "Accept");
    // Each line is trimmed and the parts are joined by one space; the outer spaces disappear.
    EXPECT_EQ(GDPRWindowController::ToOneLine("  Terms of\n Use  \nand more "), "Terms of Use and more");
}

// Hindi replaces the plain description with a block that has two places for the company name. The
// switch lies between 11 and 12 characters: 11 still takes the short one.
TEST_F(GDPRWindowControllerTest, HindiHidesTheDescriptionAndPicksTheNameBlockByLength) {
    struct Case {
        const char* name;
        bool shortShown, longShown;
    } cases[] = {{"Orvane Game", true, false}, {"Orvane Games", false, true}};   // 11 and 12 characters
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous popup away. Its running event system would otherwise be found by the
        // next Initialize and change that popup's setup.
        Engine::SceneManager::Reset();
        GDPRWindowController& popup = Show({.hindi = true}, c.name);
        HindiBlockController& block = *popup.hindiBlockController;
        EXPECT_TRUE(block.GetGameObject().ActiveSelf());
        EXPECT_FALSE(popup._gdprText->GetGameObject().ActiveSelf());
        EXPECT_EQ(block.shortCompanyNameBlock->ActiveSelf(), c.shortShown);
        EXPECT_EQ(block.longCompanyNameBlock->ActiveSelf(), c.longShown);
        Text* view = c.shortShown ? block.shortCompanyNameTextView : block.longCompanyNameTextView;
        EXPECT_EQ(view->GetText(), c.name);                       // Written as given
        EXPECT_NE(view->GetFont(), popup._headerText->GetFont()); // Latin stays out of the legacy font
        EXPECT_EQ(popup._acceptText->GetFont(), popup._headerText->GetFont());
    }
}

// The legacy font draws Devanagari from Latin codes in visual order, so the conversion also moves
// signs. In कि the vowel sign follows its consonant in Unicode but is drawn before it, which gives
// f and then d. In शर्तें the र् comes before त, yet its code Z ends the word.
TEST_F(GDPRWindowControllerTest, HindiTextsAreWrittenInTheLegacyEncoding) {
    GDPRWindowController& popup = GDPRWindowController::Create("GDPRWindow");
    popup.Initialize([](bool) {}, "गोपनीयता नीति", "-", "उपयोग की शर्तें", "कि", "https://a.b/t", "https://a.b/p",
                     "स्वीकार करें", true, false, false, false, "Orvane Games", "", "");
    EXPECT_EQ(popup._headerText->GetText(), "xksiuh;rk uhfr");
    EXPECT_EQ(popup._termsText->GetText(), "mi;ksx dh 'krsaZ");
    EXPECT_EQ(popup._privacyText->GetText(), "fd");
    EXPECT_EQ(popup._acceptText->GetText(), "Lohdkj djsa");
    Frames(1);   // The block's own sentences convert when they start
    Text* opening = Find(popup, "Card/HindiBlock/Opening").GetComponent<Text>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->GetText(), "bl ,si dk mi;ksx djds vki");
    // Converted text is readable only in the legacy font, so the block has to use the same font as
    // the header.
    EXPECT_EQ(opening->GetFont(), popup._headerText->GetFont());
}

TEST_F(GDPRWindowControllerTest, ThaiSizesAndOtherLanguagesKeepTheTemplate) {
    GDPRWindowController& german = Show();
    // Copied as plain numbers, because the reset below destroys this popup and leaves the
    // reference dangling.
    float headerMax = german._headerText->AutoSizeMax(), gdprMax = german._gdprText->AutoSizeMax();
    float acceptMax = german._acceptText->AutoSizeMax();
    EXPECT_TRUE(german._termsText->AutoSize());
    Engine::SceneManager::Reset();

    GDPRWindowController& thai = Show({.thai = true});
    EXPECT_EQ(thai._headerText->AutoSizeMax(), 80.0f);
    EXPECT_EQ(thai._gdprText->AutoSizeMax(), 60.0f);
    EXPECT_EQ(thai._acceptText->AutoSizeMax(), 80.0f);
    // The Thai links drop auto sizing for a fixed 80, whereas the other texts keep it and only get
    // a new upper limit.
    for (Text* t : {thai._termsText, thai._privacyText}) {
        EXPECT_FALSE(t->AutoSize());
        EXPECT_EQ(t->FontSize(), 80.0f);
    }
    EXPECT_EQ(thai._gdprText->GetFont(), thai._headerText->GetFont());
    // The template's own sizes differ, so the German popup above kept them.
    EXPECT_NE(headerMax, 80.0f);
    EXPECT_NE(gdprMax, 60.0f);
    EXPECT_NE(acceptMax, 80.0f);
}

// The overflow switch alone leaves the outlines as they are, which is why Hebrew keeps the
// template's and Arabic, with its own switch set, does not.
TEST_F(GDPRWindowControllerTest, OutlinesChangeForHindiThaiAndArabicOnly) {
    struct Case {
        const char* name;
        Script script;
        bool changed;
    } cases[] = {{"German", {}, false}, {"Hebrew", {.overflow = true}, false}, {"Hindi", {.hindi = true}, true},
                 {"Thai", {.thai = true}, true}, {"Arabic", {.overflow = true, .arabic = true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneManager::Reset();
        GDPRWindowController& popup = Show(c.script);
        glm::vec2 link = popup._termsOutline->OutlineOffset(), accept = popup._acceptOutline->OutlineOffset();
        if (c.changed) {
            // The links go from 3 down to 0.3, the accept button only to 1, so the two kinds have
            // to be checked separately.
            EXPECT_EQ(link, glm::vec2(0.3f, -0.3f));
            EXPECT_EQ(popup._privacyOutline->OutlineOffset(), glm::vec2(0.3f, -0.3f));
            EXPECT_EQ(accept, glm::vec2(1.0f, -1.0f));
        } else {
            EXPECT_EQ(link, glm::vec2(3.0f, -3.0f));             // The template's
            EXPECT_EQ(accept, glm::vec2(3.0f, -3.0f));
        }
    }
}

// A logo alone gets the big layout. Once there is a top image as well, the logo moves to the small
// place with its extra space, and the top image is shown. With neither, the whole container is
// hidden.
TEST_F(GDPRWindowControllerTest, HeaderLayoutFollowsTheLogoAndTheTopImage) {
    struct Case {
        const char* name;
        const char* logo;
        const char* top;
        bool container, big, small;
    } cases[] = {{"none", "", "", false, false, false},
                 {"big", "Sprites/Consent/company_logo", "", true, true, false},
                 {"small", "Sprites/Consent/company_logo", "Sprites/Consent/company_logo", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneManager::Reset();
        HeaderBlockController& h = *Show({}, "Orvane Games", c.logo, c.top).headerBlockController;
        EXPECT_EQ(h._headerContainer->ActiveSelf(), c.container);
        EXPECT_EQ(h._bigCompanyLogo->ActiveSelf(), c.big);
        EXPECT_EQ(h._smallCompanyLogo->ActiveSelf(), c.small);
        EXPECT_EQ(h._smallLogoExtraSpace->ActiveSelf(), c.small);
        EXPECT_EQ(h._smallLogoTopImage->ActiveSelf(), c.small);
        EXPECT_EQ(h.HasCompanyLogo(), c.container);
        EXPECT_EQ(h.IsBigCompanyLogo(), c.big);
        // Sprites are set only on the images of the chosen layout; the others stay empty and not
        // just hidden.
        EXPECT_EQ(h._bigLogoImage->GetSprite() != nullptr, c.big);
        EXPECT_EQ(h._smallLogoImage->GetSprite() != nullptr, c.small);
        EXPECT_EQ(h._topImage->GetSprite() != nullptr, c.small);
    }
}

TEST_F(GDPRWindowControllerTest, OnlyArabicAndHebrewDescriptionsStopWrapping) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word ";
    for (bool overflow : {false, true}) {
        Engine::SceneManager::Reset();
        Text& text = *Show({.overflow = overflow})._gdprText;
        // Auto sizing would shrink the text to fit and blur the difference, so the size is fixed
        // at 40.
        text.SetAutoSize(false, 10.0f, 44.0f);
        text.SetFontSize(40.0f);
        text.SetText(words);
        // Wrapped, sixty words take many lines; unwrapped, one line runs past the element.
        EXPECT_EQ(text.PreferredHeight() > 120.0f, !overflow) << overflow;
    }
}

// Whoever waits for the popup must get exactly one result. The first event wins: a second click or
// a later destruction adds nothing, and destruction without a click reports false.
TEST_F(GDPRWindowControllerTest, ClosesOnceAndSaysWhetherItWasAccepted) {
    {
        GDPRWindowController& popup = Show();
        popup.AcceptButton()->InvokeClick();
        popup.AcceptButton()->InvokeClick();
        Engine::GameObject::Destroy(popup.GetGameObject());
        Frames(1);
        EXPECT_EQ(closes, std::vector<bool>{true});   // Accept twice, then destroyed: once, accepted
    }
    closes.clear();
    {
        GDPRWindowController& popup = Show();
        Engine::GameObject::Destroy(popup.GetGameObject());
        // One frame lets the destruction go through before the results are counted.
        Frames(1);
        EXPECT_EQ(closes, std::vector<bool>{false});  // Gone unaccepted: once, not accepted
    }
}

// The popup exists from the start but stays fully transparent for three frames, then jumps to full
// opacity without a fade.
TEST_F(GDPRWindowControllerTest, InvisibleUntilTheFourthFrame) {
    GDPRWindowController& popup = Show();
    EXPECT_EQ(popup.canvasGroup->Alpha(), 0.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);
        EXPECT_EQ(popup.canvasGroup->Alpha(), 0.0f) << frame;
    }
    Frames(1);
    EXPECT_EQ(popup.canvasGroup->Alpha(), 1.0f);
}

TEST_F(GDPRWindowControllerTest, OwnEventSystemOnlyWhenTheSceneHasNoneRunning) {
    EXPECT_TRUE(Show()._eventSystem->IsEnabled());                   // Nothing else: the popup's own serves
    Engine::SceneManager::Reset();
    // Has to exist before Show, because Initialize decides which event system serves.
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    GDPRWindowController& popup = Show();
    EXPECT_FALSE(popup._eventSystem->IsEnabled());                   // The scene's serves
}

// The search for a running event system includes the popup's own. The layout therefore has to ship
// it disabled: only then can Initialize find none and switch it on, as the test above expects.
TEST_F(GDPRWindowControllerTest, AnEnabledOwnEventSystemCountsItselfAndIsSwitchedOff) {
    GDPRWindowController& popup = GDPRWindowController::Create("GDPRWindow");
    popup._eventSystem->SetEnabled(true);
    popup.Initialize([](bool) {}, "H", "M", "T", "P", "https://a.b/t", "https://a.b/p", "A", false, false, false, false,
                     "Orvane Games", "", "");
    EXPECT_FALSE(popup._eventSystem->IsEnabled());
}

// Opening a link is not an answer: the popup reports nothing and stays active, so the user can
// come back and still accept.
TEST_F(GDPRWindowControllerTest, LinksOpenAndThePopupStaysOpen) {
    GDPRWindowController& popup = Show();
    popup._termsButton->InvokeClick();
    popup._privacyButton->InvokeClick();
    EXPECT_EQ(Engine::OpenedUrls(), (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));
    EXPECT_TRUE(closes.empty());
    EXPECT_FALSE(popup.IsClosed());
    EXPECT_TRUE(popup.GetGameObject().ActiveInHierarchy());
}

TEST_F(GDPRWindowControllerTest, ThePhoneNoteIsOffInADevelopmentBuild) {
    for (bool development : {false, true}) {
        Engine::SceneManager::Reset();
        // Replaces the value forced by SetUp; TearDown lifts it again.
        Engine::SystemInfo::SetDevelopmentBuild(development);
        Engine::GameObject& note = *Show().isoIosText;
        EXPECT_FALSE(note.ActiveSelf()) << development;   // The template keeps it hidden; a development build too
    }
}

// Uses no fixture, so it clears the list of opened links itself at both ends. The scheme is
// compared without regard to case, and "https:" with nothing after it is refused.
TEST(OpenUrl, OnlyHttpsLinksAreHandedOn) {
    Engine::ClearOpenedUrls();
    std::vector<std::string> seen;
    // The opener holds a reference to the local list, so it must be replaced before this test
    // returns.
    Engine::SetUrlOpener([&](const std::string& url) { seen.push_back(url); return true; });
    Engine::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://example.com/a", true}, {"HTTPS://example.com/b", true}, {"http://example.com", false},
                 {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https:", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(Engine::OpenUrl(c.url), c.opened) << c.url;
    // Accepted links arrive unchanged, with the capital letters of the scheme kept.
    EXPECT_EQ(seen, (std::vector<std::string>{"https://example.com/a", "HTTPS://example.com/b"}));
    EXPECT_TRUE(log.Contains("[OpenUrl] Refused a link that is not https: file:///etc/passwd"));
    // OpenUrl passes on the opener's result, so a browser that fails to start is reported to the
    // caller as well as logged.
    Engine::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Engine::OpenUrl("https://example.com/c"));
    EXPECT_TRUE(log.Contains("[OpenUrl] The browser could not open https://example.com/c"));
    // With no opener installed, an https link is only logged and counts as opened.
    Engine::SetUrlOpener(nullptr);
    EXPECT_TRUE(Engine::OpenUrl("https://example.com/d"));
    EXPECT_TRUE(log.Contains("[OpenUrl] https://example.com/d"));
    Engine::ClearOpenedUrls();
}

} // namespace
} // namespace Vantor
