/*
 * Runs the consent steps one at a time against a scripted consent SDK and checks what they log,
 * store and pass to analytics. A test first prepares the region, the stored dates or the consent
 * status, then starts a step and gets a task that stays open until the SDK answers or a timeout
 * passes. The test plays the SDK through the Answer methods and pumps frames until the task ends.
 * The steps share the manager's context, so the status or error flag left by the init step decides
 * whether the form step does anything.
 */
#include "consent/AttStep.h"
#include "consent/CmpStep.h"
#include "consent/GDPRWindowController.h"
#include "consent/GdprStep.h"
#include "consent/InitStep.h"
#include "consent/SettingsCmpStep.h"

#include "consent/ConsentFixture.h"
#include "engine/ui/Button.h"

namespace Vantor {
namespace {

using Signals = RecordingAnalyticsSdk::Signals;

class ConsentStepsTest : public ConsentFixture {
protected:
    void SetUp() override {
        ConsentFixture::SetUp();
        manager = &UserConsentManager::Instance();
        // Filled here and not at construction because the texts are loaded only once the base
        // fixture is set up; Localization() must not be used earlier.
        _localization.emplace(UserConsentLocalization::Load());
        Frames(1, 0.1);   // a frame behind us, so the unscaled frame time is 0.1
    }
    // The user's country as a lookup of today left it.
    void Region(const char* code) {
        store.SetString("CMP_region_code", code);
        // Must name the day of the fixture's clock, 7 March 2026, or the code would no longer
        // count as looked up today.
        store.SetString("CMP_date_country_fetched", "2026-03-07");
    }
    // Both helpers call DoStep directly, without asking IsStepReadyToDo, so a test meets the
    // guards inside the step itself.
    Engine::Task<void> Init() { return manager->Settings().InitVantorStep().DoStep(manager->Settings(), Localization(), Context()); }
    Engine::Task<void> Run(Steps::BaseStep& step) { return step.DoStep(manager->Settings(), Localization(), Context()); }
    UserConsentContext& Context() { return manager->Context(); }
    UserConsentLocalization& Localization() { return *_localization; }

    UserConsentManager* manager = nullptr;
    Steps::CmpStep cmp;

private:
    std::optional<UserConsentLocalization> _localization;
};

// The country outranks the provider: the SDK answers NotRequired, that answer is logged, and the
// context still ends as Required.
TEST_F(ConsentStepsTest, GermanyIsForcedToRequiredWhateverTheSdkSays) {
    Region("de");
    sdk->status = ConsentStatus::NotRequired;
    auto init = Init();
    ASSERT_EQ(sdk->updates, 1);
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Region is: de"));
    // An empty optional means the update succeeded; a failure passes a FormError. The step reads
    // sdk->status after this answer, so the status has to be set first.
    sdk->AnswerUpdate(std::nullopt);
    ASSERT_TRUE(RunUntil(init, 3));
    EXPECT_TRUE(Logged("Force init CMP, since region is not EU&UK but require CMP in setup."));
    EXPECT_TRUE(Logged("Result from provider is NotRequired"));
    EXPECT_EQ(Context().CmpConsentStatus, ConsentStatus::Required);
    // Required leaves the choice open, so no signal may reach analytics before the form is
    // answered.
    EXPECT_TRUE(analytics.applied.empty());
    EXPECT_EQ(store.GetString("consver"), "6.1.0");
}

TEST_F(ConsentStepsTest, UsNeedsNoFormAndGrantsEverySignal) {
    Region("us");
    auto init = Init();
    // Completed without a single frame, because the country alone decides and no SDK answer is
    // awaited.
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(sdk->updates, 0);
    EXPECT_TRUE(Logged("Module decided, that CMP not required! Region is: us"));
    EXPECT_EQ(Context().CmpConsentStatus, ConsentStatus::NotRequired);
    EXPECT_EQ(analytics.applied, (std::vector<Signals>{{true, true, true, true}}));
    // The form step then skips.
    auto form = Run(cmp);
    ASSERT_TRUE(form.IsCompleted());
    EXPECT_TRUE(Logged("CMP step skipped because consent status: NotRequired"));
    EXPECT_EQ(sdk->loads, 0);
}

// With no region the step can't rule the form out, so it falls back to asking the SDK and takes
// over its status unchanged.
TEST_F(ConsentStepsTest, AnUnknownRegionNeedsTheForm) {
    auto init = Init();   // no host: both lookups fail, nothing cached
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Region is: "));
    EXPECT_FALSE(Logged("Module decided, that CMP not required!"));
    EXPECT_EQ(sdk->updates, 1);
    sdk->status = ConsentStatus::Required;
    sdk->AnswerUpdate(std::nullopt);
    ASSERT_TRUE(RunUntil(init, 3));
    EXPECT_TRUE(Logged("CMP consent status received from provider: Required"));
    EXPECT_TRUE(analytics.applied.empty());
}

// Only a two-letter code may waive the form. "usa" is logged as it stands but handled like an
// unknown region: one SDK update, and no signals granted.
TEST_F(ConsentStepsTest, ACodeNotOfTwoLettersNeedsTheForm) {
    Region("usa");
    auto init = Init();
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] Region is: usa"));
    EXPECT_FALSE(Logged("Module decided, that CMP not required!"));
    EXPECT_EQ(sdk->updates, 1);
    EXPECT_TRUE(analytics.applied.empty());
    sdk->status = ConsentStatus::Required;
    sdk->AnswerUpdate(std::nullopt);
    ASSERT_TRUE(RunUntil(init, 3));
}

// 25 February to 7 March 2026 is ten days. That recent answer sends even a US user to the SDK,
// where the region alone would have finished the step. The stored purposes 1110000000 then give
// true for the first three signals and false for the last, since the fourth digit is 0.
TEST_F(ConsentStepsTest, AnAnswerTenDaysOldIsObtainedWithTheStoredSignals) {
    Region("us");
    store.SetString("conscmp", "02/25/2026 12:00:00");
    preferences.SetString("IABTCF_PurposeConsents", "1110000000");
    auto init = Init();
    ASSERT_EQ(sdk->updates, 1);   // the country rule is skipped
    sdk->status = ConsentStatus::Obtained;
    sdk->AnswerUpdate(std::nullopt);
    ASSERT_TRUE(RunUntil(init, 3));
    EXPECT_TRUE(Logged("CMP was shown once, so we'll skip showing cmp!"));
    EXPECT_EQ(Context().CmpConsentStatus, ConsentStatus::Obtained);
    EXPECT_EQ(analytics.applied, (std::vector<Signals>{{true, true, true, false}}));
}

TEST_F(ConsentStepsTest, NoSdkAnswerInFifteenSecondsOfUnscaledFrames) {
    Region("de");
    Engine::Time::SetTimeScale(0.0f);   // an ad on screen: the wait runs on
    auto init = Init();
    // 140 frames of 0.1 s make 14 s, just short of the limit. With the time scale at 0, a wait on
    // scaled time would never end.
    Frames(140, 0.1);
    EXPECT_FALSE(init.IsCompleted());
    ASSERT_TRUE(RunUntil(init, 15));
    EXPECT_TRUE(Logged("Init step timed out waiting for Google UMP response."));
    EXPECT_TRUE(Context().CmpInitializationError);
    // The late answer says Required, yet the status stays Unknown: once the step has timed out,
    // its callback may no longer write to the context.
    sdk->status = ConsentStatus::Required;
    sdk->AnswerUpdate(std::nullopt);
    EXPECT_TRUE(Logged("Google UMP responded after timeout, ignoring."));
    EXPECT_EQ(Context().CmpConsentStatus, ConsentStatus::Unknown);
}

TEST_F(ConsentStepsTest, AnUpdateErrorMarksTheInitialisationError) {
    Region("fr");
    auto init = Init();
    sdk->AnswerUpdate(FormError{"quota exceeded"});
    ASSERT_TRUE(RunUntil(init, 3));
    EXPECT_TRUE(Logged("Error updating consent information: quota exceeded"));
    EXPECT_TRUE(Context().CmpInitializationError);
    // The error flag outlives the init step, so the form step ends at once without trying to load
    // a form.
    auto form = Run(cmp);
    ASSERT_TRUE(form.IsCompleted());
    EXPECT_TRUE(Logged("CMP step skipped. Ump initialization error! See logs above."));
}

// The stored version equals the current one, so the step ends without a frame and creates no
// popup.
TEST_F(ConsentStepsTest, TermsOfTheStoredVersionAreNotAskedAgain) {
    store.SetString("constpver", "1.0");
    Steps::GdprStep terms;
    auto task = Run(terms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(Logged("Terms & Privacy version: 1.0"));
    EXPECT_TRUE(Logged("Found GDPR consent, skip the step."));
    EXPECT_EQ(manager->ActiveGdprWindow(), nullptr);
}

TEST_F(ConsentStepsTest, NewTermsShowThePopupAndStoreTheVersionOnAccept) {
    store.SetString("constpver", "1.0");
    // The stored 1.0 now differs from the current 1.1, which is enough to ask again.
    manager->Settings().SetTermsPrivacyVersion(Version(1, 1));
    Steps::GdprStep terms;
    auto task = Run(terms);
    Frames(3);
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_TRUE(Logged("No previously accepted Terms & Privacy version found, or it differs from current."));
    EXPECT_TRUE(Logged("GDPR window is shown! Wait for confirmation"));
    EXPECT_TRUE(Context().IsGdprShownThisTime());
    GDPRWindowController* popup = manager->ActiveGdprWindow();
    ASSERT_NE(popup, nullptr);
    // The description template carries a placeholder for the company; both checks together show
    // that it was replaced and not merely added to.
    EXPECT_NE(popup->Texts().Description.find("Orvane Games"), std::string::npos);
    EXPECT_EQ(popup->Texts().Description.find("<companyname>"), std::string::npos);
    popup->AcceptButton()->InvokeClick();
    ASSERT_TRUE(RunUntil(task, 2));
    // RunUntil also returns true for a task that ended in a fault, so success has to be checked
    // separately.
    EXPECT_NO_THROW(task.Result());
    EXPECT_EQ(store.GetString("constpver"), "1.1");
    EXPECT_EQ(store.GetInt("cons"), 1);
    EXPECT_TRUE(Logged("GDPR consent received!"));
    EXPECT_EQ(manager->ActiveGdprWindow(), nullptr);
}

// Losing the popup is not consent. The task faults and neither key is written, so the next run
// finds no accepted version and shows the popup again.
TEST_F(ConsentStepsTest, APopupGoneWithoutAcceptStoresNothing) {
    Steps::GdprStep terms;
    auto task = Run(terms);
    Frames(1);
    ASSERT_NE(manager->ActiveGdprWindow(), nullptr);
    Engine::GameObject::Destroy(manager->ActiveGdprWindow()->GetGameObject());   // quit, teardown
    ASSERT_TRUE(RunUntil(task, 2));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(store.HasKey("cons"));
    EXPECT_FALSE(store.HasKey("constpver"));
    EXPECT_FALSE(Logged("GDPR consent received!"));
}

// Being offline cuts the wait to 0, but the step still yields one frame before it gives up. No
// form is loaded and no answer date is stored.
TEST_F(ConsentStepsTest, FormOfflineIsSkippedAfterOneFrame) {
    Engine::Network::SetReachable(false);
    auto form = Run(cmp);
    EXPECT_TRUE(Logged("CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait."));
    EXPECT_FALSE(form.IsCompleted());
    Frames(1);
    ASSERT_TRUE(form.IsCompleted());
    EXPECT_TRUE(Logged("CMP step skipped because of timeout. Probably poor internet connection."));
    EXPECT_EQ(sdk->loads, 0);
    EXPECT_FALSE(store.HasKey("conscmp"));
}

TEST_F(ConsentStepsTest, AnsweredFormAppliesTheStoredSignalsAndDatesTheAnswer) {
    Context().CmpConsentStatus = ConsentStatus::Required;
    preferences.SetString("IABTCF_PurposeConsents", "1111111111");
    auto form = Run(cmp);
    EXPECT_TRUE(Logged("Try load and show consent form."));
    sdk->AnswerLoad(true);
    // The form is shown from inside the load callback, so no frame is needed between the two.
    ASSERT_EQ(sdk->formShows, 1);
    // Changed while the form is open, because the step reads the status when the form closes.
    sdk->status = ConsentStatus::Obtained;
    sdk->AnswerShow(std::nullopt);
    ASSERT_TRUE(RunUntil(form, 2));
    EXPECT_TRUE(Logged("Consent form loaded and shown. Consent status: is Obtained"));
    EXPECT_LT(LineOf("Consent form loaded and shown."), LineOf("CMP consent is done."));
    EXPECT_EQ(analytics.applied, (std::vector<Signals>{{true, true, true, true}}));
    // The date is written month first, from the fixture's clock.
    EXPECT_EQ(store.GetString("conscmp"), "03/07/2026 12:00:00");
    EXPECT_TRUE(Context().IsCmpShownThisTime());
}

// Closing the form ends the step whatever the status is. The date records that the form was shown
// and closed without an error, not that consent was obtained.
TEST_F(ConsentStepsTest, AFormLeftRequiredStillEndsTheWait) {
    Context().CmpConsentStatus = ConsentStatus::Required;
    auto form = Run(cmp);
    sdk->AnswerLoad(true);
    sdk->status = ConsentStatus::Required;
    sdk->AnswerShow(std::nullopt);
    ASSERT_TRUE(RunUntil(form, 2));
    EXPECT_TRUE(Logged("Consent form loaded and shown. Consent status: is Required"));
    EXPECT_TRUE(store.HasKey("conscmp"));
}

TEST_F(ConsentStepsTest, AFormThatNeverLoadsTimesOutWithoutADate) {
    Context().CmpConsentStatus = ConsentStatus::Required;
    store.SetString("conscmp", "03/01/2026 12:00:00");
    auto form = Run(cmp);
    // 19 s without a load answer and the step is still waiting, so this limit is longer than the
    // 15 s of the init step.
    Frames(190, 0.1);
    EXPECT_FALSE(form.IsCompleted());
    ASSERT_TRUE(RunUntil(form, 15));
    EXPECT_TRUE(Logged("CMP form load timed out."));
    EXPECT_TRUE(Context().CmpInitializationError);
    // A timeout leaves an earlier answer date untouched; it neither renews nor removes it.
    EXPECT_EQ(store.GetString("conscmp"), "03/01/2026 12:00:00");
    EXPECT_FALSE(manager->NeedShowCmpButton());
    // A form that loads after the timeout must not appear over whatever the user is doing by then.
    sdk->AnswerLoad(true);
    EXPECT_TRUE(Logged("Consent form Load callback fired after timeout, ignoring."));
    EXPECT_EQ(sdk->formShows, 0);
}

TEST_F(ConsentStepsTest, LoadAndShowErrorsEndTheFormWithoutADate) {
    for (bool loadFails : {true, false}) {
        store.DeleteKey("conscmp");
        // Reset on each pass: the flag left by the load failure would make the second run skip the
        // form, and the show failure would go untested.
        Context().CmpInitializationError = false;
        Context().CmpConsentStatus = ConsentStatus::Required;
        auto form = Run(cmp);
        if (loadFails) {
            sdk->AnswerLoad(false, "no fill");
        } else {
            sdk->AnswerLoad(true);
            sdk->AnswerShow(FormError{"activity gone"});
        }
        ASSERT_TRUE(RunUntil(form, 2));
        EXPECT_TRUE(Context().CmpInitializationError);
        EXPECT_FALSE(store.HasKey("conscmp"));
    }
    EXPECT_TRUE(Logged("Error loading consent form: no fill"));
    EXPECT_TRUE(Logged("Error showing consent form: activity gone"));
}

// The first run holds the form until it is answered; a second one started meanwhile ends at once
// and triggers no load of its own.
TEST_F(ConsentStepsTest, TwoQuickPrivacyOptionTapsShowOneForm) {
    auto& privacy = manager->Settings().SettingsCmpStep();
    auto first = Run(privacy);
    auto second = Run(privacy);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(Logged("Another instance of CMP settings is showing, or preparing to show!"));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(sdk->loads, 1);
    sdk->AnswerLoad(true);
    Frames(2);
    EXPECT_FALSE(first.IsCompleted());
    // Moves the clock three days on while the form is open. The stored 03/10 shows that the date
    // is taken when the form closes, not when it was requested.
    Engine::WallClock::Set(Noon + 3 * 86400, 3600);
    sdk->AnswerPrivacy(std::nullopt);
    ASSERT_TRUE(RunUntil(first, 2));
    EXPECT_TRUE(Logged("Settigns cmp is finished"));
    EXPECT_EQ(store.GetString("conscmp"), "03/10/2026 12:00:00");
    EXPECT_LT(LineOf("Show CMP from settings!"), LineOf("Waiting for CMP consent."));
}

TEST_F(ConsentStepsTest, APrivacyFormThatNeverLoadsTimesOut) {
    auto& privacy = manager->Settings().SettingsCmpStep();
    auto task = Run(privacy);
    ASSERT_TRUE(RunUntil(task, 220));
    EXPECT_TRUE(Logged("Settings CMP form load timed out."));
    EXPECT_TRUE(Context().CmpInitializationError);
    EXPECT_FALSE(store.HasKey("conscmp"));
    // The timeout has to release the showing state too, or later taps would be turned away as a
    // second instance.
    EXPECT_FALSE(Steps::SettingsCmpStep::IsShowing());
    sdk->AnswerLoad(true);
    EXPECT_TRUE(Logged("Privacy options form Load callback fired after timeout, ignoring."));
}

TEST_F(ConsentStepsTest, TrackingPermissionIsAlwaysGivenHere) {
    auto task = manager->ShowAtt();
    ASSERT_TRUE(RunUntil(task, 2));
    const char* order[] = {"ATT Step: get att status...", "ATT Step: status received: Authorised", "ATT Step: skip step!",
        "ATT Step: prewarm window skipped, since ATT is provided.", "Prewarm returned false"};
    int previous = -1;
    for (const char* line : order) {
        EXPECT_GT(LineOf(line), previous) << line;
        previous = LineOf(line);
    }
    EXPECT_FALSE(store.HasKey("consatt"));
    Steps::AttStep att;
    // The step reports that it isn't ready, and running it regardless still ends at once with a
    // log line.
    EXPECT_FALSE(att.IsStepReadyToDo(Context()));
    ASSERT_TRUE(Run(att).IsCompleted());
    EXPECT_TRUE(Logged("ATT dialog is ignored on Android"));
}

} // namespace
} // namespace Vantor
