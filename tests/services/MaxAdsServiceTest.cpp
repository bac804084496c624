/*
 * Runs the ad service against a scripted ad SDK that records the calls it receives and lets a test
 * fire the SDK's callbacks by hand. Requests enter through the static Ads functions or the service
 * itself and show up in sdk->calls; answers go back through the rewarded and interstitial callback
 * sets. Outcomes are read from the callers' callbacks, the time scale, the audio pause and the
 * recorded analytics events. Ads, Analytics, consent and the SDK holder are static state, so the
 * fixture prepares them before a test and clears them after it. Loads are expected only once
 * initialisation has finished, and a video shows only after a load has succeeded.
 */
#include "services/MaxAdsService.h"

#include "consent/ConsentPlatform.h"
#include "consent/UserConsentManager.h"
#include "core/AppIdentity.h"
#include "engine/audio/AudioSource.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"
#include "support/FakeConsentSdk.h"
#include "support/TempFolder.h"
#include "support/ScriptedAdSdk.h"
#include "ui/UIController.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// The SDK's call log carries the unit id after the call name, so the load and show checks match
// only when the service asks for exactly these units.
constexpr const char* RewardedUnit = "3f8a61c2d94e07b5";
constexpr const char* InterstitialUnit = "a1c47e09b36f28d4";

#ifdef NDEBUG
// The verbose log and the debugger are expected to follow the build type: off when NDEBUG is
// defined, on otherwise.
constexpr const char* Debug = "0";
#else
constexpr const char* Debug = "1";
#endif

class MaxAdsServiceTest : public TestSupport::EngineFixture {
protected:
    // Consent, identity and the SDK are in place before the service component exists. Nothing is
    // initialised here, so a test can still change consent or disable the service first.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
        Ads::Reset();
        Analytics::SetServices(AnalyticsServices::InMemory());
        Analytics::FirebaseLoaded();
        Analytics::AppMetricaLoaded();
        Vantor::ConsentPlatform::Install(store, preferences, consentSdk, {});
        Vantor::UserConsentManager::ResetInstance();
        // Consent starts as granted, which is why "consent:1" heads the expected call list below;
        // a test that needs a refusal overwrites it before initialising.
        Vantor::UserConsentManager::Instance().Context().SetGdprConsent(true);
        identity.Value = "player-7";
        // The fixture keeps its own share of the SDK, so a test can read its calls and fire its
        // callbacks while the service uses the same object.
        sdk = std::make_shared<TestSupport::ScriptedAdSdk>();
        MaxAdsService::SetSdk(sdk);
        auto& object = Engine::GameObject::Create("Services");
        ui = &object.AddComponent<UIController>();
        service = &object.AddComponent<MaxAdsService>();
        service->Construct(identity);
        service->SetTimeToAd(ui);
    }
    // A test that stops at a failed assertion can leave a video showing, so the audio pause is
    // lifted here along with the other static state; otherwise it would carry over into the next
    // test.
    void TearDown() override {
        MaxAdsService::SetSdk(nullptr);
        Engine::AudioListener::SetPause(false);
        EngineFixture::TearDown();
        Ads::Reset();
        Analytics::SetServices(AnalyticsServices::InMemory());
        Vantor::UserConsentManager::ResetInstance();
        Vantor::ConsentPlatform::Uninstall();
    }
    // Registered and initialised, both units loading.
    void Started() {
        // TryInitialize only sends the request; the service counts as initialised when the SDK
        // reports back. After this the loads have been asked for but not answered, so a test calls
        // RewardedLoads or InterstitialLoads to make a video available.
        Ads::TryInitialize();
        sdk->FinishInitialization();
    }
    // The mobile service's events of that name, parsed.
    static std::vector<Engine::Json> Events(const std::string& name) {
        // Events come back in recorded order, so [0] is the oldest and back() the latest. The
        // dump() comparisons also fix the order of the keys, with "connection" last.
        std::vector<Engine::Json> out;
        for (const std::string& text : TestSupport::AppMetricaEvents(name)) {
            out.push_back(Engine::Json::parse(text));
        }
        return out;
    }
    // Builds the log entry of a load request, used both as an expected call and as the key for
    // counting loads.
    static std::string Load(bool rewarded) {
        return rewarded ? std::string("loadRewarded:") + RewardedUnit : std::string("loadInterstitial:") + InterstitialUnit;
    }

    AppIdentity identity;
    TestSupport::TempFolder folder;
    Engine::SettingsStore store{Engine::LocalFileSystem::Shared(), folder.File("settings")};
    Engine::SettingsStore preferences;
    std::shared_ptr<TestSupport::FakeConsentSdk> consentSdk = std::make_shared<TestSupport::FakeConsentSdk>();
    std::shared_ptr<TestSupport::ScriptedAdSdk> sdk;
    // Both components belong to the "Services" game object; the fixture only points to them.
    UIController* ui = nullptr;
    MaxAdsService* service = nullptr;
};

TEST_F(MaxAdsServiceTest, InitialisationPassesConsentAndIdentityThenRegistersCallbacksOnceAndLoadsBothKinds) {
    Ads::TryInitialize();
    // The whole list is compared, so the order counts: consent, the do-not-sell flag, the
    // subscription and the user id must reach the SDK before "initialize".
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"consent:1", "doNotSell:0", "subscribe", std::string("verbose:") + Debug,
                              "userId:player-7", "initialize", std::string("debugger:") + Debug}));
    EXPECT_FALSE(service->IsInitialized());
    Ads::TryInitialize();   // while initialising: nothing more
    EXPECT_EQ(sdk->Count("initialize"), 1);
    // Emptied so that the next comparison sees only what the end of initialisation sets off.
    sdk->calls.clear();
    sdk->FinishInitialization();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"rewardedEvents", Load(true), "interstitialEvents", Load(false)}));
    // A repeated completion must not register the callbacks again, or one closed video would be
    // handled twice.
    sdk->FinishInitialization();
    EXPECT_EQ(sdk->Count("rewardedEvents"), 1);
    EXPECT_EQ(sdk->Count("interstitialEvents"), 1);
}

TEST_F(MaxAdsServiceTest, AnInitialisationEndingWhileDisabledLeavesTheServiceUninitialised) {
    Ads::TryInitialize();
    // Disabled between the request and its answer, so the answer finds a service that must not
    // register callbacks or load.
    service->Disable();
    sdk->FinishInitialization();
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(sdk->Count("rewardedEvents"), 0);
    EXPECT_EQ(sdk->Count(Load(true)), 0);
    // A later start begins again and this time completes.
    service->Initialize();
    // The log still holds the first attempt, hence 2 here. The load count of 1 at the end shows
    // that the first, ignored answer loaded nothing.
    EXPECT_EQ(sdk->Count("initialize"), 2);
    sdk->FinishInitialization();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(sdk->Count(Load(true)), 1);
}

TEST_F(MaxAdsServiceTest, ConsentIsReadAtInitialisationAndForwardedLater) {
    // Replaces the consent granted in SetUp before the service reads it.
    Vantor::UserConsentManager::Instance().Context().SetGdprConsent(false);
    Started();
    EXPECT_EQ(sdk->Count("consent:0"), 1);
    EXPECT_FALSE(service->HasUserConsent());
    Ads::SetUserConsent(true);
    // After initialisation a change goes straight to the SDK, so it is the latest call in the log.
    EXPECT_EQ(sdk->calls.back(), "consent:1");
    EXPECT_TRUE(service->HasUserConsent());
}

TEST_F(MaxAdsServiceTest, TwoRequestsWhileNothingIsLoadedPlayOneVideoForTheSecond) {
    Started();
    std::vector<std::string> heard;
    // Nothing is loaded yet, so this request reports "not_available" and waits. The second one
    // takes its place: the first caller's callbacks are dropped and never run, not even with
    // false.
    Ads::PlayReward(AdPlacement::SpeedX4, [&](bool ok) { heard.push_back(ok ? "first:1" : "first:0"); }, nullptr,
        [&] { heard.push_back("first:loaded"); });
    Ads::PlayReward(AdPlacement::Drone, [&](bool ok) { heard.push_back(ok ? "second:1" : "second:0"); }, nullptr,
        [&] { heard.push_back("second:loaded"); });
    // Two requests give one event, with the placement of the first; the later start and watch
    // events carry the placement of the second.
    auto available = Events("video_ads_available");
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].dump(), R"({"ad_type":"rewarded","placement":"speed_x4","result":"not_available","connection":true})");
    EXPECT_TRUE(service->IsPending());
    EXPECT_FALSE(Ads::IsPlaying());

    // The load itself starts the waiting video, with no further call to PlayReward. The waiting
    // caller hears "loaded", then the game freezes and its sound pauses.
    sdk->RewardedLoads();
    EXPECT_EQ(heard, std::vector<std::string>{"second:loaded"});
    EXPECT_EQ(sdk->Count(std::string("showRewarded:") + RewardedUnit), 1);
    EXPECT_TRUE(Ads::IsPlaying());
    EXPECT_FALSE(service->IsPending());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Engine::AudioListener::Pause());

    // The callbacks receive "unit" instead of the configured id and must still work: the kind of
    // ad follows from the callback set, not from the id.
    sdk->rewarded.Displayed("unit", sdk->Info());
    sdk->rewarded.ReceivedReward("unit", sdk->Info());
    sdk->rewarded.Hidden("unit", sdk->Info());
    sdk->rewarded.Hidden("unit", sdk->Info());   // a stray second close calls nobody
    EXPECT_EQ(heard, (std::vector<std::string>{"second:loaded", "second:1"}));
    EXPECT_EQ(Events("video_ads_started")[0].dump(), R"({"ad_type":"rewarded","placement":"drone","result":"start","connection":true})");
    EXPECT_EQ(Events("video_ads_watch")[0].dump(), R"({"ad_type":"rewarded","placement":"drone","result":"watched","connection":true})");
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Engine::AudioListener::Pause());
    EXPECT_EQ(sdk->Count(Load(true)), 3);   // at start, then after each close
}

TEST_F(MaxAdsServiceTest, AClosedVideoReportsClickedWatchedOrCanceledAndRewardsOnlyWhenGranted) {
    // A click counts only together with a reward. With both the result is "clicked", while a click
    // without a reward is still "canceled".
    const struct {
        bool reward;
        bool click;
        const char* result;
    } cases[] = {
        {true, true, "clicked"},
        {true, false, "watched"},
        {false, true, "canceled"},
        {false, false, "canceled"},
    };
    Started();
    for (const auto& c : cases) {
        // Closing a video uses it up and asks for the next one, so each case has to let a load
        // succeed first. In the first case that is the load requested by Started.
        sdk->RewardedLoads();
        std::vector<bool> heard;
        Ads::PlayReward(AdPlacement::BonusLevel, [&](bool ok) { heard.push_back(ok); });
        if (c.click) {
            sdk->rewarded.Clicked("unit", sdk->Info());
        }
        if (c.reward) {
            sdk->rewarded.ReceivedReward("unit", sdk->Info());
        }
        sdk->rewarded.Hidden("unit", sdk->Info());
        // The callback runs exactly once in each case, with false when no reward was granted.
        EXPECT_EQ(heard, std::vector<bool>{c.reward}) << c.result;
        // Events pile up over the cases, so only the latest belongs to this one.
        EXPECT_EQ(Events("video_ads_watch").back().at("result"), c.result);
    }
}

TEST_F(MaxAdsServiceTest, FailedLoadsAreRetriedAfterTwoToSixtyFourSecondsOfScaledTimeAndReported) {
    Started();
    // The wait doubles with each failure in a row and stops at 64: the sixth failure gives 64 and
    // so does the seventh.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (double wait : waits) {
        int loads = sdk->Count(Load(true));
        sdk->rewarded.LoadFailed("unit", {204, ""});
        EXPECT_EQ(MaxAdsService::RetryDelay(service->RetryAttempts(true)), wait);
        // Frozen while the time scale is 0.
        Engine::Time::SetTimeScale(0.0f);
        // 400 frames of 0.25 s are 100 s, longer than the longest wait, so a retry that ran on
        // unscaled time would show up here.
        Frames(400, 0.25);
        EXPECT_EQ(sdk->Count(Load(true)), loads) << wait;
        Engine::Time::SetTimeScale(1.0f);
        // Stops one frame short of the wait. For 2 s that is 7 frames, or 1.75 s, and no load; the
        // eighth frame reaches 2 s and the load goes out. Steps of 0.25 add up exactly in floating
        // point, so the edge is sharp.
        Frames(static_cast<int>(wait / 0.25) - 1, 0.25);
        EXPECT_EQ(sdk->Count(Load(true)), loads) << wait;
        Frames(1, 0.25);
        EXPECT_EQ(sdk->Count(Load(true)), loads + 1) << wait;
    }
    auto failed = TestSupport::FirebaseEvents("ad_load_failed");
    ASSERT_EQ(failed.size(), 7u);
    // An empty waterfall name is reported as "unknown"; the interstitial failure further down has
    // a name and reports it unchanged.
    EXPECT_EQ(failed[0]["parameters"], (Engine::Json{{"ad_type", "rewarded"}, {"network_name", "unknown"}, {"error_code", 204}}));
    // A load that succeeds starts the count again.
    sdk->RewardedLoads();
    // The two kinds count their failures separately: this one raises the interstitial count to 1
    // while the rewarded count stays at 0.
    sdk->interstitial.LoadFailed("unit", {-1009, "waterfall-b"});
    EXPECT_EQ(service->RetryAttempts(true), 0);
    EXPECT_EQ(service->RetryAttempts(false), 1);
    EXPECT_EQ(TestSupport::AppMetricaEvents("ad_load_failed").back(),
        R"({"ad_type":"interstitial","network_name":"waterfall-b","error_code":-1009})");
}

TEST_F(MaxAdsServiceTest, CancelDuringAShowClearsTheCallbacksAndBetweenAFailureAndItsRetryKeepsTheRetry) {
    Started();
    sdk->RewardedLoads();
    int heard = 0;
    // Both the result and the error callback raise the same counter, so 0 at the end rules out
    // either of them.
    Ads::PlayReward(AdPlacement::OddFloor, [&](bool) { ++heard; }, [&] { ++heard; });
    // Cancel drops the callbacks but does not close the video. The SDK's close still has to
    // arrive, and it must still restore the time scale.
    Ads::Cancel();
    sdk->rewarded.ReceivedReward("unit", sdk->Info());
    sdk->rewarded.Hidden("unit", sdk->Info());
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    int loads = sdk->Count(Load(true));
    sdk->rewarded.LoadFailed("unit", {204, ""});
    // The failed load leaves nothing to show, so this request waits; Cancel then removes the
    // waiting request but not the retry that is already timed.
    Ads::PlayReward(AdPlacement::OddFloor, [&](bool) { ++heard; });
    Ads::Cancel();
    EXPECT_FALSE(service->IsPending());
    // 8 frames of 0.25 s make up the 2 s wait of a first failure; the successful load above had
    // set the count back to 0.
    Frames(8, 0.25);
    EXPECT_EQ(sdk->Count(Load(true)), loads + 1);
    sdk->RewardedLoads();   // nobody waits any more: nothing shows on its own
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(heard, 0);
}

TEST_F(MaxAdsServiceTest, ADisplayFailureCallsTheErrorRestoresTimeAndLoadsAgain) {
    Started();
    sdk->RewardedLoads();
    int errors = 0;
    int callbacks = 0;
    // Put up beforehand so that the check below can tell that a display failure takes it down.
    ui->ShowTimeToAd(3.0f);
    Ads::PlayReward(AdPlacement::FreeGems, [&](bool) { ++callbacks; }, [&] { ++errors; });
    // Counted after the request, so the one extra load comes from the failure, at once and without
    // a retry wait.
    int loads = sdk->Count(Load(true));
    sdk->rewarded.DisplayFailed("unit", {-23, ""}, sdk->Info());
    // A display failure goes to the error callback alone; the result callback is not run with
    // false as well.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(sdk->Count(Load(true)), loads + 1);
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Engine::AudioListener::Pause());
    EXPECT_FALSE(ui->IsTimeToAdShown());
    EXPECT_EQ(Events("video_ads_started").back().dump(),
        R"({"ad_type":"rewarded","placement":"free_gems","result":"cancel","connection":true})");
}

TEST_F(MaxAdsServiceTest, AnInterstitialNeedsMoreThanTheCooldownSinceTheLastInterstitial) {
    Started();
    sdk->InterstitialLoads();
    Ads::InterstitialCooldown = 10.0f;
    Frames(40, 0.25);   // exactly 10 s: not more than the cool-down
    Ads::PlayInterstitial(AdPlacement::TapChallenge);
    EXPECT_FALSE(Ads::IsPlaying());
    // A request refused by the cool-down leaves no event, unlike one refused because nothing is
    // loaded, which reports "not_available" below.
    EXPECT_TRUE(Events("video_ads_available").empty());
    // A rewarded video does not count against it.
    sdk->RewardedLoads();
    Ads::PlayReward(AdPlacement::SpeedX4, nullptr);
    sdk->rewarded.Hidden("unit", sdk->Info());
    // One more frame makes 10.25 s, the first time above 10. Had the rewarded video restarted the
    // cool-down, this would still be refused.
    Frames(1, 0.25);
    Ads::PlayInterstitial(AdPlacement::TapChallenge);
    EXPECT_TRUE(Ads::IsPlaying());
    EXPECT_EQ(sdk->Count(std::string("showInterstitial:") + InterstitialUnit), 1);
    EXPECT_EQ(Events("video_ads_available").back().dump(),
        R"({"ad_type":"interstitial","placement":"tap_challenge","result":"success","connection":true})");
    sdk->interstitial.Hidden("unit", sdk->Info());
    EXPECT_EQ(Ads::LastAdTime(), 10.25f);
    EXPECT_EQ(Events("video_ads_watch").back().at("result"), "watched");
    // Not ready: nothing shows and nothing waits.
    Frames(44, 0.25);
    Ads::PlayInterstitial(AdPlacement::TapChallenge);
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Events("video_ads_available").back().at("result"), "not_available");
    // Unlike a rewarded request, a refused interstitial does not wait, so a load arriving later
    // shows nothing.
    sdk->InterstitialLoads();
    EXPECT_FALSE(Ads::IsPlaying());
}

TEST_F(MaxAdsServiceTest, RevenueOfZeroOrMoreIsReportedAndNegativeRevenueIsNot) {
    Started();
    // The argument of Info is the revenue. The values sit on both sides of the limit: -0.001 is
    // dropped, while 0.0 is reported and accounts for the first of the two purchases.
    sdk->rewarded.RevenuePaid("unit", sdk->Info(-0.001));
    EXPECT_TRUE(TestSupport::FirebaseEvents("purchase").empty());
    sdk->interstitial.RevenuePaid("unit", sdk->Info(0.0));
    sdk->rewarded.RevenuePaid("unit", sdk->Info(0.25));
    auto purchases = TestSupport::FirebaseEvents("purchase");
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[1]["parameters"], (Engine::Json{{"adUnitIdentifier", "unit"}, {"currency", "USD"}, {"networkName", "NetworkA"},
                                              {"value", 0.25}, {"location", "FR"}}));
}

TEST_F(MaxAdsServiceTest, DisablingEndsTheAdOnScreenAndStopsLoads) {
    Started();
    sdk->RewardedLoads();
    ui->ShowTimeToAd(3.0f);
    Ads::PlayReward(AdPlacement::SpeedX4, nullptr);
    int loads = sdk->Count(Load(true));
    // No close arrives from the SDK here, so Disable itself has to end the video, restore the time
    // scale and hide the time-to-ad display.
    service->Disable();
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(ui->IsTimeToAdShown());
    // On an enabled service this would set a retry after 2 s; the 5 s that follow must pass
    // without one.
    sdk->rewarded.LoadFailed("unit", {204, ""});
    Frames(20, 0.25);
    EXPECT_EQ(sdk->Count(Load(true)), loads);
    // Started again, the load held back goes out: the kind is not left without loads.
    service->Initialize();
    EXPECT_EQ(sdk->Count(Load(true)), loads + 1);
    // The held-back load goes out once; starting a running service again adds no second one.
    service->Initialize();
    EXPECT_EQ(sdk->Count(Load(true)), loads + 1);
}

} // namespace
} // namespace Keldrin
