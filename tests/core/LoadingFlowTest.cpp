/*
 * Runs the start-up flow frame by frame and checks it through its log lines, their times and the
 * state of the services it set up. A test fills a ServicesConfig with delays, answers or failures
 * and passes it to Launch, then steps frames until the game scene is loaded or the case has played
 * out. The configuration has to be complete before Launch. The failure cases pin down which
 * troubles the flow survives on its way to the game and which one ends the process.
 */
#include "core/LoadingFlow.h"

#include "core/StartupFixture.h"
#include "consent/GDPRWindowController.h"
#include "consent/UserConsentManager.h"
#include "engine/ui/Button.h"
#include "core/LoadingScreen.h"
#include "core/ProjectLifetimeScope.h"
#include "engine/FrameLoop.h"
#include "services/Leaderboards.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Keldrin {
namespace {

using Answer = Identity::ScriptedIdentityProvider::Answer;

class LoadingFlowTest : public StartupFixture {};

TEST_F(LoadingFlowTest, RunsItsStepsInOrderAndReachesTheGameSceneInjected) {
    Launch();
    ASSERT_TRUE(RunUntilGameScene());
    const char* order[] = {
        "[LoadingFlow] Logo shown",
        "[LoadingFlow] Notifications cancelled",
        "[LoadingFlow] Sign-in started",
        "[LoadingFlow] App identity: ",
        "[LoadingFlow] Analytics activated",
        "[Orvane User Consent Manager] Gdpr step started",
        "[Orvane User Consent Manager] Found GDPR consent, skip the step.",
        "[Orvane User Consent Manager] Vantor flow finished!",
        "[LoadingFlow] Consent finished",
        "[LoadingFlow] Analytics start",
        "[LoadingFlow] Analytics backend ready",
        "[LoadingFlow] Logo hidden",
        "[LoadingFlow] Loading scene 1",
        "[GameLifetimeScope] 56 scene components registered",
        "[RemoteConfigLoader]",
        "Scene loaded: Game (1)",
    };
    // LineIndex gives -1 for a line that was not logged. Starting from -1 with a strict comparison
    // therefore makes a missing first step fail as well as one that comes too early.
    int previous = -1;
    for (const char* step : order) {
        int at = LineIndex(step);
        EXPECT_GT(at, previous) << step;
        previous = at;
    }
    // The identity step waited for the half second of logo.
    EXPECT_GE(LoggedAt("[LoadingFlow] App identity: "), 0.5 - 1e-9);

    EXPECT_EQ(Leaderboards::GetStatus(), Leaderboards::AuthStatus::Authenticated);
    const auto& general = *Analytics::Services().Firebase;
    EXPECT_TRUE(Analytics::Firebase().IsReady());
    EXPECT_TRUE(general.IsCollectionEnabled());
    // Checked first, so that the comparisons below are made against an id that was really
    // obtained.
    ASSERT_TRUE(Game<AppIdentity>().Value);
    EXPECT_EQ(general.UserId(), Game<AppIdentity>().Value);
    EXPECT_EQ(Analytics::Services().AppMetrica->UserId(), Game<AppIdentity>().Value);
    EXPECT_TRUE(Analytics::Services().AppMetrica->IsDataSendingEnabled());

    // Every scene component that takes injection got it exactly once.
    auto& scene = Engine::SceneManager::ActiveScene();
    // Counted as well as checked: if the search found no component, the loop would run no
    // expectation at all and the test would pass.
    size_t injectable = 0;
    for (auto* c : scene.FindComponents<Engine::InjectableComponent>(true)) {
        ++injectable;
        EXPECT_EQ(c->InjectionCount(), 1) << Engine::TypeName(typeid(*c));
    }
    EXPECT_GE(injectable, 50u);   // all 56 but the few their owners wire
    EXPECT_EQ(Game<MaxAdsService>().UserId(), Game<AppIdentity>().Value);
    EXPECT_EQ(Game<AppsFlyerAnalyticsServiceImplementor>().UserId(), Game<AppIdentity>().Value);
    EXPECT_TRUE(Game<FloorTypesSystem>().IsInitialized());
    EXPECT_TRUE(Game<BuildQueueSystem>().IsInitialized());
    EXPECT_TRUE(Game<TournamentFlow>().IsInitialized());
    EXPECT_TRUE(Game<RemoteConfigLoader>().HasStarted());
    // The game scope resolves the project services from its parent.
    Engine::Scope* scope = GameScope().GetScopeObject();
    ASSERT_NE(scope, nullptr);
    EXPECT_NE(scope->Parent(), nullptr);
    // A null local lookup next to a non-null parent shows that the scene shares the identity
    // filled in during start-up and has no registration of its own.
    EXPECT_EQ(scope->FindLocal(typeid(AppIdentity)), nullptr);
    // The loading screen stays under the root scope and fades out.
    Frames(12, 0.1);
    // The 12 frames add up to 1.2 seconds, by which the fade must have ended at exactly 0. The
    // screen is looked up in the persistent scene because the active scene is now the game's.
    auto* screen = Engine::SceneManager::PersistentScene().FindComponent<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->LogoAlpha(), 0.0f);
    // Faded out it stays on top: the game's interface under it still gets the touches.
    ASSERT_NE(screen->Logo(), nullptr);
    EXPECT_FALSE(screen->Logo()->RaycastTarget());
}

TEST_F(LoadingFlowTest, LogoGrowsAndFadesIn) {
    Launch();
    auto* screen = Engine::SceneManager::PersistentScene().FindComponent<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->LogoAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(screen->Logo()->GetTransform().LocalScale().x, LoadingScreen::StartScale);
    // After 0.3 seconds only the direction of the change is checked, so the duration and the curve
    // of the animation can be tuned without touching this test.
    Frames(3, 0.1);
    EXPECT_GT(screen->LogoAlpha(), 0.0f);
    EXPECT_GT(screen->Logo()->GetTransform().LocalScale().x, LoadingScreen::StartScale);
}

TEST_F(LoadingFlowTest, IdentityFailingEveryAttemptFallsBackToTheDeviceId) {
    ServicesConfig config;
    // One scripted entry without an answer covers the repeated attempts too: the log still reaches
    // timeout number 3, and the device id then becomes the user id.
    config.IdentityScript = std::vector<Identity::ScriptedIdentityProvider::Attempt>{{Answer::NoAnswer, {}}};
    Launch(config);
    ASSERT_TRUE(RunUntilGameScene());
    EXPECT_EQ(Game<AppIdentity>().Value, "device-42");
    EXPECT_GE(LineIndex("[ApplicationIdentity]: (3) Timeout"), 0);
    EXPECT_GE(LineIndex("[RegularIdentity] was requested as fallback"), 0);
    EXPECT_EQ(Analytics::Services().AppMetrica->UserId(), "device-42");
}

TEST_F(LoadingFlowTest, AnalyticsCheckSlowerThanTheTimeOutDoesNotHoldTheSceneBack) {
    ServicesConfig config;
    // Eight seconds is longer than the five the flow waits, so the scene must load while the check
    // is still running.
    config.DependencyCheckDelay = 8.0;
    Launch(config);
    ASSERT_TRUE(RunUntilGameScene());
    double started = LoggedAt("[LoadingFlow] Analytics start");
    double loaded = LoggedAt("Scene loaded: Game (1)");
    // The differences below mean nothing without a real start time, so a missing line stops the
    // test here.
    ASSERT_GE(started, 0.0);
    // Five seconds of the race, then a frame to hide the logo and one to load.
    EXPECT_GE(loaded - started, 5.0 - 1e-9);
    EXPECT_LE(loaded - started, 5.3);
    EXPECT_GE(LineIndex("[LoadingFlow] Analytics start still running after 5 s"), 0);
    const auto& general = *Analytics::Services().Firebase;
    EXPECT_FALSE(Analytics::Firebase().IsReady());
    // Adds 3.5 seconds to the five or more already spent since the start, which takes the clock
    // past the eight seconds of the check. Giving up the wait must not cancel the check itself.
    Frames(35, 0.1);
    EXPECT_TRUE(Analytics::Firebase().IsReady());
    EXPECT_TRUE(general.IsCollectionEnabled());
    double ready = LoggedAt("[LoadingFlow] Analytics backend ready");
    // Ready at about 8 seconds means the first check was left to finish. One started again after
    // the time-out would end near 13.
    EXPECT_GE(ready - started, 8.0 - 1e-9);
    EXPECT_LE(ready - started, 8.2);
}

TEST_F(LoadingFlowTest, UnavailableAnalyticsDependenciesLeaveTheBackendNotReady) {
    ServicesConfig config;
    config.DependencyCheckStatus = DependencyStatus::UnavailableMissing;
    Launch(config);
    ASSERT_TRUE(RunUntilGameScene());
    // A failed check does not stop the flow. The scene loads, while readiness and collection both
    // stay off.
    EXPECT_FALSE(Analytics::Firebase().IsReady());
    EXPECT_FALSE(Analytics::Services().Firebase->IsCollectionEnabled());
    EXPECT_GE(LineIndex("[LoadingFlow] Analytics dependencies: UnavailableMissing"), 0);
}

TEST_F(LoadingFlowTest, AFailingConsentStepEndsTheFlowWithEveryConsentSignalDeniedAndTheGameStillLoads) {
    ServicesConfig config;
    config.ConsentSdk.StepFailure = "form crashed";
    Launch(config);
    ASSERT_TRUE(RunUntilGameScene());
    EXPECT_GE(LineIndex("[Orvane User Consent Manager] Vantor flow exception: form crashed"), 0);
    // The consent manager logs the exception and does not pass it on, so the flow counts the step
    // as finished. A package that cannot be built, tested further down, gives the opposite result.
    EXPECT_GE(LineIndex("[LoadingFlow] Consent finished"), 0);
    const auto& general = *Analytics::Services().Firebase;
    EXPECT_TRUE(general.AllSignalsDenied());
    EXPECT_TRUE(Analytics::Firebase().IsReady());
}

TEST_F(LoadingFlowTest, AFreshPlayerAcceptsTheTermsBeforeTheGameLoads) {
    // With false the player starts without the stored consent that lets the default launch skip
    // the terms.
    Launch({}, false);
    // Three seconds without a click: the flow must still be waiting at the window, with neither
    // the consent step finished nor the game scene active.
    Frames(30, 0.1);
    EXPECT_EQ(LineIndex("[LoadingFlow] Consent finished"), -1);
    EXPECT_NE(Engine::SceneManager::ActiveScene().BuildIndex(), GameScenes::GameIndex);
    auto* popup = Vantor::UserConsentManager::Instance().ActiveGdprWindow();
    ASSERT_NE(popup, nullptr);
    popup->AcceptButton()->InvokeClick();
    ASSERT_TRUE(RunUntilGameScene());
    EXPECT_EQ(_services->Settings().GetInt("cons"), 1);
    EXPECT_EQ(_services->Settings().GetString("constpver"), "1.0");
    EXPECT_LT(LineIndex("GDPR consent received!"), LineIndex("[LoadingFlow] Consent finished"));
}

// The shipped resources, seen through links, with a consent settings asset of the test's own.
class BrokenConsentResources {
public:
    // Links each shipped entry into the temporary folder, writes the test's own settings beside
    // them and only then switches the root. Build the object before Launch and keep it alive for
    // the whole run.
    explicit BrokenConsentResources(const char* settings) {
        for (const auto& entry : std::filesystem::directory_iterator(_old)) {
            // The shipped settings must not be linked: opening that name for writing below would
            // follow the link and overwrite the shipped asset.
            if (entry.path().filename() != "UserConsentSettings.json") {
                std::filesystem::create_symlink(entry.path(), _folder.Path() / entry.path().filename());
            }
        }
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the root points at it.
        std::ofstream(_folder.Path() / "UserConsentSettings.json") << settings;
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    // A destructor body runs before the members are destroyed, so the root is put back while the
    // temporary folder still exists.
    ~BrokenConsentResources() { Engine::Resources::SetRoot(_old); }

private:
    // Initialised before the constructor body runs, hence it holds the root from before the
    // switch.
    std::string _old = Engine::Resources::Root();
    TestSupport::TempFolder _folder;
};

TEST_F(LoadingFlowTest, AConsentPackageThatCannotBeBuiltIsReportedAndNothingIsCollected) {
    // The list has a GDPR and a CMP step but no ATT step, which is what the crash report checked
    // below complains about.
    BrokenConsentResources resources(R"({"steps": [{"type": "GdprStep"}, {"type": "CmpStep"}]})");
    Launch();
    ASSERT_TRUE(RunUntilGameScene());
    EXPECT_GE(LineIndex("[LoadingFlow] The consent step failed:"), 0);
    EXPECT_EQ(LineIndex("[LoadingFlow] Consent finished"), -1);
    // Must stop the test on a mismatch, because the next line reads element 0.
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_NE(Analytics::CrashReports()[0].find("ATT step is required for IOS 14.5+!"), std::string::npos);
    const auto& general = *Analytics::Services().Firebase;
    EXPECT_TRUE(general.AllSignalsDenied());
    EXPECT_FALSE(general.IsCollectionEnabled());   // even though its dependencies are there
    EXPECT_TRUE(Analytics::Firebase().IsReady());
}

TEST_F(LoadingFlowTest, ConsentAskedForWhileAnalyticsStartsIsAppliedBeforeTheQueuedEvents) {
    ServicesConfig config;
    config.ConsentSdk.PurposeConsents = "1111111111";
    config.DependencyCheckDelay = 0.45;   // answers between two retries of the consent signals
    Launch(config);
    // Sent right after Launch, when the dependency check still has 0.45 seconds to run, so the
    // event has to wait in the queue.
    Analytics::SendEvent("early_event");
    ASSERT_TRUE(RunUntilGameScene());
    auto records = Analytics::Services().Firebase->File().Records();
    int consent = -1, event = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        if (consent < 0 && records[i].value("type", "") == "consent") {
            consent = static_cast<int>(i);
        }
        // Searches the whole serialised record, so the test does not depend on the field that
        // holds the event name. Only the first match is kept, as for consent.
        if (event < 0 && records[i].dump().find("early_event") != std::string::npos) {
            event = static_cast<int>(i);
        }
    }
    // Without this check a consent record that was never written would keep index -1 and pass as
    // earlier than the event.
    ASSERT_GE(consent, 0);
    ASSERT_GE(event, 0);
    EXPECT_LT(consent, event);
    EXPECT_TRUE(Analytics::Services().Firebase->AllSignalsGranted());
}

TEST_F(LoadingFlowTest, FailedSceneLoadEndsTheProcessWithAnError) {
    // Install is used in place of Launch because the game scene has to be replaced before the
    // start-up scene loads.
    Install();
    GameScenes::Register();
    // Has to follow Register, so that this throwing loader is the one in force for the game's
    // index.
    Engine::SceneManager::RegisterScene(GameScenes::GameIndex, GameScenes::GameName,
        [](Engine::Scene&) { throw std::runtime_error("scene data missing"); });
    Engine::SceneManager::LoadScene(GameScenes::StartupIndex);
    // Capped at 200 frames, or 20 seconds, so a flow that never asks to quit fails the test and
    // does not hang it.
    for (int i = 0; i < 200 && !loop->QuitRequestedFlag(); ++i) {
        Frames(1, 0.1);
    }
    EXPECT_TRUE(loop->QuitRequestedFlag());
    EXPECT_EQ(loop->ExitCode(), LoadingFlow::SceneLoadFailedExitCode);
    EXPECT_GE(LineIndex("[LoadingFlow] The start-up step failed:"), 0);
    EXPECT_GE(LineIndex("scene data missing"), 0);
    EXPECT_EQ(Analytics::CrashReports().size(), 1u);
}

TEST_F(LoadingFlowTest, DisposingTheRootScopeCancelsTheFlow) {
    Launch();
    // 0.2 seconds is less than the half second of logo, so the flow is still waiting when its
    // scope goes away.
    Frames(2, 0.1);
    Engine::SceneManager::Reset();
    // Ten seconds would be ample for a flow that survived the reset to reach the scene load, which
    // makes the missing line below meaningful.
    Frames(100, 0.1);
    EXPECT_GE(LineIndex("[LoadingFlow] Cancelled"), 0);
    EXPECT_EQ(LineIndex("[LoadingFlow] Loading scene 1"), -1);
}

} // namespace
} // namespace Keldrin
