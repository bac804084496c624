/*
 * Settles the consent status in three stages: look up the region, then either decide locally that
 * no form is needed or ask the consent SDK, and finally let an earlier showing of the form
 * override the result. DoStep polls the shared context frame by frame, while OnUpdated, called by
 * the SDK, writes the status or the error that ends that wait.
 */
#include "consent/InitStep.h"

#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "consent/RegionCode.h"
#include "consent/UserConsentContext.h"
#include "consent/UserConsentManager.h"
#include "consent/UserConsentSettings.h"
#include "engine/Time.h"

namespace Vantor::Steps {

using RegionUtility::Runtime::RegionCode;

Engine::Task<void> InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    // Cleared at the start of each run, since a time-out in an earlier run would make OnUpdated
    // drop the new answer.
    _timedOut = false;
    _context = &context;
    context.SaveVersionOfVantorAsCurrent();
    Engine::Task<void> countries = settings.UpdateCountries();
    Engine::Task<std::optional<std::string>> region = RegionCode::Get();
    co_await countries;
    std::optional<std::string> code = co_await region;
    std::string shown = code.value_or("");
    UserConsentManager::Log("Region is: " + shown);
    // Only a known two-letter country outside the list may skip the form; a failed lookup may not.
    bool known = RegionCode::IsValid(code);
    // The test of known stands before *code, so an empty optional is never dereferenced: a failed
    // lookup gives known = false and goes on to the SDK.
    if (!context.CmpEverShown() && known && !settings.IsCmpRequiredForCountry(*code)) {
        UserConsentManager::Log("Module decided, that CMP not required! Region is: " + shown);
        context.CmpConsentStatus = ConsentStatus::NotRequired;
        FirebaseConsentManager::SetConsentSignals(true, true, true, true);
    } else {
        if (!known && !context.CmpEverShown()) {
            UserConsentManager::Log("Region is unknown, so the consent form is needed.");
        }
        ConsentPlatform::Sdk().RequestConsentInfoUpdate([this](std::optional<FormError> error) { OnUpdated(std::move(error)); });
        float waited = 0.0f;
        // Either a status or an error from OnUpdated ends the wait; a status of Unknown keeps it
        // running up to the time-out.
        while (context.CmpConsentStatus == ConsentStatus::Unknown && !context.CmpInitializationError) {
            waited += Engine::Time::UnscaledDeltaTime();
            if (waited > MaxTimeWaitingInit) {
                _timedOut = true;
                UserConsentManager::LogError("Init step timed out waiting for Google UMP response.");
                context.CmpInitializationError = true;
                break;
            }
            co_await Engine::Tasks::NextFrame();
        }
    }
    // Runs after both branches, so a form shown in the past yields Obtained even when the SDK
    // failed or OnUpdated has just set Required.
    if (context.CmpEverShown()) {
        UserConsentManager::Log("CMP was shown once, so we'll skip showing cmp!");
        context.CmpConsentStatus = ConsentStatus::Obtained;
        FirebaseConsentManager::ApplyConsentFromUmp();
    }
}

void InitStep::OnUpdated(std::optional<FormError> error) {
    if (_timedOut) {
        UserConsentManager::Log("Google UMP responded after timeout, ignoring.");
        return;
    }
    if (!_context) {
        return;
    }
    if (error) {
        UserConsentManager::Log("Error updating consent information: " + error->Message);
        _context->CmpInitializationError = true;
        return;
    }
    ConsentStatus status = ConsentPlatform::Sdk().GetConsentStatus();
    // The SDK is asked only when the form is wanted here, so its NotRequired or Obtained becomes
    // Required. Other statuses pass through unchanged.
    if (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained) {
        UserConsentManager::Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
        UserConsentManager::Log(std::string("Result from provider is ") + ConsentStatusName(status));
        _context->CmpConsentStatus = ConsentStatus::Required;
    } else {
        _context->CmpConsentStatus = status;
        UserConsentManager::Log(std::string("CMP consent status received from provider: ") + ConsentStatusName(status));
    }
}

} // namespace Vantor::Steps
