// The localisation asset: the language chosen on load, SetLanguage, the getters' rules, and the shipped
// entries, processed as the popup does, drawn without a missing glyph in the fonts the popup gives them.
#include "consent/UserConsentLocalization.h"

#include "consent/UnicodeToKruti.h"
#include "consent/Utf16.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace Vantor {
namespace {

// A complete entry, so a test states only what it varies. The accept and header texts carry spaces
// at both ends to make trimming visible.
Engine::Json Entry(const std::string& iso, const std::string& terms = "Terms", const std::string& description = "Hi") {
    return {{"languageIso", iso}, {"GDPRDescription", description}, {"GDPRAcceptButton", " OK "},
            {"GDPRHeader", " Header "}, {"GDPRTermsButton", terms}, {"GDPRPrivacyButton", "Privacy"}};
}

// The order of the entries matters to the tests, since they compare currentLanguageIndex with the
// position in this array.
Engine::Json Asset(std::initializer_list<Engine::Json> entries) {
    Engine::Json list = Engine::Json::array();
    for (const Engine::Json& e : entries) list.push_back(e);
    Engine::Json asset = Engine::Json::object();
    asset["localizations"] = list;
    return asset;
}

// A device code is matched without regard to case, and "ar-eg" also finds the plain "ar". A match
// keeps the device's spelling as the current language. Without one the English entry is taken,
// here at index 1 and not simply the first, under its own spelling "en-US", and the miss is
// logged.
TEST(UserConsentLocalization, ChoosesTheDeviceLanguageOnLoad) {
    Engine::Json asset = Asset({Entry("de-DE"), Entry("en-US"), Entry("iw-IL"), Entry("sr-Latn"), Entry("ar")});
    struct Case {
        const char* device;
        const char* current;
        int index;
        bool logged;
    } cases[] = {{"en-gb", "en-gb", 1, false}, {"iw-il", "iw-il", 2, false}, {"sr-latn", "sr-latn", 3, false},
                 {"ar-eg", "ar-eg", 4, false}, {"tlh-qo", "en-US", 1, true}, {"", "en-US", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Must exist before the object below, because the language is chosen, and a miss logged,
        // during construction.
        Engine::LogCapture log;
        UserConsentLocalization l(asset, c.device);
        EXPECT_EQ(l.currentLanguage, c.current);
        EXPECT_EQ(l.currentLanguageIndex, c.index);
        EXPECT_EQ(log.Contains("[Orvane User Consent Manager] Can't find language with iso " + std::string(c.device) + "!"),
                  c.logged);
    }
}

TEST(UserConsentLocalization, SetLanguageKeepsTheEntrysCodeAsWritten) {
    // The two Portuguese entries stand in this order on purpose of the check: a match on "pt"
    // alone would stop at the first and never reach pt-BR.
    UserConsentLocalization l(Asset({Entry("en-US"), Entry("pt-PT", "Termos"), Entry("pt-BR", "Termos de Uso")}), "en-us");
    l.SetLanguage("PT-BR");
    EXPECT_EQ(l.currentLanguage, "pt-BR");
    EXPECT_EQ(l.currentLanguageIndex, 0);                  // Stored only at load
    // "pt-BR" is not lower case, so the next lookup finds the first Portuguese entry.
    EXPECT_EQ(l.GetLocalization().languageIso, "pt-PT");
    // An unknown code throws before anything is changed, so the language set earlier stays in
    // force. This differs from loading, which falls back to English.
    EXPECT_THROW(l.SetLanguage("fr-FR"), std::runtime_error);
    EXPECT_EQ(l.currentLanguage, "pt-BR");
}

// A long link text is broken at its last space so that it fits on two lines: the one with 24
// characters moves "ok" to the second line, while the one with 17 stays whole.
TEST(UserConsentLocalization, GettersTrimAndBreakLongLinkTexts) {
    struct Case {
        const char* terms;
        const char* expected;
    } cases[] = {
        {"Read our terms of use ok", "Read our terms of use\nok"},   // 24 characters, three spaces
        {" Terms of Use now ", "Terms of Use now"},                   // 18 with its spaces: the last is at the end
        {"Terms and privacy", "Terms and privacy"},                   // 17: trimmed only
        {"TermsOfUseAndMore!  ", "TermsOfUseAndMore!"},              // Trimmed by the entry before the getter
    };
    for (const Case& c : cases) {
        UserConsentLocalization l(Asset({Entry("en-US", c.terms)}), "en-us");
        EXPECT_EQ(l.GetGDPRTermsButtonTextLocalized(), c.expected) << c.terms;
    }
    // The company name replaces the placeholder and the outer spaces go, so " Play <companyname>!
    // " becomes "Play Orvane Games!".
    UserConsentLocalization l(Asset({Entry("en-US", "t", " Play <companyname>! ")}), "en-us");
    EXPECT_EQ(l.GetAcceptText(), "OK");
    EXPECT_EQ(l.GetGDPRHeaderLocalized(), "Header");
    EXPECT_EQ(l.GetGDPRDescriptionLocalized("Orvane Games"), "Play Orvane Games!");
    EXPECT_FALSE(l.IsOverflowRequired());
}

// One object goes through all the languages, so the flags must follow each change. The closing
// en-us case shows that they are cleared again. Overflow is needed for Arabic and Hebrew, but the
// Arabic flag is set for Arabic alone.
TEST(UserConsentLocalization, FlagsFollowTheCurrentEntry) {
    UserConsentLocalization l(Asset({Entry("en-US"), Entry("ar"), Entry("iw-IL"), Entry("hi"), Entry("th")}), "en-us");
    struct Case {
        const char* code;
        bool overflow, hindi, thai, arabic;
    } cases[] = {{"ar", true, false, false, true}, {"iw-il", true, false, false, false}, {"hi", false, true, false, false},
                 {"th", false, false, true, false}, {"en-us", false, false, false, false}};
    for (const Case& c : cases) {
        l.SetLanguage(c.code);
        GdprTexts t = l.Texts("Orvane Games");
        EXPECT_EQ(t.IsOverflowRequired, c.overflow) << c.code;
        EXPECT_EQ(t.IsHindi, c.hindi) << c.code;
        EXPECT_EQ(t.IsThai, c.thai) << c.code;
        EXPECT_EQ(t.IsArabic, c.arabic) << c.code;
    }
}

// The loader is strict both ways: a missing text and an unknown field are each refused, so a
// misspelt field name can't go unnoticed. The message gives the entry's index and the field.
TEST(UserConsentLocalization, BadAssetsAreRefusedNamingTheField) {
    Engine::Json noText = Asset({Entry("en-US")});
    noText["localizations"][0].erase("GDPRHeader");
    Engine::Json extra = Asset({Entry("en-US")});
    extra["localizations"][0]["GDPRFooter"] = "x";
    struct Case {
        Engine::Json asset;
        const char* message;
    } cases[] = {{Engine::Json::object(), "needs \"localizations\""},
                 {noText, "localizations[0].GDPRHeader must be a text"},
                 {extra, "unknown field \"GDPRFooter\""}};
    for (const Case& c : cases) {
        try {
            UserConsentLocalization l(c.asset, "en-us");
            // Reached only if the constructor accepted the asset, so a lost check fails the test
            // instead of passing silently.
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Without any English entry every getter fails.
    Engine::LogCapture log;
    // Construction succeeds even though neither French nor English is there. The error comes only
    // when a getter needs an entry to read.
    UserConsentLocalization german(Asset({Entry("de-DE")}), "fr-fr");
    EXPECT_THROW(german.GetGDPRHeaderLocalized(), std::runtime_error);
}

// ---------------------------------------------------------------------------------------------

class ShippedLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(root, nullptr) << "KELDRIN_RESOURCES is not set";
        Engine::Resources::SetRoot(root);
        // One atlas is shared by all the fonts loaded here.
        auto atlas = std::make_shared<Engine::UI::GlyphAtlas>(256, 4);
        // Kept apart from the list below, because this font draws Hindi shapes under Latin codes.
        // In the list it would claim Latin letters that the ordinary fonts lack.
        _legacy = Engine::UI::Font::Load("Fonts/HindiLegacy-Regular", atlas);
        for (const char* f : {"Fonts/NotoSans-Regular", "Fonts/NotoSans-Bold", "Fonts/NotoSansArabic-Regular",
                              "Fonts/NotoSansHebrew-Regular", "Fonts/NotoSansThai-Regular"}) {
            _chain.push_back(Engine::UI::Font::Load(f, atlas));
        }
    }
    // Code points no font of the list draws; line breaks are not drawn.
    static std::string Missing(const std::string& text, const std::vector<std::shared_ptr<Engine::UI::Font>>& fonts) {
        std::string missing;
        // Goes through UTF-16 units, so a character beyond U+FFFF would be looked up as two
        // surrogate halves.
        for (char16_t c : Utf16::FromUtf8(text)) {
            bool found = c == u'\n' || std::any_of(fonts.begin(), fonts.end(), [&](const auto& f) { return f->HasGlyph(c); });
            if (!found) missing += " U+" + std::to_string(static_cast<int>(c));
        }
        // Empty when everything can be drawn. Callers compare with "" so that a failure prints the
        // characters concerned.
        return missing;
    }
    std::shared_ptr<Engine::UI::Font> _legacy;
    std::vector<std::shared_ptr<Engine::UI::Font>> _chain;
};

TEST_F(ShippedLocalizationTest, EveryEntryDrawsWithoutAMissingGlyph) {
    UserConsentLocalization l = UserConsentLocalization(Engine::Resources::LoadJson("UserConsentLocalization"), "en-us");
    std::vector<std::string> isos;
    for (const auto& entry : l.localizations) isos.push_back(entry.languageIso);
    // These languages must be present. Others may be added without a change here, and the loop
    // below checks them as well, since it runs over what the asset holds.
    for (const char* expected : {"en-US", "de-DE", "fr-FR", "id-ID", "it-IT", "pl-PL", "pt-BR", "ru-RU", "es-ES",
                                        "uk-UA", "ar", "iw-IL", "hi", "th"}) {
        EXPECT_NE(std::find(isos.begin(), isos.end(), expected), isos.end()) << expected;
    }
    for (const std::string& iso : isos) {
        SCOPED_TRACE(iso);
        l.SetLanguage(iso);
        GdprTexts t = l.Texts("Orvane Games");
        // A placeholder left in the text would be shown to the player as it stands.
        EXPECT_EQ(t.Description.find("<companyname>"), std::string::npos);
        for (const std::string* text : {&t.Header, &t.TermsButton, &t.PrivacyButton, &t.AcceptButton}) {
            // Hindi must be converted first, as the legacy font has no glyphs at the Devanagari
            // code points. The other languages are checked just as Texts returns them.
            if (t.IsHindi) {
                EXPECT_EQ(Missing(UnicodeToKruti::Convert(*text), {_legacy}), "") << *text;
            } else {
                EXPECT_EQ(Missing(*text, _chain), "") << *text;
            }
        }
        if (!t.IsHindi) {                                  // Hindi shows its block instead
            EXPECT_EQ(Missing(t.Description, _chain), "") << t.Description;
        }
    }
}

// Covers the Hindi description, which the test above leaves out. Its sentences are stored in the
// window's layout and not in the localisation asset.
TEST_F(ShippedLocalizationTest, TheTemplatesHindiSentencesDrawInTheLegacyFont) {
    Engine::Json layout = Engine::Resources::LoadJson("UI/Layouts/GDPRWindow");
    int sentences = 0;
    // A std::function, because the lambda calls itself for the children and needs a name it can
    // capture.
    std::function<void(const Engine::Json&)> visit = [&](const Engine::Json& e) {
        // An element without components or children gives an empty array, so it is passed over and
        // ends the recursion.
        for (const auto& c : e.value("components", Engine::Json::array())) {
            if (c["type"] == "hindiGlyph") {
                // The sentence is in the element's own text block, not in the hindiGlyph
                // component, so an element with that component must also have a text.
                std::string text = e["text"]["text"];
                EXPECT_EQ(Missing(UnicodeToKruti::Convert(text), {_legacy}), "") << text;
                ++sentences;
            }
        }
        for (const auto& child : e.value("children", Engine::Json::array())) visit(child);
    };
    visit(layout);
    // Without a minimum the test would pass with nothing checked if the component were renamed or
    // the sentences moved.
    EXPECT_GE(sentences, 3);
}

} // namespace
} // namespace Vantor
