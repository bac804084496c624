/*
 * Builds the single manager from the settings and localization resources and runs the consent
 * steps as tasks. StartFlow stores its flag in the context and starts Flow, which takes the steps
 * in list order and calls the finish callback after success and failure alike. Every step gets the
 * same settings, localization and context, so an answer one step stores there can be seen by the
 * next. ShowGdprPopup waits frame by frame on a state that its close action sets, and the calls
 * for the game's settings run single steps outside the flow.
 */
#include "consent/UserConsentManager.h"

#include "consent/AttStep.h"
#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "consent/GDPRWindowController.h"
#include "consent/InitStep.h"
#include "consent/SettingsCmpStep.h"
#include "engine/Log.h"
#include "engine/Network.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Vantor {

namespace {

std::unique_ptr<UserConsentManager>& Stored() {
    static std::unique_ptr<UserConsentManager> instance;
    return instance;
}

std::string Prefixed(std::string_view message) { return UserConsentManager::LogPrefix + std::string(message); }

std::unique_ptr<UserConsentSettings> LoadSettings() {
    if (!Engine::Resources::Exists(UserConsentSettings::ResourcePath, {".json"})) {
        throw std::runtime_error(Prefixed("Can't find User Consent Settings under Resources folder!"));
    }
    return UserConsentSettings::FromJson(Engine::Resources::LoadJson(UserConsentSettings::ResourcePath));
}

} // namespace

UserConsentManager& UserConsentManager::Instance() {
    std::unique_ptr<UserConsentManager>& stored = Stored();
    if (!stored) {
        std::unique_ptr<UserConsentSettings> settings = LoadSettings();
        UserConsentLocalization localization = UserConsentLocalization::Load();
        // The resources are loaded and the step order is checked before the instance is stored. A
        // throw leaves the holder empty, and the next call loads both resources again.
        settings->CheckSteps();
        stored.reset(new UserConsentManager(std::move(settings), std::move(localization)));
        const Version& m = ManagerVersion;
        const Version& u = UmpVersion;
        Log(std::to_string(m.Major()) + "." + std::to_string(m.Minor()) + "." + std::to_string(m.Build()) + " version initialized!");
        Log(std::to_string(u.Major()) + "." + std::to_string(u.Minor()) + "." + std::to_string(u.Build()) +
            " google admob UMP version initialized!");
    }
    return *stored;
}

void UserConsentManager::ResetInstance() {
    // Destroying the manager also expires _alive, so a popup still on screen ignores its close
    // action. The showing state of SettingsCmpStep lives outside the instance and has to be
    // cleared separately.
    Stored().reset();
    Steps::SettingsCmpStep::ResetShowing();
}

UserConsentManager::UserConsentManager(std::unique_ptr<UserConsentSettings> settings, UserConsentLocalization localization)
    : _userConsentSettings(std::move(settings)), _userConsentLocalization(std::move(localization)) {}

UserConsentManager::~UserConsentManager() { *_alive = false; }

void UserConsentManager::Log(std::string_view message) { Engine::Log::Info(Prefixed(message)); }
void UserConsentManager::LogWarning(std::string_view message) { Engine::Log::Warning(Prefixed(message)); }
void UserConsentManager::LogError(std::string_view message) { Engine::Log::Error(Prefixed(message)); }

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished, bool flag) {
    _userConsentContext.Flag = flag;
    Flow(std::move(onFlowFinished)).Forget();
}

Engine::Task<void> UserConsentManager::Flow(std::function<void()> onFlowFinished) {
    std::string failure;
    try {
        // The init step's task is created ahead of the loop but awaited after it, so the other
        // steps don't wait for it, yet a successful flow can't finish before it has.
        Engine::Task<void> init =
            _userConsentSettings->InitVantorStep().DoStep(*_userConsentSettings, _userConsentLocalization, _userConsentContext);
        for (const auto& step : _userConsentSettings->Steps()) {
            // Readiness is asked just before each step, after the earlier ones have finished, so
            // their answers can decide it. A skipped step is logged but not reported to the
            // callback.
            if (step->IsStepReadyToDo(_userConsentContext)) {
                co_await step->DoStep(*_userConsentSettings, _userConsentLocalization, _userConsentContext);
                if (VantorStepFinishedCallback) {
                    VantorStepFinishedCallback(step->TypeName());
                }
            } else {
                Log(step->QualifiedName() + " is skipped!");
            }
        }
        co_await init;
        FinishWithoutDecision();
        Log("Vantor flow finished!");
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!failure.empty()) {
        LogError("Vantor flow exception: " + failure);
        FinishWithoutDecision();
    }
    // Called outside the try block, so an exception from the game's own callback is not logged as
    // a flow failure.
    if (onFlowFinished) {
        onFlowFinished();
    }
}

// Runs after a successful flow and after a failed one. Once signals have been requested it does
// nothing, so a decision taken by a step is not overwritten by a denial.
void UserConsentManager::FinishWithoutDecision() {
    // A run that learnt nothing (form skipped, timed out, an error) must not collect under the SDK's defaults.
    if (!FirebaseConsentManager::SignalsRequested()) {
        Log("No consent decision in this run, denying all consent signals.");
        FirebaseConsentManager::SetConsentSignals(false, false, false, false);
    }
}

Engine::Task<void> UserConsentManager::ShowGdprPopup(bool fromSettings, std::optional<std::string> languageCode) {
    // The language set here stays in force for later popups too; a missing or empty code keeps the
    // current one.
    if (languageCode && !languageCode->empty()) {
        _userConsentLocalization.SetLanguage(*languageCode);
    }
    // The texts first: a language without them fails before a popup is left on screen.
    GdprTexts texts = _userConsentLocalization.Texts(_userConsentSettings->CompanyName());
    GDPRWindowController& popup = GDPRWindowController::Create(_userConsentSettings->PopupTemplate());
    _activeGdprWindowController = &popup;
    _activeGdprWindowFromSettings = fromSettings;
    // Shared with the close action, which may run after this task's frame is gone.
    auto state = std::make_shared<int>(0);                 // 0 open, 1 confirmed, -1 gone unconfirmed
    GDPRWindowController* self = &popup;
    std::weak_ptr<bool> alive = _alive;
    popup.Initialize(
        [this, state, self, fromSettings, alive](bool accepted) {
            // Must come before any use of this: the popup can outlive the manager, and then the
            // members are gone.
            if (alive.expired()) {
                return;
            }
            // A newer popup may have taken the pointer by now, and closing the old one must not
            // make the manager forget it.
            if (_activeGdprWindowController == self) {
                _activeGdprWindowController = nullptr;
                _activeGdprWindowFromSettings = false;
            }
            if (!accepted) {
                *state = -1;
                return;
            }
            *state = 1;
            // Confirming a popup opened from settings only closes it; the stored consent stays as
            // it was.
            if (!fromSettings) {
                _userConsentContext.SetGdprConsent(true);
                Log("GDPR consent received!");
            }
            Engine::GameObject::Destroy(self->GetGameObject());
        },
        texts.Header, texts.Description, texts.TermsButton, texts.PrivacyButton, _userConsentSettings->TermsLink(),
        _userConsentSettings->PrivacyLink(), texts.AcceptButton, texts.IsHindi, texts.IsOverflowRequired, texts.IsThai,
        texts.IsArabic, _userConsentSettings->CompanyName(), _userConsentSettings->CompanyLogo(),
        _userConsentSettings->HeaderImage());
    if (!fromSettings) {
        Log("GDPR window is shown! Wait for confirmation");
    }
    while (*state == 0) {
        co_await Engine::Tasks::NextFrame();
    }
    if (*state < 0) {
        throw std::runtime_error(Prefixed("GDPR window closed without confirmation"));
    }
}

bool UserConsentManager::CloseGdprPopup() {
    if (!_activeGdprWindowController) {
        Log("GDPR window controller not initialized!");
        return false;
    }
    // A popup that was not opened from settings waits for the player's answer, so closing it from
    // code is refused.
    if (!_activeGdprWindowFromSettings) {
        Log("Active GDPR window was not opened from settings!");
        return false;
    }
    if (!_activeGdprWindowController->IsClosed()) {
        _activeGdprWindowController->Close(true);
    }
    return true;
}

bool UserConsentManager::NeedShowCmpButton() {
    // Wants an answer less than 30 days old: with one from 31 days ago CmpEverShown is false and
    // the button stays hidden.
    return ConsentPlatform::Sdk().PrivacyOptionsRequired() && !_userConsentContext.CmpInitializationError &&
           Engine::Network::IsReachable() && _userConsentContext.CmpEverShown();
}

bool UserConsentManager::CmpIsReadyButNotShown() {
    // Needs CmpEverShown to be false where NeedShowCmpButton needs it true, so for the same stored
    // answer the two never both hold.
    return _userConsentContext.CmpConsentStatus != ConsentStatus::Unknown && !_userConsentContext.CmpInitializationError &&
           !_userConsentContext.CmpEverShown();
}

Engine::Task<void> UserConsentManager::TryShowCmpIfNeverShown() {
    if (CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        co_await _userConsentSettings->SettingsCmpStep().DoStep(*_userConsentSettings, _userConsentLocalization, _userConsentContext);
    } else {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not necessary!");
    }
}

Engine::Task<void> UserConsentManager::ShowCmpFromSettings() {
    co_await _userConsentSettings->SettingsCmpStep().DoStep(*_userConsentSettings, _userConsentLocalization, _userConsentContext);
}

Engine::Task<void> UserConsentManager::ShowAtt() {
    co_await _userConsentSettings->PrewarmedAttVantorStep().DoStep(*_userConsentSettings, _userConsentLocalization, _userConsentContext);
}

void UserConsentManager::CheckATTStatus(ATTStatusCallback callback) {
    if (callback) {
        // Answers within the call itself, always with Authorised, in line with IsIosAttVersion
        // being false.
        callback(ATTManagerAuthorizationStatus::Authorised);
    }
}

void UserConsentManager::RemoveConsent() {
    // Both keys are deleted, so GdprEverAnswered and CmpEverShown turn false and the questions
    // count as unasked. The ATT answer and the stored terms version are kept.
    _userConsentContext.SetGdprConsent(false);
    _userConsentContext.ResetCmpAnswered();
    ConsentPlatform::Sdk().Reset();
}

} // namespace Vantor
