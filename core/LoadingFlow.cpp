/*
 * Takes the app from the logo to the loaded game scene as one coroutine chain. StartAsync wraps
 * Run, which goes through notifications, sign-in, identity, consent and analytics in that order
 * and then loads the scene. A failure in those earlier steps is reported through StepFailed and
 * start-up goes on, while a failed scene load ends the process. Cancellation is the exception that
 * is passed on at every step, up to StartAsync, where it ends the flow quietly. The consent result
 * reaches the analytics start through _consentFailed, so consent has to finish first.
 */
#include "core/LoadingFlow.h"

#include "consent/FirebaseConsentManager.h"
#include "consent/UserConsentManager.h"
#include "core/AppIdentity.h"
#include "core/LoadingScreen.h"
#include "core/ProjectLifetimeScope.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "features/NotificationController.h"
#include "services/Analytics.h"
#include "services/AppMetricaActivator.h"
#include "services/Leaderboards.h"

#include <stdexcept>
#include <string>

namespace Keldrin {

namespace {
void Info(const std::string& line) { Engine::Log::Info("[LoadingFlow] " + line); }

// Runs an optional step that does not wait; its failure is handed back instead of thrown.
template <typename F>
std::exception_ptr TryStep(F&& step) {
    // A null result means success. Cancellation is rethrown instead of returned, or the caller
    // would report it as a failed step and carry on.
    try {
        step();
        return nullptr;
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        return std::current_exception();
    }
}
} // namespace

Engine::Task<void> LoadingFlow::StartAsync(Engine::CancellationToken cancellation) {
    std::exception_ptr failure;
    try {
        co_await Run(cancellation);
    } catch (const Engine::OperationCanceled&) {
        Info("Cancelled");
    } catch (...) {
        failure = std::current_exception();
    }
    // Failures of the optional steps are absorbed inside Run, so what arrives here stops the game
    // from starting. A cancelled flow leaves this null and requests no quit.
    if (failure) {
        // Nothing left to start the game with: say so and end the process rather than sit on the logo.
        StepFailed("start-up", failure);
        if (auto* loop = Engine::FrameLoop::Current()) {
            loop->RequestQuit(SceneLoadFailedExitCode);
        }
    }
}

Engine::Task<void> LoadingFlow::Run(Engine::CancellationToken cancellation) {
    _screen->Show();
    Info("Logo shown");

    if (auto e = TryStep([] { NotificationController::CancelOnAppStart(); })) {
        StepFailed("notifications", e);
    } else {
        Info("Notifications cancelled");
    }
    // Login is not awaited, so this catches a failure to start it and not its later outcome.
    if (auto e = TryStep([] { Leaderboards::Login(); })) {
        StepFailed("sign-in", e);
    } else {
        Info("Sign-in started");
    }

    co_await Engine::Tasks::Delay(LogoWait, cancellation);

    std::exception_ptr identityFailure;
    try {
        co_await _identity->RequestAsync();
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        identityFailure = std::current_exception();
    }
    if (identityFailure) {
        StepFailed("identity", identityFailure);
    }
    // RequestAsync is not given the token, so a cancel that came during the request takes effect
    // here.
    cancellation.ThrowIfCancellationRequested();
    Info("App identity: " + _identity->Value.value_or("none"));

    // Has to follow the identity request, because it passes on the value that request fills in;
    // after a failed request the flow still activates with whatever Value holds.
    if (auto e = TryStep([this] { AppMetricaActivator::Activate(_identity->Value); })) {
        StepFailed("analytics activation", e);
    } else {
        Info("Analytics activated");
    }

    std::exception_ptr consentFailure;
    try {
        co_await ShowConsent();
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        consentFailure = std::current_exception();
    }
    if (consentFailure) {
        StepFailed("consent", consentFailure);
        _consentFailed = true;
    } else {
        Info("Consent finished");
    }
    cancellation.ThrowIfCancellationRequested();

    Info("Analytics start");
    Engine::Task<void> analytics = InitAnalyticsAndFirebase(cancellation);
    Engine::Task<void> timeout = Engine::Tasks::Delay(FirebaseTimeout, cancellation);
    // WhenAny yields the index of the task that ended first: 0 for analytics, 1 for the timeout.
    // Index 0 covers failure as well as success, so the task's exception is looked at next.
    size_t winner = co_await Engine::Tasks::WhenAny(analytics, timeout);
    cancellation.ThrowIfCancellationRequested();
    if (winner == 0) {
        if (std::exception_ptr e = analytics.Exception()) {
            StepFailed("analytics start", e);
        } else {
            Info("Analytics started");
        }
    } else {
        // The callback holds its own copy of the task, so the result can still be read after this
        // coroutine has moved on or ended. A cancelled task is not reported as a failure.
        Info("Analytics start still running after 5 s; going on without it");
        // It finishes by itself; a late failure is still reported.
        analytics.OnCompleted([analytics] {
            if (std::exception_ptr e = analytics.Exception(); e && !analytics.IsCanceled()) {
                StepFailed("analytics start", e);
            }
        });
    }

    _screen->Hide();
    Info("Logo hidden");

    Info("Loading scene " + std::to_string(GameSceneIndex));
    std::shared_ptr<Engine::SceneLoadOperation> load;
    {
        // The local keeps the parent scope registered through the whole wait and releases it at
        // the end of the block, also when NextFrame throws on a cancel.
        auto parent = Engine::LifetimeScope::EnqueueParent(*_scope);
        load = Engine::SceneManager::LoadSceneAsync(GameSceneIndex);
        while (!load->IsDone()) {
            co_await Engine::Tasks::NextFrame(cancellation);
        }
    }
    // A finished operation may still have failed, so both the error text and the scene are
    // checked. The throw ends up in StartAsync, which requests the quit, and _finished stays
    // unset.
    if (!load->Error().empty() || !load->LoadedScene()) {
        throw std::runtime_error("Game scene " + std::to_string(GameSceneIndex) + " failed to load: " + load->Error());
    }
    _finished = true;
}

Engine::Task<void> LoadingFlow::ShowConsent() {
    // Turns the callback into something that can be awaited. The lambda copies the completion
    // source, and TrySetResult tolerates being called more than once. There is no time limit here:
    // the flow waits until the callback comes.
    Engine::CompletionSource<void> finished;
    // A package that can't be built (bad settings) fails this step here, before any flow runs.
    Vantor::UserConsentManager::Instance().StartFlow([finished] { finished.TrySetResult(); }, false);
    co_await finished.GetTask();
    co_await Engine::Tasks::SwitchToMainThread();
}

Engine::Task<void> LoadingFlow::InitAnalyticsAndFirebase(Engine::CancellationToken cancellation) {
    AppMetricaActivator::StartSendingData();
    Analytics::Init();
    // The shared pointer is a local copy, so the service stays alive across the wait below even if
    // this outlasts the flow.
    std::shared_ptr<GeneralAnalyticsService> general = Analytics::Services().Firebase;
    DependencyStatus status = co_await general->CheckAndFixDependenciesAsync();
    co_await Engine::Tasks::SwitchToMainThread();
    // The root scope may be gone by now (the check can outlast the flow); nothing of it is touched then.
    if (cancellation.IsCancellationRequested()) {
        co_return;
    }
    // This is a normal return, so Run sees a finished task and no exception. Collection, user id
    // and FirebaseLoaded are all skipped.
    if (status != DependencyStatus::Available) {
        Engine::Log::Warning(std::string("[LoadingFlow] Analytics dependencies: ") + DependencyStatusName(status));
        co_return;
    }
    // Signals asked for while the SDK was starting go first, so no replayed event goes out under its defaults.
    Vantor::FirebaseConsentManager::ApplyPendingConsent();
    // Comes after the pending signals, so that after a failed consent step the denial is applied
    // last and overrides them.
    if (_consentFailed) {
        DenyConsent(*general);
    } else {
        general->SetAnalyticsCollectionEnabled(true);
    }
    // Collection and user id are set before FirebaseLoaded announces that the backend is ready.
    general->SetUserId(_identity->Value);
    Analytics::FirebaseLoaded();
    Info("Analytics backend ready");
}

void LoadingFlow::StepFailed(std::string_view step, std::exception_ptr error) {
    // Rethrowing is how the stored exception's type and message are recovered; one not derived
    // from std::exception is logged by step name alone.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[LoadingFlow] The " + std::string(step) + " step failed:");
    } catch (...) {
        Engine::Log::Error("[LoadingFlow] The " + std::string(step) + " step failed");
    }
    // Reporting has its own guard, so a std::exception from SendCrash is logged and does not turn
    // an optional step's failure into a failed start-up.
    try {
        Analytics::SendCrash(error);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[LoadingFlow] Crash report failed:");
    }
}

void LoadingFlow::DenyConsent(GeneralAnalyticsService& general) {
    // Without the consent package nothing may be collected: every signal denied, collection off.
    general.SetConsent(false, false, false, false);
    general.SetAnalyticsCollectionEnabled(false);
    Info("Consent unavailable: every signal denied, collection off");
}

} // namespace Keldrin
