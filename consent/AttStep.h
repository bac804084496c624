/*
 * Declares two steps that report themselves not ready whatever the context holds. PrewarmedAttStep
 * inherits the constructors of AttStep and hands over to its DoStep when the status is undecided.
 */
#pragma once
// The tracking-permission steps. This platform has no tracking prompt: they are never ready, and run
// by hand they only log.

#include "consent/ATTDialog.h"
#include "consent/BaseStep.h"

namespace Vantor::Steps {

class AttStep : public BaseStep {
public:
    // The flag is stored for CallAttOnlyOnDemand to return; neither DoStep reads it.
    explicit AttStep(bool callAttOnlyOnDemand = false) : _callAttOnlyOnDemand(callAttOnlyOnDemand) {}
    bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "AttStep"; }
    bool CallAttOnlyOnDemand() const { return _callAttOnlyOnDemand; }

private:
    bool _callAttOnlyOnDemand;
};

class PrewarmedAttStep final : public AttStep {
public:
    using AttStep::AttStep;
    bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) override;
    const char* TypeName() const override { return "PrewarmedAttStep"; }

private:
    // Written by the status callback and reset at the start of DoStep, so an earlier run leaves no
    // status behind.
    ATTManagerAuthorizationStatus _attConsent = ATTManagerAuthorizationStatus::NotDetermined;
};

} // namespace Vantor::Steps
