#pragma once
// The stored consent answers (in the settings store) and the state of this run's flow.

#include "consent/ConsentSdk.h"
#include "consent/Version.h"

namespace Vantor {

class UserConsentContext {
public:
    static constexpr const char* GdprKey = "cons";
    static constexpr const char* AttKey = "consatt";
    static constexpr const char* CmpKey = "conscmp";
    static constexpr const char* VersionKey = "consver";
    static constexpr const char* TermsPrivacyVersionKey = "constpver";
    static constexpr double CmpAnswerDays = 30.0;          // An answer older than this asks again

    explicit UserConsentContext(Version version) : _version(std::move(version)) {}

    ConsentStatus CmpConsentStatus = ConsentStatus::Unknown;
    bool CmpInitializationError = false;
    bool Flag = false;                                     // The flow's second input

    bool GdprConsent() const;
    void SetGdprConsent(bool consent);                     // False deletes the key
    bool GdprEverAnswered() const;
    bool AttEverAnswered() const;
    void SetAttAnswered();
    bool CmpEverShown() const;                             // Answered less than 30 days ago; a bad date is deleted
    void SetCmpAnswered();
    void ResetCmpAnswered();
    bool IsTermsPrivacyVersionMatch(const Version& version) const;
    void SaveTermsPrivacyVersion(const Version& version);
    void SaveVersionOfVantorAsCurrent();

    void SetAttShownThisTime() { _attShown = true; }
    void SetGdprShownThisTime() { _gdprShown = true; }
    void SetCmpShownThisTime() { _cmpShown = true; }
    bool IsAttShownThisTime() const { return _attShown; }
    bool IsGdprShownThisTime() const { return _gdprShown; }
    bool IsCmpShownThisTime() const { return _cmpShown; }

private:
    bool _attShown = false;
    bool _gdprShown = false;
    bool _cmpShown = false;
    Version _version;
};

} // namespace Vantor
