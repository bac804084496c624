/*
 * Turns the localization asset into one entry per language and serves the popup's texts in the
 * chosen one. Loading checks each entry strictly, then the text rules choose a language from the
 * device code, and the choice is kept as a code in currentLanguage. Each getter looks the entry up
 * afresh by that code, so SetLanguage takes effect on the next call. The entries keep the texts as
 * the asset wrote them; the rules that prepare them run each time a text is asked for.
 */
#include "consent/UserConsentLocalization.h"

#include "consent/UserConsentTextRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace Vantor {

namespace {

constexpr const char* Prefix = "[Orvane User Consent Manager] ";
// ReadEntry fills its values by position in this list, so the order must equal that of the text
// members in UserConsentLanguage. Swapping two names here would still compile and could put the
// header on a button.
constexpr const char* Fields[] = {"languageIso", "GDPRDescription", "GDPRAcceptButton", "GDPRHeader", "GDPRTermsButton",
                                  "GDPRPrivacyButton"};

std::runtime_error AssetError(const std::string& problem) {
    return std::runtime_error(std::string(Prefix) + UserConsentLocalization::ResourcePath + ": " + problem);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

UserConsentLanguage ReadEntry(const Engine::Json& entry, size_t index) {
    std::string where = "localizations[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        throw AssetError(where + " must be an object");
    }
    // Unknown names are refused before the known ones are read, so a misspelt field is reported by
    // its own name and not as a missing text.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find_if(std::begin(Fields), std::end(Fields), [&](const char* f) { return it.key() == f; }) == std::end(Fields)) {
            throw AssetError(where + " has an unknown field \"" + it.key() + "\"");
        }
    }
    std::string values[std::size(Fields)];
    for (size_t i = 0; i < std::size(Fields); ++i) {
        // An empty text passes; a missing field, a null or a number throws, for example
        // "localizations[2].GDPRHeader must be a text".
        if (!entry.contains(Fields[i]) || !entry[Fields[i]].is_string()) {
            throw AssetError(where + "." + Fields[i] + " must be a text");
        }
        values[i] = entry[Fields[i]].get<std::string>();
    }
    return UserConsentLanguage{values[0], values[1], values[2], values[3], values[4], values[5]};
}

} // namespace

std::string UserConsentLanguage::Header() const { return UserConsentTextRules::Field(languageIso, GDPRHeader); }
std::string UserConsentLanguage::Accept() const { return UserConsentTextRules::Field(languageIso, GDPRAcceptButton); }
std::string UserConsentLanguage::Terms() const { return UserConsentTextRules::Field(languageIso, GDPRTermsButton); }
std::string UserConsentLanguage::Privacy() const { return UserConsentTextRules::Field(languageIso, GDPRPrivacyButton); }

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    return UserConsentTextRules::Description(languageIso, GDPRDescription, companyName);
}

bool UserConsentLanguage::FallbackIso(const std::string& iso) const { return UserConsentTextRules::FallbackIso(languageIso, iso); }

UserConsentLocalization UserConsentLocalization::Load() {
    return UserConsentLocalization(Engine::Resources::LoadJson(ResourcePath), GetCurrentLanguage());
}

UserConsentLocalization::UserConsentLocalization(const Engine::Json& asset, const std::string& deviceCode) {
    if (!asset.is_object() || !asset.contains("localizations") || !asset["localizations"].is_array()) {
        throw AssetError("needs \"localizations\", a list of languages");
    }
    const Engine::Json& list = asset["localizations"];
    for (size_t i = 0; i < list.size(); ++i) {
        localizations.push_back(ReadEntry(list[i], i));
    }
    UserConsentTextRules::Choice choice = UserConsentTextRules::ChooseLanguage(Isos(), deviceCode);
    currentLanguage = choice.currentLanguage;
    // When the rules give no index this is -1, so it has to be checked before it is used on
    // localizations.
    currentLanguageIndex = choice.currentLanguageIndex ? static_cast<int>(*choice.currentLanguageIndex) : -1;
}

std::string UserConsentLocalization::GetCurrentLanguage() {
    return UserConsentTextRules::DeviceLanguageCode([](const char* name) { return std::getenv(name); });
}

std::vector<std::string> UserConsentLocalization::Isos() const {
    std::vector<std::string> isos;
    isos.reserve(localizations.size());
    for (const auto& l : localizations) {
        isos.push_back(l.languageIso);
    }
    return isos;
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
    // The returned reference points into localizations, so it is no longer valid once that vector
    // grows or is replaced.
    std::optional<size_t> at = UserConsentTextRules::FindEntry(Isos(), currentLanguage);
    if (!at) {
        throw std::runtime_error(std::string(Prefix) + "No localization for language " + currentLanguage + "!");
    }
    return localizations[*at];
}

void UserConsentLocalization::SetLanguage(const std::string& code) {
    // The lookup gets the lower-cased code, while the error shows the code as the caller wrote it.
    // currentLanguage changes only after a match, so a failed call keeps the earlier language.
    std::string lower = Lower(code);
    std::optional<size_t> at = UserConsentTextRules::FindEntry(Isos(), lower);
    if (!at) {
        throw std::runtime_error(std::string(Prefix) + "No localization for language " + code + "!");
    }
    currentLanguage = localizations[*at].languageIso;      // As written: later lookups match it by its base language
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName) const {
    return GetLocalization().Description(companyName);
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return UserConsentTextRules::LinkButtonText(GetLocalization().Terms());
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return UserConsentTextRules::LinkButtonText(GetLocalization().Privacy());
}

std::string UserConsentLocalization::GetAcceptText() const {
    return UserConsentTextRules::Field("", GetLocalization().Accept());   // Any other language's rule: trimmed
}

GdprTexts UserConsentLocalization::Texts(const std::string& companyName) const {
    // The values go into GdprTexts by position, and the four flags at the end are all bool, so a
    // swapped pair would compile unnoticed. Each getter throws when no entry matches, so the
    // caller gets the full set or an exception.
    return GdprTexts{GetGDPRHeaderLocalized(), GetGDPRDescriptionLocalized(companyName), GetGDPRTermsButtonTextLocalized(),
                     GetGDPRPrivacyButtonTextLocalized(), GetAcceptText(), GetIsHindi(), IsOverflowRequired(), GetIsThai(),
                     GetIsArabic()};
}

} // namespace Vantor
