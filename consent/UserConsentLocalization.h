#pragma once
// The texts of the terms-and-privacy popup per language (resource "UserConsentLocalization"); until
// the popup's other scripts are shaped, only the en-US texts are read.

#include "engine/Resources.h"

#include <string>

namespace Vantor {

struct GdprTexts {
    std::string Header, Description, TermsButton, PrivacyButton, AcceptButton;
    bool IsHindi = false, IsOverflowRequired = false, IsThai = false, IsArabic = false;
};

class UserConsentLocalization {
public:
    static constexpr const char* ResourcePath = "UserConsentLocalization";
    static constexpr const char* DefaultLanguage = "en-US";

    static UserConsentLocalization Load();                 // Throws naming the resource when it is missing or bad
    explicit UserConsentLocalization(Engine::Json languages);

    void SetLanguage(const std::string& code);             // A language without texts keeps the current one
    const std::string& Language() const { return _language; }
    GdprTexts Texts(const std::string& companyName) const; // "<companyname>" replaced in the description

private:
    Engine::Json _languages;
    std::string _language = DefaultLanguage;
};

} // namespace Vantor
