/*
 * Asks for consent to the terms only when the context holds no match for the current version, and
 * records that version once the popup's task has finished. The context carries the accepted
 * version from one run to the next check.
 */
#include "consent/GdprStep.h"

#include "consent/UserConsentContext.h"
#include "consent/UserConsentManager.h"
#include "consent/UserConsentSettings.h"

namespace Vantor::Steps {

Engine::Task<void> GdprStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("Gdpr step started");
    const Version version = settings.TermsPrivacyVersion();
    UserConsentManager::Log("Terms & Privacy version: " + version.ToString());
    if (context.IsTermsPrivacyVersionMatch(version)) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentManager::Log("No previously accepted Terms & Privacy version found, or it differs from current. "
                            "Starting the custom dialog flow.");
    context.SetGdprShownThisTime();
    co_await UserConsentManager::Instance().ShowGdprPopup(false, std::nullopt);
    // Saved only after the popup is awaited; saving earlier would make an interrupted popup count
    // as accepted at the next check.
    context.SaveTermsPrivacyVersion(version);
}

Engine::Task<void> GdprStep::ShowIosNativeDialog() {
    UserConsentManager::LogError("This cannot be called on Android!");
    co_return;
}

} // namespace Vantor::Steps
