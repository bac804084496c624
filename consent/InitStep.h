#pragma once
// The init step: finds out whether the user's country needs the consent form and asks the consent
// SDK for the consent status. The flow starts it first and lets it run alongside the other steps.

#include "consent/BaseStep.h"
#include "consent/ConsentSdk.h"

namespace Vantor::Steps {

class InitStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingInit = 15.0f;      // Unscaled seconds for the SDK's answer

    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "InitStep"; }

private:
    void OnUpdated(std::optional<FormError> error);

    UserConsentContext* _context = nullptr;
    bool _timedOut = false;
};

} // namespace Vantor::Steps
