/*
 * Checks the text rules one by one, as plain calls without the manager or its fixture. They follow
 * the path of a popup text: a locale name becomes a language code, the code picks an entry or
 * falls back to English, and the fields of that entry are prepared for their script. Arabic and
 * Hebrew results are expected in visual order, already reversed for drawing from left to right.
 */
#include "consent/UserConsentTextRules.h"
#include "consent/Utf16.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <map>

namespace Vantor {
namespace {

using Rules = UserConsentTextRules;

// Lets the Arabic cases be written as code units, which keeps their order visible in the source;
// the rules themselves take and return UTF-8.
std::string Text(std::u16string_view units) { return Utf16::ToUtf8(units); }

TEST(UserConsentTextRules, LocaleBecomesALowerCaseLanguageCountryCode) {
    struct Case {
        std::string_view locale;
        std::string_view code;
    };
    // The second part is kept whether it is a script or a country, so "sr-Latn-RS" loses its RS.
    // Encoding and @ modifier are dropped. Only a language of exactly "he" becomes "iw"; "hei"
    // stays as it is.
    const Case cases[] = {
        {"en_US.UTF-8", "en-us"}, {"de_DE", "de-de"}, {"he_IL.UTF-8", "iw-il"}, {"he", "iw"},
        {"sr_RS@latin", "sr-rs"}, {"sr-Latn-RS", "sr-latn"}, {"sr_Latn_RS.UTF-8", "sr-latn"}, {"de", "de"},
        {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""}, {"", ""}, {"hei_XX", "hei-xx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::LanguageCodeFromLocale(c.locale), c.code) << c.locale;
    }
}

TEST(UserConsentTextRules, DeviceCodeReadsTheFirstSetLocaleVariable) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string_view code;
    };
    const Case cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "he_IL"}}, "fr-fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "he_IL"}}, "de-de"},
        {{{"LANG", "he_IL.UTF-8"}}, "iw-il"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        std::string code = Rules::DeviceLanguageCode([&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            // Returns null for an unset name, as getenv does. The pointer leads into the map of
            // the case, which outlives the call.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(log.Contains("[Orvane User Consent Manager] Lang ISO " + std::string(c.code)));
    }
}

TEST(UserConsentTextRules, EntryIsTheExactCodeElseTheFirstOfItsBaseLanguage) {
    // The order matters: "en-au" has no exact entry and takes en-GB at 1, the first English one,
    // while "en-us" matches en-US at 2. Likewise "pt" takes pt-PT at 3.
    const std::vector<std::string> isos = {"de-DE", "en-GB", "en-US", "pt-PT", "pt-BR", "iw-IL", "sr-Latn"};
    struct Case {
        std::string_view code;
        std::optional<size_t> index;
    };
    const Case cases[] = {
        {"en-us", 2}, {"en-au", 1}, {"pt-br", 4}, {"pt", 3}, {"iw-il", 5}, {"iw-IL", 5}, {"sr-latn", 6},
        {"en-US", 1},  // Not lower case: only the base language matches
        {"xx-yy", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::FindEntry(isos, c.code), c.index) << c.code;
    }
    EXPECT_TRUE(Rules::FallbackIso("en-US", "en-gb"));
    EXPECT_FALSE(Rules::FallbackIso("EN-US", "en-gb"));
}

TEST(UserConsentTextRules, UnknownDeviceLanguageLogsAndUsesEnglish) {
    const std::vector<std::string> isos = {"de-DE", "en-US"};
    {
        Engine::LogCapture log;
        Rules::Choice choice = Rules::ChooseLanguage(isos, "en-gb");
        // A match on the base language keeps the requested code and only borrows the entry's
        // index. The fallback below takes over the entry's own code instead.
        EXPECT_EQ(choice.currentLanguage, "en-gb");
        EXPECT_EQ(choice.currentLanguageIndex, 1u);
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        Engine::LogCapture log;
        Rules::Choice choice = Rules::ChooseLanguage(isos, "tlh-qo");
        EXPECT_EQ(choice.currentLanguage, "en-US");
        EXPECT_EQ(choice.currentLanguageIndex, 1u);
        EXPECT_TRUE(log.Contains("[Orvane User Consent Manager] Can't find language with iso tlh-qo!"));
    }
    Engine::LogCapture log;
    // Without an English entry there is nothing to fall back to, so the index stays empty.
    EXPECT_EQ(Rules::ChooseLanguage({"de-DE"}, "fr-fr").currentLanguageIndex, std::nullopt);
}

TEST(UserConsentTextRules, FieldsArePreparedForTheirScript) {
    // The two letters become their joined forms in reverse order, and the vowel mark is dropped.
    EXPECT_EQ(Rules::Field("ar", Text(u"\u0628\u0628\u064E")), Text(u"\uFE90\uFE91"));
    // Hebrew is reversed without trimming, so the space at the end moves to the front.
    EXPECT_EQ(Rules::Field("iw-IL", "שלום "), " םולש");
    EXPECT_EQ(Rules::Field("de-DE", "  Akzeptieren \n"), "Akzeptieren");
    EXPECT_EQ(Rules::Field("AR", " x "), "x");  // Script codes are matched exactly
}

// The limit is 17 characters, counted before trimming: the third text has 18 with its tab and only
// 17 without it, yet it is not treated as short. Longer texts have their last space turned into a
// line break.
TEST(UserConsentTextRules, LinkButtonTextBreaksALongTextAtItsLastSpace) {
    struct Case {
        std::string_view text;
        std::string_view button;
        std::string_view oneLine;
    };
    const Case cases[] = {
        {"Terms of services policy", "Terms of services\npolicy", "Terms of services policy"},  // 24, three spaces
        {"  Privacy policy ", "Privacy policy", "Privacy policy"},                             // 17
        {"\tPrivacyPolicyAbcd", "\tPrivacyPolicyAbcd", "PrivacyPolicyAbcd"},                   // 18, no space: untrimmed
        {"Privacy policy 123 ", "Privacy policy 123", "Privacy policy 123"},                   // the break trimmed off
    };
    for (const Case& c : cases) {
        std::string button = Rules::LinkButtonText(c.text);
        EXPECT_EQ(button, c.button) << c.text;
        EXPECT_EQ(Rules::ToOneLine(button), c.oneLine) << c.text;
    }
    // Each line is trimmed and then joined with one space, so the empty line leaves two spaces
    // before the c.
    EXPECT_EQ(Rules::ToOneLine(" a \n b\n\nc "), "a b  c");
}

TEST(UserConsentTextRules, PlainDescriptionPutsTheNameInAndTrims) {
    EXPECT_EQ(Rules::Description("de-DE", "  <companyname> und <companyname>. ", "Acme"), "Acme und Acme.");
}

TEST(UserConsentTextRules, HebrewDescriptionIsTheBuiltInVisualText) {
    // The given text is ignored; only the company name is put into fixed lines.
    EXPECT_EQ(Rules::Description("iw-IL", "ignored", "Acme"),
              "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו Acme לש\n.תויטרפה תוינידמ תא יתארקש");
}

TEST(UserConsentTextRules, ArabicDescriptionBreaksAtTheNameAndTheUnjoinedTah) {
    struct Case {
        const char* name;
        std::u16string_view description;
        std::string_view company;
        std::u16string_view lines;
    };
    const Case cases[] = {
        // Shaped: FE90 FE91 " " 0637 " Orvane Games " FE90 FE91; breaks before the name, after it
        // (12 characters) and before the tah.
        {"long name and tah", u"\u0628\u0628 <companyname> \u0637 \u0628\u0628", "Orvane Games",
         u" \uFE90\uFE91\n Orvane Games\n \u0637\n\uFE90\uFE91\n"},
        {"short name, no tah", u"\u0628\u0628 <companyname> \u0628\u0628", "Acme",
         u" Acme \uFE90\uFE91\n\uFE90\uFE91\n"},
        {"name first: no break before it", u"<companyname>", "Acme", u"Acme\n"},
        {"name absent", u"\u0628\u0628", "Acme", u"\uFE90\uFE91\n"},
        {"joined tah: no break", u"\u0628\u0637", "Acme", u"\uFEC2\uFE91\n"},
    };
    for (const Case& c : cases) {
        // The shaped text is cut into pieces that are written last piece first, each ending in a
        // line break. "Acme" gets no break after it, unlike the 12-character name. An unjoined tah
        // stays U+0637 and causes a break, while a joined one has become U+FEC2 and does not.
        EXPECT_EQ(Rules::Description("ar", Text(c.description), c.company), Text(c.lines)) << c.name;
    }
}

} // namespace
} // namespace Vantor
