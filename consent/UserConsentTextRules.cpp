/*
 * Turns a POSIX locale into a language code, picks a localisation entry for it and prepares that
 * entry's texts for the popup. ChooseLanguage searches with FindEntry for the device code and, if
 * that fails, once more for English. The text functions take the code of the entry, not of the
 * device, and go through UTF-16 because their lengths and indices count code units. Nothing is
 * kept between calls.
 */
#include "consent/UserConsentTextRules.h"

#include "consent/ArabicFixer.h"
#include "consent/TextRtlConverter.h"
#include "consent/Utf16.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Vantor {
namespace {

constexpr std::string_view LogPrefix = "[Orvane User Consent Manager] ";
constexpr size_t LongCompanyName = 12;
constexpr size_t LongLinkText = 18;
constexpr char16_t Tah = u'\u0637';

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter is needed: std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view BeforeDash(std::string_view text) { return text.substr(0, text.find('-')); }

std::string ReplaceCompany(std::string_view text, std::string_view companyName) {
    return Utf16::ToUtf8(Utf16::ReplaceAll(Utf16::FromUtf8(text), Utf16::FromUtf8(UserConsentTextRules::PlaceholderCompany),
                                           Utf16::FromUtf8(companyName)));
}

std::string Trimmed(std::string_view text) {
    std::u16string units = Utf16::FromUtf8(text);
    return Utf16::ToUtf8(Utf16::Trim(units));
}

// A break at an index the text does not have (a character absent, or first) is left out.
void InsertBreak(std::u16string& text, size_t at, bool exists) {
    if (exists && at <= text.size()) {
        text.insert(at, 1, u'\n');
    }
}

} // namespace

std::string UserConsentTextRules::LanguageCodeFromLocale(std::string_view locale) {
    // Cuts at whichever of "." and "@" comes first; with neither, all is kept. This precedes the
    // "c" test so that "C.UTF-8" also yields an empty code.
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    std::string code = Lower(locale);
    std::replace(code.begin(), code.end(), '_', '-');
    if (code == "c" || code == "posix") {
        return "";
    }
    size_t first = code.find('-');
    if (first != std::string::npos) {
        size_t second = code.find('-', first + 1);
        if (second != std::string::npos) {
            code.resize(second);
        }
    }
    if (BeforeDash(code) == "he") {
        code.replace(0, 2, "iw");
    }
    return code;
}

std::string UserConsentTextRules::DeviceLanguageCode(const std::function<const char*(const char*)>& lookup) {
    std::string code;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides even if its code comes out empty: LC_ALL=C hides
        // LANG=de_DE.
        if (const char* value = lookup(variable); value && *value) {
            code = LanguageCodeFromLocale(value);
            break;
        }
    }
    Engine::Log::Info(std::string(LogPrefix) + "Lang ISO " + code);
    return code;
}

bool UserConsentTextRules::FallbackIso(std::string_view languageIso, std::string_view code) {
    return BeforeDash(code) == BeforeDash(languageIso);
}

// The whole list is tried for an exact match first, so "pt-br" finds "pt-BR" even behind "pt-PT",
// while "pt-ao" takes the first "pt" entry. Only the entries are lowered, so an exact match needs
// code in lower case.
std::optional<size_t> UserConsentTextRules::FindEntry(const std::vector<std::string>& languageIsos, std::string_view code) {
    for (size_t i = 0; i < languageIsos.size(); ++i) {
        if (Lower(languageIsos[i]) == code) {
            return i;
        }
    }
    for (size_t i = 0; i < languageIsos.size(); ++i) {
        if (FallbackIso(languageIsos[i], code)) {
            return i;
        }
    }
    return std::nullopt;
}

UserConsentTextRules::Choice UserConsentTextRules::ChooseLanguage(const std::vector<std::string>& languageIsos,
                                                                  std::string_view deviceCode) {
    // On success currentLanguage stays the device code: "de-at" matched to a "de-DE" entry is
    // still "de-at".
    Choice choice{std::string(deviceCode), FindEntry(languageIsos, deviceCode)};
    if (!choice.currentLanguageIndex) {
        Engine::Log::Error(std::string(LogPrefix) + "Can't find language with iso " + std::string(deviceCode) + "!");
        choice.currentLanguage = EnglishIso;
        choice.currentLanguageIndex = FindEntry(languageIsos, EnglishIso);
    }
    return choice;
}

// Compares the full code, case included: "iw-IL" is reversed, but "iw-il" would only be trimmed.
std::string UserConsentTextRules::Field(std::string_view languageIso, std::string_view text) {
    if (languageIso == ArabicIso) {
        return ArabicFixer::Fix(text, false, true);
    }
    if (languageIso == HebrewIso) {
        return TextRtlConverter::SwitchRTL(text);
    }
    return Trimmed(text);
}

std::string UserConsentTextRules::Description(std::string_view languageIso, std::string_view description,
                                              std::string_view companyName) {
    if (languageIso == ArabicIso) {
        return ArabicDescription(description, companyName);
    }
    if (languageIso == HebrewIso) {
        return HebrewDescription(companyName);
    }
    return Trimmed(ReplaceCompany(description, companyName));
}

std::string UserConsentTextRules::ArabicDescription(std::string_view description, std::string_view companyName) {
    std::u16string text = Utf16::FromUtf8(ArabicFixer::Fix(ReplaceCompany(description, companyName), true));
    std::u16string name = Utf16::FromUtf8(companyName);
    if (!name.empty()) {
        size_t first = text.find(name.front());
        // Breaks one unit ahead of the match: found at 10, the break goes in at 9. For 0 or npos
        // the subtraction gives a meaningless index, which the false flag keeps InsertBreak from
        // using.
        InsertBreak(text, first - 1, first != std::u16string::npos && first > 0);
        if (name.size() >= LongCompanyName) {
            // Searched after the first insertion, so the index already counts that break.
            size_t last = text.rfind(name.back());
            InsertBreak(text, last + 1, last != std::u16string::npos);
        }
    }
    size_t tah = text.find(Tah);
    InsertBreak(text, tah - 1, tah != std::u16string::npos && tah > 0);

    std::vector<std::u16string_view> lines = Utf16::Split(text, u"\n");
    std::u16string stacked;
    stacked.reserve(text.size() + 1);
    // Each line gets a break after it, the final one too: "a\nb\nc" becomes "c\nb\na\n", one unit
    // longer, hence the reserve of size + 1.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        stacked += *line;
        stacked.push_back(u'\n');
    }
    return Utf16::ToUtf8(stacked);
}

std::string UserConsentTextRules::HebrewDescription(std::string_view companyName) {
    // Already in visual order, one popup line each.
    std::u16string text = Utf16::FromUtf8("ינא ,וז היצקילפאב שומיש ידי לע\n"
                                          "שומישה יאנתל יתמכסה תא עיבמ\n"
                                          "רשאמו Orvane Games לש\n"
                                          ".תויטרפה תוינידמ תא יתארקש");
    return Utf16::ToUtf8(Utf16::ReplaceAll(text, u"Orvane Games", Utf16::FromUtf8(companyName)));
}

std::string UserConsentTextRules::LinkButtonText(std::string_view text) {
    std::u16string units = Utf16::FromUtf8(text);
    // "Terms and Conditions" has 20 units and its last space at 9, so it splits there; "Privacy
    // Policy" has 14 and stays on one line.
    if (units.size() >= LongLinkText) {
        size_t space = units.rfind(u' ');
        if (space == std::u16string::npos) {
            return Utf16::ToUtf8(units);
        }
        units[space] = u'\n';
    }
    return Utf16::ToUtf8(Utf16::Trim(units));
}

std::string UserConsentTextRules::ToOneLine(std::string_view text) {
    std::u16string units = Utf16::FromUtf8(text);
    // Trimming each line also drops the "\r" of a "\r\n" ending. A blank line still counts as a
    // piece and leaves two spaces in a row.
    std::u16string out = Utf16::MapPieces(units, u'\n', [](std::u16string_view line) { return Utf16::Trim(line); });
    std::replace(out.begin(), out.end(), u'\n', u' ');
    return Utf16::ToUtf8(out);
}

} // namespace Vantor
