/*
 * Runs the tracking-permission steps as coroutines. AttStep logs and ends; PrewarmedAttStep asks
 * UserConsentManager for the status, waits frame by frame for the callback, and uses the status
 * and the recorded answer to decide whether to go on.
 */
#include "consent/AttStep.h"

#include "consent/UserConsentContext.h"
#include "consent/UserConsentManager.h"

namespace Vantor::Steps {

Engine::Task<void> AttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentManager::Log("ATT dialog is ignored on Android");
    // With nothing awaited, this statement is what makes the function a coroutine.
    co_return;
}

Engine::Task<void> PrewarmedAttStep::DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) {
    _attConsent = ATTManagerAuthorizationStatus::NotDetermined;
    // Shared so that the flag lives as long as the callback, which may run at once or some frames
    // later. The callback also writes through this, so the step object must outlive it.
    auto got = std::make_shared<bool>(false);
    UserConsentManager::Instance().CheckATTStatus([this, got](ATTManagerAuthorizationStatus status) {
        _attConsent = status;
        *got = true;
    });
    UserConsentManager::Log("ATT Step: get att status...");
    // There is no time limit here; the step goes on only once the callback has come.
    while (!*got) {
        co_await Engine::Tasks::NextFrame();
    }
    UserConsentManager::Log(std::string("ATT Step: status received: ") + ATTStatusName(_attConsent));
    bool goOn = false;
    switch (_attConsent) {
    case ATTManagerAuthorizationStatus::Authorised:
    case ATTManagerAuthorizationStatus::Restricted:
        UserConsentManager::Log("ATT Step: skip step!");
        UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is provided.");
        break;
    case ATTManagerAuthorizationStatus::Denied:
        // A denial goes on only if an answer was recorded earlier; without one it is taken as a
        // system-level block and the step ends.
        if (context.AttEverAnswered()) {
            UserConsentManager::Log("Fake prewarm");
            goOn = true;
        } else {
            UserConsentManager::Log("ATT Step: skip step!");
            UserConsentManager::Log("ATT Step: prewarm window skipped, since ATT is forbidden on system level.");
        }
        break;
    case ATTManagerAuthorizationStatus::NotDetermined:
        UserConsentManager::Log("Fake prewarm");
        goOn = true;
        break;
    }
    if (!goOn) {
        UserConsentManager::Log("Prewarm returned false");
        co_return;
    }
    if (_attConsent == ATTManagerAuthorizationStatus::NotDetermined) {
        co_await AttStep::DoStep(settings, localization, context);
        // Recorded only after the base step has finished, and only for an undecided status.
        context.SetAttAnswered();
    } else {
        UserConsentManager::Log("ATT Step: open application settings");
    }
}

} // namespace Vantor::Steps
