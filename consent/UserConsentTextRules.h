#pragma once
// The rules behind the terms popup's texts: which localisation entry a device language picks, and how
// each entry's texts are prepared for the popup's plain left-to-right renderer (Arabic shaped and put in
// visual lines, Hebrew reversed, the rest trimmed).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class UserConsentTextRules {
public:
    static constexpr std::string_view EnglishIso = "en-US";
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";

    // The device's language code: the first set of LC_ALL, LC_MESSAGES and LANG, read through lookup.
    // Logs "Lang ISO" with it.
    static std::string DeviceLanguageCode(const std::function<const char*(const char*)>& lookup);
    // A POSIX locale ("he_IL.UTF-8") as lower-case "language-country": at most two parts, empty for C and
    // POSIX; Hebrew is reported as "iw", as the phone platform does.
    static std::string LanguageCodeFromLocale(std::string_view locale);

    // The part of code before its first "-" equals that of languageIso (case-sensitive).
    static bool FallbackIso(std::string_view languageIso, std::string_view code);
    // The entry for a code: the first whose lower-cased code equals it, else the first of the same base
    // language; none when neither exists.
    static std::optional<size_t> FindEntry(const std::vector<std::string>& languageIsos, std::string_view code);

    struct Choice {
        std::string currentLanguage;
        std::optional<size_t> currentLanguageIndex;  // None when not even English has an entry
    };
    // The language chosen when the localisation loads: the device's, else (logged as an error) English.
    static Choice ChooseLanguage(const std::vector<std::string>& languageIsos, std::string_view deviceCode);

    // A header, button or accept text of an entry: shaped for Arabic, reversed for Hebrew, else trimmed.
    static std::string Field(std::string_view languageIso, std::string_view text);
    static std::string Description(std::string_view languageIso, std::string_view description, std::string_view companyName);
    // The Arabic description: the name put in, shaped, broken before the name, after a long name and
    // before the unjoined tah, and its lines stacked from the last to the first.
    static std::string ArabicDescription(std::string_view description, std::string_view companyName);
    static std::string HebrewDescription(std::string_view companyName);
    // A terms or privacy button text: a long one gets its last space as a line break.
    static std::string LinkButtonText(std::string_view text);
    static std::string ToOneLine(std::string_view text);  // Lines trimmed and joined by one space
};

} // namespace Vantor
