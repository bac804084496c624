#pragma once
// The consent package's single entry point: runs the consent flow once at start-up, answers the
// game's settings, reopens the popups, and remembers the answers through its context.
// Everything runs on the main thread; the waiting parts are tasks that resume once a frame.

#include "consent/ATTDialog.h"
#include "consent/UserConsentContext.h"
#include "consent/UserConsentLocalization.h"
#include "consent/UserConsentSettings.h"
#include "consent/Version.h"
#include "engine/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class GDPRWindowController;

class UserConsentManager {
public:
    static inline const Version ManagerVersion{6, 1, 0};
    static inline const Version UmpVersion{10, 3, 0};
    static constexpr const char* LogPrefix = "[Orvane User Consent Manager] ";

    // Built at the first read and kept only when that succeeds; a failure is thrown to the reader.
    static UserConsentManager& Instance();
    static void ResetInstance();                           // Forgets the instance: the next read builds anew (a new run, tests)
    ~UserConsentManager();

    std::function<void(const std::string&)> VantorStepFinishedCallback;

    void StartFlow(std::function<void()> onFlowFinished, bool flag);
    bool GdprConsent() const { return _userConsentContext.GdprConsent(); }
    bool NeedShowCmpButton();
    Engine::Task<void> ShowCmpFromSettings();
    Engine::Task<void> ShowGdprPopup(bool fromSettings, std::optional<std::string> languageCode);
    bool CloseGdprPopup();
    bool CmpIsReadyButNotShown();
    Engine::Task<void> TryShowCmpIfNeverShown();
    Engine::Task<void> ShowAtt();
    void CheckATTStatus(ATTStatusCallback callback);
    bool IsIosAttVersion() const { return false; }
    void RemoveConsent();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    UserConsentSettings& Settings() { return *_userConsentSettings; }
    UserConsentContext& Context() { return _userConsentContext; }
    GDPRWindowController* ActiveGdprWindow() const { return _activeGdprWindowController; }

private:
    UserConsentManager(std::unique_ptr<UserConsentSettings> settings, UserConsentLocalization localization);
    Engine::Task<void> Flow(std::function<void()> onFlowFinished);
    void FinishWithoutDecision();

    std::unique_ptr<UserConsentSettings> _userConsentSettings;
    UserConsentLocalization _userConsentLocalization;
    UserConsentContext _userConsentContext{ManagerVersion};
    GDPRWindowController* _activeGdprWindowController = nullptr;
    bool _activeGdprWindowFromSettings = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // Popups outliving the manager see it gone
};

} // namespace Vantor
