/*
 * Keeps the player's consent answers as separate keys in the platform settings store. For GDPR and
 * ATT a present key means answered, and withdrawing GDPR consent deletes its key, so the question
 * then reads as never answered. The CMP answer is stored as a date and expires, while the accepted
 * terms version is stored as text and compared whole.
 */
#include "consent/UserConsentContext.h"

#include "consent/ConsentDates.h"
#include "consent/ConsentPlatform.h"
#include "consent/UserConsentManager.h"
#include "engine/WallClock.h"

namespace Vantor {

namespace {
Engine::SettingsStore& Store() { return ConsentPlatform::Settings(); }
}

bool UserConsentContext::GdprConsent() const { return Store().GetInt(GdprKey, 0) > 0; }

void UserConsentContext::SetGdprConsent(bool consent) {
    if (consent) {
        Store().SetInt(GdprKey, 1);
    } else {
        Store().DeleteKey(GdprKey);
    }
}

bool UserConsentContext::GdprEverAnswered() const { return Store().HasKey(GdprKey); }
bool UserConsentContext::AttEverAnswered() const { return Store().HasKey(AttKey); }
void UserConsentContext::SetAttAnswered() { Store().SetInt(AttKey, 1); }

bool UserConsentContext::CmpEverShown() const {
    std::string stored = Store().GetString(CmpKey);
    if (stored.empty()) {
        return false;
    }
    std::optional<int64_t> answered = Dates::ParseGeneral(stored);
    if (!answered) {
        Store().DeleteKey(CmpKey);
        return false;
    }
    // The difference is in seconds, and 86400 of them make a day. An answer 2160000 seconds old
    // gives 25.0 and still counts; one of 2592000 seconds gives exactly 30.0, which is not below
    // the limit, so the form is due again.
    double days = static_cast<double>(Engine::WallClock::UtcNow() - *answered) / 86400.0;
    return days < CmpAnswerDays;
}

void UserConsentContext::SetCmpAnswered() { Store().SetString(CmpKey, Dates::FormatGeneral(Engine::WallClock::UtcNow())); }
void UserConsentContext::ResetCmpAnswered() { Store().DeleteKey(CmpKey); }

bool UserConsentContext::IsTermsPrivacyVersionMatch(const Version& version) const {
    std::string stored = Store().GetString(TermsPrivacyVersionKey);
    return !stored.empty() && stored == version.ToString();
}

void UserConsentContext::SaveTermsPrivacyVersion(const Version& version) { Store().SetString(TermsPrivacyVersionKey, version.ToString()); }

void UserConsentContext::SaveVersionOfVantorAsCurrent() {
    Store().SetString(VersionKey, _version.ToString());
    UserConsentManager::Log("Save current version of Vantor: " + _version.ToString() + "!");
}

} // namespace Vantor
