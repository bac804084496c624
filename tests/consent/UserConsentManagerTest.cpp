/*
 * Drives the consent manager singleton frame by frame against a fake consent SDK, stored keys and
 * a captured log. The flow tests seed the store, call Start(), step a few frames so that the flow
 * can ask the SDK, answer by hand, and step on until the finish callback is counted. The other
 * tests call the popup, settings button and removal methods directly. Manager, store and network
 * state are shared, so a test that runs several flows has to reset them in between.
 */
#include "consent/UserConsentManager.h"

#include "consent/AttStep.h"
#include "consent/CmpStep.h"
#include "consent/ConsentFixture.h"
#include "consent/GDPRWindowController.h"
#include "consent/GdprStep.h"
#include "engine/ui/Button.h"

#include <stdexcept>

namespace Vantor {
namespace {

using Signals = RecordingAnalyticsSdk::Signals;

// A step that fails as soon as it runs.
class BrokenStep final : public Steps::BaseStep {
public:
    bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    Engine::Task<void> DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) override {
        // Counted before the throw, so a test can tell that the step ran exactly once. The body
        // has no co_await or co_return, so the exception leaves the DoStep() call itself instead
        // of being kept in the returned task.
        ++runs;
        throw std::runtime_error("step broke");
    }
    const char* TypeName() const override { return "BrokenStep"; }
    int runs = 0;
};

class UserConsentManagerTest : public ConsentFixture {
protected:
    // Starts from a user who has already accepted the terms: with both keys stored the GDPR step
    // finds consent and skips itself. The one frame at the end moves the simulated clock on by 0.1
    // s, which timed tests have to count.
    void SetUp() override {
        ConsentFixture::SetUp();
        store.SetString("constpver", "1.0");
        store.SetInt("cons", 1);
        manager = &UserConsentManager::Instance();
        Frames(1, 0.1);
    }
    // Stores a country together with its fetch date, so the flow has a region to work with. The
    // date is the day on which the test clock stands, as the 30-day cases further down show.
    void Region(const char* code) {
        store.SetString("CMP_region_code", code);
        store.SetString("CMP_date_country_fetched", "2026-03-07");
    }
    void Start() {
        // Set before StartFlow(), so that a step which ends inside that call is recorded too.
        manager->VantorStepFinishedCallback = [this](const std::string& name) { finishedSteps.push_back(name); };
        manager->StartFlow([this] { ++callbacks; }, false);
    }
    // Checks the counter before each frame, so it returns at once when the callback has already
    // run. The default limit gives the flow 400 frames of 0.1 s, or 40 simulated seconds; small
    // limits assert that it ends promptly.
    bool RunUntilFinished(int limit = 400) {
        for (int i = 0; i < limit && callbacks == 0; ++i) {
            Frames(1, 0.1);
        }
        return callbacks > 0;
    }

    UserConsentManager* manager = nullptr;
    int callbacks = 0;
    std::vector<std::string> finishedSteps;
};

TEST_F(UserConsentManagerTest, TheFlowRunsItsStepsAndEndsOnlyAfterTheInitStep) {
    Region("de");
    Engine::Network::SetReachable(false);   // the form step gives up at once; the init step still waits
    Start();
    Frames(5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Vantor.Steps.AttStep is skipped!"));
    // A skipped step is not reported: AttStep is missing here. CmpStep gave up offline but still
    // ran, so it counts as finished.
    EXPECT_EQ(finishedSteps, (std::vector<std::string>{"GdprStep", "CmpStep"}));
    EXPECT_FALSE(Logged("Vantor flow finished!"));
    // The status must be in place before the answer, because the flow reads it when the update
    // returns and logs it as "Required".
    sdk->status = ConsentStatus::Required;
    sdk->AnswerUpdate(std::nullopt);
    ASSERT_TRUE(RunUntilFinished(3));
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Vantor flow finished!"));
    const char* order[] = {"Save current version of Vantor", "Gdpr step started", "Found GDPR consent, skip the step.",
        "CMP step started.", "CMP step skipped because of timeout.", "Vantor.Steps.AttStep is skipped!",
        "CMP consent status received from provider: Required", "Vantor flow finished!"};
    int previous = -1;
    for (const char* line : order) {
        EXPECT_GT(LineOf(line), previous) << line;
        previous = LineOf(line);
    }
    // RunUntilFinished() stops at the first callback; only further frames can show that no second
    // one follows.
    Frames(20);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UserConsentManagerTest, AThrowingStepEndsTheFlowWithOneCallback) {
    Region("us");
    auto broken = std::make_unique<BrokenStep>();
    // Taken before the move below, which leaves the pointer null. Moving a unique_ptr does not
    // move the step, so this address stays good while the settings own it.
    BrokenStep* brokenStep = broken.get();
    std::vector<std::unique_ptr<Steps::BaseStep>> steps;
    steps.push_back(std::make_unique<Steps::GdprStep>());
    steps.push_back(std::move(broken));
    steps.push_back(std::make_unique<Steps::CmpStep>());
    steps.push_back(std::make_unique<Steps::AttStep>());
    manager->Settings().SetSteps(std::move(steps));
    Start();
    ASSERT_TRUE(RunUntilFinished(3));
    EXPECT_EQ(brokenStep->runs, 1);
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Vantor flow exception: step broke"));
    // The exception ends the whole flow, not just its step: the steps behind it never start, and
    // the normal closing line is not logged.
    EXPECT_FALSE(Logged("CMP step started."));
    EXPECT_FALSE(Logged("Vantor.Steps.AttStep is skipped!"));
    EXPECT_FALSE(Logged("Vantor flow finished!"));
    Frames(10);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(finishedSteps, std::vector<std::string>{"GdprStep"});
}

// Each case ends the flow by another route without a decision, and each must give exactly one set
// of signals, all four false. The alias names the generated test class because protected fixture
// members can be reached through that type, but not through a plain UserConsentManagerTest
// reference.
TEST_F(UserConsentManagerTest, AFlowWithoutADecisionDeniesEverySignal) {
    using Test = std::remove_reference_t<decltype(*this)>;
    struct Case {
        const char* name;
        std::function<void(Test&)> arrange;   // before the flow starts
        std::function<void(Test&)> answer;    // once it runs
    } cases[] = {
        {"form skipped offline", [](auto& t) { t.Region("de"); Engine::Network::SetReachable(false); },
            [](auto& t) { t.sdk->AnswerUpdate(std::nullopt); }},
        {"update error", [](auto& t) { t.Region("de"); }, [](auto& t) { t.sdk->AnswerUpdate(FormError{"down"}); }},
        {"load error", [](auto& t) { t.Region("de"); },
            [](auto& t) {
                t.sdk->status = ConsentStatus::Required;
                t.sdk->AnswerUpdate(std::nullopt);
                // Gives the flow time to act on the update and request the form, so that a load is
                // pending when it is answered.
                t.Frames(2);
                t.sdk->AnswerLoad(false, "no fill");
            }},
        {"answered form without purposes", [](auto& t) { t.Region("de"); },
            [](auto& t) {
                t.sdk->status = ConsentStatus::Required;
                t.sdk->AnswerUpdate(std::nullopt);
                t.Frames(2);
                t.sdk->AnswerLoad(true);
                // The form closes without an error, but no purposes were stored, so this still
                // counts as no decision.
                t.sdk->AnswerShow(std::nullopt);
            }},
        {"flow exception", [](auto& t) { t.Region("de"); t.sdk->throwOnUpdate = "sdk crashed"; }, [](auto&) {}},
    };
    for (const auto& c : cases) {
        // Cases must not inherit anything: the first turns the network off, a left-over "conscmp"
        // would pass for a fresh answer, and an old callback count would make RunUntilFinished()
        // return at once. The new fake is installed before the manager is created again.
        UserConsentManager::ResetInstance();
        FirebaseConsentManager::ResetRun();
        Engine::Network::Reset();
        store.DeleteKey("conscmp");
        sdk = std::make_shared<TestSupport::FakeConsentSdk>();
        Install();
        analytics.applied.clear();
        callbacks = 0;
        manager = &UserConsentManager::Instance();
        c.arrange(*this);
        Start();
        Frames(2);
        c.answer(*this);
        ASSERT_TRUE(RunUntilFinished()) << c.name;
        // Comparing the whole list checks the number of calls as well as the values, so a second
        // denial would fail.
        EXPECT_EQ(analytics.applied, (std::vector<Signals>{{false, false, false, false}})) << c.name;
    }
    // With a decision nothing is added: us grants once.
    store.DeleteKey("conscmp");
    UserConsentManager::ResetInstance();
    FirebaseConsentManager::ResetRun();
    analytics.applied.clear();
    callbacks = 0;
    manager = &UserConsentManager::Instance();
    Region("us");
    Start();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(analytics.applied, (std::vector<Signals>{{true, true, true, true}}));
}

TEST_F(UserConsentManagerTest, SettingsButtonNeedsOptionsNoErrorNetworkAndAFreshAnswer) {
    // Each condition is broken alone and then restored, so a false result has one cause. The clock
    // stands at noon on March 7, and 29.9 days before that is February 5, 14:24.
    store.SetString("conscmp", "02/05/2026 14:24:00");   // 29.9 days ago
    EXPECT_TRUE(manager->NeedShowCmpButton());
    sdk->privacyOptionsRequired = false;
    EXPECT_FALSE(manager->NeedShowCmpButton());
    sdk->privacyOptionsRequired = true;
    Engine::Network::SetReachable(false);
    EXPECT_FALSE(manager->NeedShowCmpButton());
    Engine::Network::SetReachable(true);
    manager->Context().CmpInitializationError = true;
    EXPECT_FALSE(manager->NeedShowCmpButton());
    manager->Context().CmpInitializationError = false;
    // Exactly 30 days is already too old, so the age must stay below the limit.
    store.SetString("conscmp", "02/05/2026 12:00:00");   // 30 days ago
    EXPECT_FALSE(manager->NeedShowCmpButton());
}

TEST_F(UserConsentManagerTest, ReachabilityFollowsTheOfflineSpans) {
    Engine::Network::SetOfflineSpans({{2.0, 3.0}});
    EXPECT_TRUE(Engine::Network::IsReachable());
    // The frame from SetUp() counts: 0.1 + 1.5 gives 1.6 s, then 2.1 s inside the span and 3.1 s
    // behind it. The edges themselves are not tested.
    Frames(15, 0.1);   // 1.6 s
    EXPECT_TRUE(Engine::Network::IsReachable());
    Frames(5, 0.1);
    EXPECT_FALSE(Engine::Network::IsReachable());
    Frames(10, 0.1);
    EXPECT_TRUE(Engine::Network::IsReachable());
}

TEST_F(UserConsentManagerTest, ThePopupFromTheSettingsLeavesTheStoredAnswer) {
    // SetUp() stored this key; without the deletion the test could not show that accepting writes
    // nothing.
    store.DeleteKey("cons");
    auto task = manager->ShowGdprPopup(true, std::nullopt);
    EXPECT_FALSE(Logged("GDPR window is shown! Wait for confirmation"));
    ASSERT_NE(manager->ActiveGdprWindow(), nullptr);
    manager->ActiveGdprWindow()->AcceptButton()->InvokeClick();
    ASSERT_TRUE(RunUntil(task, 2));
    EXPECT_NO_THROW(task.Result());
    EXPECT_FALSE(store.HasKey("cons"));
    EXPECT_FALSE(manager->GdprConsent());
}

TEST_F(UserConsentManagerTest, APopupInAnotherLanguageShowsItsTextsAndAnUnknownOneFails) {
    auto arabic = manager->ShowGdprPopup(true, std::string("ar"));
    ASSERT_NE(manager->ActiveGdprWindow(), nullptr);
    EXPECT_TRUE(manager->ActiveGdprWindow()->Texts().IsArabic);
    EXPECT_TRUE(manager->ActiveGdprWindow()->Texts().IsOverflowRequired);
    EXPECT_TRUE(manager->CloseGdprPopup());
    ASSERT_TRUE(RunUntil(arabic, 2));
    EXPECT_NO_THROW(arabic.Result());

    auto unknown = manager->ShowGdprPopup(true, std::string("tlh-QO"));
    ASSERT_TRUE(RunUntil(unknown, 2));
    // The error arrives through the task, not as an exception from the ShowGdprPopup() call.
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_EQ(manager->ActiveGdprWindow(), nullptr);        // No popup was left behind
    // The empty check has to come first, since back() on an empty list is undefined.
    EXPECT_TRUE(Engine::SceneManager::ActiveScene().RootObjects().empty() ||
                !Engine::SceneManager::ActiveScene().RootObjects().back()->GetComponent<GDPRWindowController>());
}

TEST_F(UserConsentManagerTest, CloseGdprPopupClosesOnlyAPopupFromTheSettings) {
    EXPECT_FALSE(manager->CloseGdprPopup());
    EXPECT_TRUE(Logged("GDPR window controller not initialized!"));
    auto startup = manager->ShowGdprPopup(false, std::nullopt);
    EXPECT_FALSE(manager->CloseGdprPopup());
    EXPECT_TRUE(Logged("Active GDPR window was not opened from settings!"));
    // Replacing the popup does not complete the task of the first one, as the check on startup
    // below shows.
    auto fromSettings = manager->ShowGdprPopup(true, std::string("de-DE"));   // replaces the active one
    EXPECT_TRUE(manager->CloseGdprPopup());
    ASSERT_TRUE(RunUntil(fromSettings, 2));
    EXPECT_NO_THROW(fromSettings.Result());
    EXPECT_FALSE(startup.IsCompleted());   // still waits for its own popup
    Engine::SceneManager::Reset();         // the start-up popup goes with its scene, unaccepted
    // The comma expression steps one frame only if the reset has not completed the task already.
    EXPECT_TRUE(startup.IsCompleted() || (Frames(1), startup.IsCompleted()));
}

TEST_F(UserConsentManagerTest, RemoveConsentForgetsTheAnswers) {
    store.SetString("conscmp", "03/01/2026 12:00:00");
    manager->RemoveConsent();
    EXPECT_FALSE(store.HasKey("cons"));
    EXPECT_FALSE(store.HasKey("conscmp"));
    EXPECT_EQ(sdk->resets, 1);
    // The terms version is not an answer, so it survives the removal.
    EXPECT_TRUE(store.HasKey("constpver"));
}

TEST_F(UserConsentManagerTest, ReadyButNeverShownNeedsAStatusAndNoFreshAnswer) {
    EXPECT_FALSE(manager->CmpIsReadyButNotShown());
    manager->Context().CmpConsentStatus = ConsentStatus::Required;
    EXPECT_TRUE(manager->CmpIsReadyButNotShown());
    auto task = manager->TryShowCmpIfNeverShown();
    EXPECT_TRUE(Logged("Seems like it wasn't shown and ready!"));
    EXPECT_EQ(sdk->loads, 1);
    sdk->AnswerLoad(true);
    // This form is opened through the privacy options, so AnswerPrivacy() closes it rather than
    // AnswerShow().
    sdk->AnswerPrivacy(std::nullopt);
    ASSERT_TRUE(RunUntil(task, 2));
    EXPECT_FALSE(manager->CmpIsReadyButNotShown());   // answered just now
    // Nothing is left to show, so the task is complete on return, without a frame.
    ASSERT_TRUE(manager->TryShowCmpIfNeverShown().IsCompleted());
    EXPECT_TRUE(Logged("Seems like it was shown or not ready, or not necessary!"));
}

} // namespace
} // namespace Vantor
