#pragma once
// The texts of the terms-and-privacy popup per language (resource "UserConsentLocalization"): the
// language is chosen from the device when the asset loads, and each entry prepares its texts for the
// popup's left-to-right renderer (Arabic shaped, Hebrew reversed, the rest trimmed).

#include "engine/Resources.h"

#include <string>
#include <vector>

namespace Vantor {

class UserConsentLanguage {
public:
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    std::string Header() const;
    std::string Accept() const;
    std::string Terms() const;
    std::string Privacy() const;
    std::string Description(const std::string& companyName) const;
    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    bool FallbackIso(const std::string& iso) const;
};

// The popup's texts and flags as the manager hands them to the popup.
struct GdprTexts {
    std::string Header, Description, TermsButton, PrivacyButton, AcceptButton;
    bool IsHindi = false, IsOverflowRequired = false, IsThai = false, IsArabic = false;
};

class UserConsentLocalization {
public:
    static constexpr const char* ResourcePath = "UserConsentLocalization";
    static constexpr const char* EnglishIso = "en-US";

    // Reads the asset and chooses the device's language (the locale of the environment).
    static UserConsentLocalization Load();                 // Throws naming the resource when it is missing or bad
    UserConsentLocalization(const Engine::Json& asset, const std::string& deviceCode);

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    int currentLanguageIndex = -1;

    void SetLanguage(const std::string& code);             // Throws when the base language has no entry
    std::string GetGDPRHeaderLocalized() const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }
    bool GetIsArabic() const { return GetLocalization().IsArabic(); }
    const UserConsentLanguage& GetLocalization() const;    // Throws when no entry matches
    static std::string GetCurrentLanguage();               // Asks the device again

    GdprTexts Texts(const std::string& companyName) const; // All of the above at once
    const std::string& Language() const { return currentLanguage; }

private:
    std::vector<std::string> Isos() const;
};

} // namespace Vantor
