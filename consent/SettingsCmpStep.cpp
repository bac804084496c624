/*
 * Loads the privacy-options form, shows it from the load callback and waits frame by frame until
 * the static isShowing flag drops. That flag both keeps a second run out and ends the wait, so
 * each outcome must clear it: load error, time-out, or the form's closing with or without an
 * error.
 */
#include "consent/SettingsCmpStep.h"

#include "consent/ConsentPlatform.h"
#include "consent/UserConsentContext.h"
#include "consent/UserConsentManager.h"
#include "engine/Time.h"

namespace Vantor::Steps {

namespace {
// Held by shared_ptr because the load callback may come after DoStep has timed out and returned,
// when its locals are gone.
struct FormWait {
    bool loadTimedOut = false;
    bool waitForForm = true;
};
} // namespace

bool SettingsCmpStep::IsStepReadyToDo(UserConsentContext&) { return ConsentPlatform::Sdk().PrivacyOptionsRequired(); }

void SettingsCmpStep::ApplyConsent(UserConsentContext& context) {
    // An error set during loading or showing leaves the consent form unmarked as answered.
    if (!context.CmpInitializationError) {
        context.SetCmpAnswered();
    }
}

Engine::Task<void> SettingsCmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    if (isShowing) {
        UserConsentManager::Log("Another instance of CMP settings is showing, or preparing to show!");
        co_return;
    }
    auto wait = std::make_shared<FormWait>();
    isShowing = true;
    UserConsentManager::Log("Show CMP from settings!");
    UserConsentContext* shared = &context;
    ConsentPlatform::Sdk().LoadConsentForm([wait, shared](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        if (wait->loadTimedOut) {
            UserConsentManager::Log("Privacy options form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error || !form) {
            UserConsentManager::LogError("Error loading privacy options form: " + (error ? error->Message : std::string("no form")));
            shared->CmpInitializationError = true;
            isShowing = false;
            return;
        }
        // Stops the load clock before the form is shown.
        wait->waitForForm = false;
        ConsentPlatform::Sdk().ShowPrivacyOptionsForm([shared](std::optional<FormError> showError) {
            if (showError) {
                UserConsentManager::LogError("Error showing privacy options form: " + showError->Message);
                shared->CmpInitializationError = true;
            }
            isShowing = false;
        });
    });
    UserConsentManager::Log("Waiting for CMP consent.");
    float loadWaitTime = 0.0f;
    while (isShowing) {
        // Only loading counts towards the limit, so the user may keep the open form up for longer
        // than 20 seconds.
        if (wait->waitForForm) {
            loadWaitTime += Engine::Time::UnscaledDeltaTime();
            if (loadWaitTime > MaxTimeWaitingFormLoad) {
                // Set before leaving, so that a form arriving late is not shown after the step has
                // ended.
                wait->loadTimedOut = true;
                UserConsentManager::LogError("Settings CMP form load timed out.");
                context.CmpInitializationError = true;
                isShowing = false;
                break;
            }
        }
        co_await Engine::Tasks::NextFrame();
    }
    UserConsentManager::Log("Settigns cmp is finished");
    ApplyConsent(context);
}

} // namespace Vantor::Steps
