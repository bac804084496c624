#pragma once
// The contract of a consent step: whether it applies now, and running it.

#include "engine/Task.h"

namespace Vantor {

class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

namespace Steps {

class BaseStep {
public:
    virtual ~BaseStep() = default;
    virtual bool IsStepReadyToDo(UserConsentContext& context) = 0;
    virtual Engine::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization, UserConsentContext& context) = 0;

    virtual const char* TypeName() const = 0;              // "GdprStep"
    std::string QualifiedName() const { return std::string("Vantor.Steps.") + TypeName(); }
};

} // namespace Steps
} // namespace Vantor
