#pragma once
// The package's settings asset (resource "UserConsentSettings"): links, company, terms version, the
// popup template, the steps and the country lists. The country list of the consent form is
// refreshed once a flow from the content server, or from the copy of an earlier day.

#include "consent/BaseStep.h"
#include "consent/Version.h"
#include "engine/Resources.h"
#include "engine/Task.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor {

namespace Steps {
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;
} // namespace Steps

// A settings asset that can't be used: the message names the field or the entry.
class ConsentSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UserConsentSettings {
public:
    static constexpr const char* ResourcePath = "UserConsentSettings";
    static constexpr const char* CountryCodesKey = "CMP_CountryCodes";
    static constexpr const char* CountryCodesDateKey = "CMP_CountryCodesDate";
    static constexpr double RequestTimeoutSeconds = 7.0;

    UserConsentSettings();                                 // The built-in values, no steps
    ~UserConsentSettings();
    static std::unique_ptr<UserConsentSettings> FromJson(const Engine::Json& json); // Throws ConsentSettingsError

    const std::string& TermsLink() const { return _termsLink; }
    const std::string& PrivacyLink() const { return _privacyLink; }
    const std::string& CompanyName() const { return _companyName; }
    const std::string& CompanyLogo() const { return _companyLogo; }  // A sprite path
    const std::string& HeaderImage() const { return _headerImage; }  // A sprite path, may be empty
    const std::string& PopupTemplate() const { return _popupTemplate; }
    const Version& TermsPrivacyVersion() const { return _termsPrivacyVersion; }
    void SetTermsPrivacyVersion(Version version) { _termsPrivacyVersion = std::move(version); }
    const std::vector<std::unique_ptr<Steps::BaseStep>>& Steps() const { return _steps; }
    void SetSteps(std::vector<std::unique_ptr<Steps::BaseStep>> steps) { _steps = std::move(steps); }
    Steps::InitStep& InitVantorStep() { return *_initStep; }
    Steps::PrewarmedAttStep& PrewarmedAttVantorStep() { return *_prewarmedAttStep; }
    Steps::SettingsCmpStep& SettingsCmpStep() { return *_settingsCmpStep; }
    const std::vector<std::string>& CmpCountryCodes() const { return _cmpCountryCodes; }

    void CheckSteps() const;                               // Throws std::runtime_error on a bad list
    bool IsCmpRequiredForCountry(const std::string& code) const;
    bool IsCountryInGdprRegion(const std::string& code) const;
    Engine::Task<void> UpdateCountries();
    void UseCachedCmpCountriesList();

    static std::vector<std::string> Split(const std::string& text); // At commas; entries kept as they are

private:
    std::string _termsLink, _privacyLink, _termsLinkIos, _privacyLinkIos;
    std::string _companyName, _companyLogo, _companyNameIos, _companyLogoIos;
    Version _termsPrivacyVersion{1, 0};
    std::string _headerImage;
    std::string _popupTemplate;
    std::unique_ptr<Steps::InitStep> _initStep;
    std::unique_ptr<Steps::PrewarmedAttStep> _prewarmedAttStep;
    std::unique_ptr<Steps::SettingsCmpStep> _settingsCmpStep;
    std::vector<std::unique_ptr<Steps::BaseStep>> _steps;
    std::vector<std::string> _cmpCountryCodes;
    std::vector<std::string> _gdprRegionCountryCodes;
};

} // namespace Vantor
