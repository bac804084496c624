#pragma once
// The start-up sequence of the root scope: logo, notifications, sign-in, identity, analytics
// activation, consent, analytics start with a time-out, then the game scene.
//
// A step the game can run without (identity, analytics, consent, sign-in, notifications) that fails
// is logged, reported to the crash reporter and skipped. A game scene that fails to load ends the
// process with a non-zero exit code instead of leaving the player on the logo.

#include "engine/Cancellation.h"
#include "engine/Task.h"

#include <exception>
#include <string_view>

namespace Keldrin {

class AppIdentity;
class GeneralAnalyticsService;
class LoadingScreen;
class ProjectLifetimeScope;

class LoadingFlow {
public:
    static constexpr int GameSceneIndex = 1;
    static constexpr double FirebaseTimeout = 5.0;         // Scaled seconds the analytics start may take
    static constexpr double LogoWait = 0.5;                // Scaled seconds after the sign-in starts
    static constexpr int SceneLoadFailedExitCode = 3;

    LoadingFlow(LoadingScreen& screen, AppIdentity& identity, ProjectLifetimeScope& scope)
        : _screen(&screen), _identity(&identity), _scope(&scope) {}

    Engine::Task<void> StartAsync(Engine::CancellationToken cancellation);
    Engine::Task<void> ShowConsent();                      // Completes when the consent flow has finished
    Engine::Task<void> InitAnalyticsAndFirebase(Engine::CancellationToken cancellation);

    bool IsFinished() const { return _finished; }          // The game scene has loaded
    bool ConsentFailed() const { return _consentFailed; }

private:
    Engine::Task<void> Run(Engine::CancellationToken cancellation);
    static void StepFailed(std::string_view step, std::exception_ptr error);
    static void DenyConsent(GeneralAnalyticsService& general);

    LoadingScreen* _screen;
    AppIdentity* _identity;
    ProjectLifetimeScope* _scope;
    bool _consentFailed = false;
    bool _finished = false;
};

} // namespace Keldrin
