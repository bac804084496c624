#pragma once
// The consent-form step: shows the consent SDK's form when the init step found it required, then
// passes the answer on to the analytics and records its date.

#include "consent/BaseStep.h"

namespace Vantor::Steps {

class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.0f;       // Unscaled seconds, for the init step and the form's load

    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "CmpStep"; }
    static void ApplyConsent(UserConsentContext& context);  // Records the answer date unless the SDK failed

private:
    float _timeWaitingCmpStep = 0.0f;
};

} // namespace Vantor::Steps
