#pragma once
// The terms step: shows the package's terms-and-privacy popup whenever the accepted version of the
// terms differs from the current one.

#include "consent/BaseStep.h"

namespace Vantor::Steps {

class GdprStep final : public BaseStep {
public:
    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "GdprStep"; }
    Engine::Task<void> ShowIosNativeDialog();               // Not on this platform: logs an error
};

} // namespace Vantor::Steps
