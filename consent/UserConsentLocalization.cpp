#include "consent/UserConsentLocalization.h"

#include <stdexcept>

namespace Vantor {

namespace {
constexpr const char* Keys[] = {"header", "description", "terms", "privacy", "accept"};
}

UserConsentLocalization UserConsentLocalization::Load() {
    return UserConsentLocalization(Engine::Resources::LoadJson(ResourcePath));
}

UserConsentLocalization::UserConsentLocalization(Engine::Json languages) : _languages(std::move(languages)) {
    if (!_languages.is_object() || !_languages.contains(DefaultLanguage) || !_languages[DefaultLanguage].is_object()) {
        throw std::runtime_error(std::string("[Orvane User Consent Manager] ") + ResourcePath + ": no \"" + DefaultLanguage + "\" texts");
    }
    for (const char* key : Keys) {
        const auto& texts = _languages[DefaultLanguage];
        if (!texts.contains(key) || !texts[key].is_string()) {
            throw std::runtime_error(std::string("[Orvane User Consent Manager] ") + ResourcePath + ": \"" + DefaultLanguage +
                                     "." + key + "\" must be a text");
        }
    }
}

void UserConsentLocalization::SetLanguage(const std::string& code) {
    if (_languages.contains(code) && _languages[code].is_object()) {
        _language = code;
    }
}

GdprTexts UserConsentLocalization::Texts(const std::string& companyName) const {
    const auto& own = _languages[_language];
    const auto& fallback = _languages[DefaultLanguage];
    auto text = [&](const char* key) {
        return (own.contains(key) && own[key].is_string() ? own : fallback)[key].get<std::string>();
    };
    GdprTexts texts{text("header"), text("description"), text("terms"), text("privacy"), text("accept")};
    const std::string placeholder = "<companyname>";
    for (size_t at = texts.Description.find(placeholder); at != std::string::npos; at = texts.Description.find(placeholder, at)) {
        texts.Description.replace(at, placeholder.size(), companyName);
        at += companyName.size();
    }
    return texts;
}

} // namespace Vantor
