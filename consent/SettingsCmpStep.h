#pragma once
// The privacy-options step: shows the consent SDK's privacy-options form from the game's settings.

#include "consent/BaseStep.h"

namespace Vantor::Steps {

class SettingsCmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingFormLoad = 20.0f;  // Unscaled seconds

    bool IsStepReadyToDo(UserConsentContext& context) override;   // The SDK requires privacy options
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "SettingsCmpStep"; }
    static void ApplyConsent(UserConsentContext& context);
    static bool IsShowing() { return isShowing; }
    static void ResetShowing() { isShowing = false; }  // A new run (tests)

private:
    static inline bool isShowing = false;                  // A form is being prepared or shown
};

} // namespace Vantor::Steps
