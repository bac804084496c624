#pragma once
// The consent manager. Until its steps exist the flow finishes at once; a step failure can be set
// so the callers' handling of a broken flow can be exercised.

#include "engine/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Vantor {

class UserConsentManager {
public:
    static UserConsentManager& Instance();                 // Created on first use

    bool GdprConsent = false;                              // Terms and privacy accepted
    bool NeedShowCmpButton = false;                        // The settings need a privacy-options button

    // Runs the consent steps; onFlowFinished runs at the end. A failing step throws out of here.
    void StartFlow(std::function<void()> onFlowFinished, bool flag);
    Engine::Task<void> ShowCmpFromSettings();              // Completes when the settings' form has closed
    // What the settings' form does until it closes; without one it closes at once (the desktop has no form).
    void SetSettingsForm(std::function<Engine::Task<void>()> form) { _settingsForm = std::move(form); }
    Engine::Task<void> ShowGdprPopup(bool fromSettings, std::optional<std::string> language);
    bool IsFlowFinished() const { return _finished; }

    void SetStepFailure(std::optional<std::string> message) { _stepFailure = std::move(message); }
    void Reset();                                          // A fresh manager (tests)

private:
    std::optional<std::string> _stepFailure;
    std::function<Engine::Task<void>()> _settingsForm;
    bool _finished = false;
};

} // namespace Vantor
