/*
 * Waits for the consent status, shows the form if it is Required, then passes the result to
 * FirebaseConsentManager and records the answer. DoStep is a coroutine that checks once a frame,
 * while the SDK callbacks report back through the context and a shared FormWait.
 * CmpInitializationError ends either wait and keeps ApplyConsent from recording an answer.
 */
#include "consent/CmpStep.h"

#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "consent/UserConsentContext.h"
#include "consent/UserConsentManager.h"
#include "engine/Network.h"
#include "engine/Time.h"

namespace Vantor::Steps {

namespace {
// What the form's callbacks share with the waiting step; they may come after the step has ended.
struct FormWait {
    bool loadTimedOut = false;
    // True until a form has loaded; the load limit counts only during that time.
    bool waitForForm = true;
    bool shown = false;
};
} // namespace

void CmpStep::ApplyConsent(UserConsentContext& context) {
    if (!context.CmpInitializationError) {
        context.SetCmpAnswered();
    }
}

Engine::Task<void> CmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentManager::Log("CMP step started.");
    bool skipByTimeout = false;
    _timeWaitingCmpStep = 0.0f;
    if (!Engine::Network::IsReachable()) {
        UserConsentManager::Log("CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        // Starting at the limit still allows one look at the status, so a form already known to be
        // Required is shown offline too. Otherwise the first frame time above zero passes 20 and
        // the step is skipped on the next round.
        _timeWaitingCmpStep = MaxTimeWaitingCmp;
    }
    while (true) {
        if (skipByTimeout) {
            UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
            co_return;
        }
        if (context.CmpInitializationError) {
            UserConsentManager::LogError("CMP step skipped. Ump initialization error! See logs above.");
            co_return;
        }
        if (context.CmpConsentStatus == ConsentStatus::Required) {
            break;
        }
        // Only Unknown keeps the loop waiting; any other status left at this point needs no form.
        if (context.CmpConsentStatus != ConsentStatus::Unknown) {
            UserConsentManager::Log(std::string("CMP step skipped because consent status: ") + ConsentStatusName(context.CmpConsentStatus));
            co_return;
        }
        _timeWaitingCmpStep += Engine::Time::UnscaledDeltaTime();
        if (_timeWaitingCmpStep > MaxTimeWaitingCmp) {
            skipByTimeout = true;
        }
        co_await Engine::Tasks::NextFrame();
    }

    UserConsentManager::Log("Try load and show consent form.");
    auto wait = std::make_shared<FormWait>();
    // The callbacks keep this plain pointer, so the context must outlive them even if the step has
    // already ended.
    UserConsentContext* shared = &context;
    float formWaitTime = 0.0f;
    ConsentPlatform::Sdk().LoadConsentForm([wait, shared](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        // A form that arrives after the limit is not shown, since the step has already moved on.
        if (wait->loadTimedOut) {
            UserConsentManager::Log("Consent form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error || !form) {
            // waitForForm stays true here; it is the error flag that ends the wait.
            shared->CmpInitializationError = true;
            UserConsentManager::LogError("Error loading consent form: " + (error ? error->Message : std::string("no form")));
            return;
        }
        // Stops the load clock before the form opens, so the user may take longer than 20 seconds
        // to answer.
        wait->waitForForm = false;
        form->Show([wait, shared](std::optional<FormError> showError) {
            // Set before the error check, so the wait ends whether or not the form could be shown.
            wait->shown = true;
            if (showError) {
                shared->CmpInitializationError = true;
                UserConsentManager::LogError("Error showing consent form: " + showError->Message);
                return;
            }
            // The status is read again from the SDK because the answer may have changed it.
            shared->CmpConsentStatus = ConsentPlatform::Sdk().GetConsentStatus();
            shared->SetCmpShownThisTime();
            UserConsentManager::Log(std::string("Consent form loaded and shown. Consent status: is ") +
                                    ConsentStatusName(shared->CmpConsentStatus));
        });
    });
    // A show callback that leaves the status Required still ends the wait: the user has answered.
    while (context.CmpConsentStatus == ConsentStatus::Required && !context.CmpInitializationError && !wait->shown) {
        if (wait->waitForForm) {
            formWaitTime += Engine::Time::UnscaledDeltaTime();
            if (formWaitTime > MaxTimeWaitingCmp) {
                wait->loadTimedOut = true;
                UserConsentManager::Log("CMP form load timed out.");
                context.CmpInitializationError = true;
                break;
            }
        }
        co_await Engine::Tasks::NextFrame();
    }
    // Also reached after a failed or timed-out load; of the two calls here, ApplyConsent is the
    // one that checks the error flag. The early returns above skip both.
    FirebaseConsentManager::ApplyConsentFromUmp();
    UserConsentManager::Log("CMP consent is done.");
    ApplyConsent(context);
}

} // namespace Vantor::Steps
