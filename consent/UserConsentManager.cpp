#include "consent/UserConsentManager.h"

#include "engine/Log.h"

#include <stdexcept>

namespace Vantor {

UserConsentManager& UserConsentManager::Instance() {
    static UserConsentManager manager;
    return manager;
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished, bool) {
    if (_stepFailure) {
        throw std::runtime_error("[UserConsentManager] consent step failed: " + *_stepFailure);
    }
    _finished = true;
    Engine::Log::Info("[UserConsentManager] Consent flow finished");
    if (onFlowFinished) {
        onFlowFinished();
    }
}

Engine::Task<void> UserConsentManager::ShowCmpFromSettings() {
    return _settingsForm ? _settingsForm() : Engine::Tasks::CompletedTask();
}

Engine::Task<void> UserConsentManager::ShowGdprPopup(bool, std::optional<std::string>) { return Engine::Tasks::CompletedTask(); }

void UserConsentManager::Reset() {
    GdprConsent = false;
    NeedShowCmpButton = false;
    _stepFailure.reset();
    _settingsForm = nullptr;
    _finished = false;
}

} // namespace Vantor
