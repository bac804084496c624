/*
 * Loads and shows ads through the local SDK and compares the events it reports, as strings in one
 * list, with the expected order. A request returns without reporting; its answer arrives in a
 * later frame, so the tests step frames between a call and its check. An ad must be loaded before
 * it can be shown, and a successful show puts a placeholder view on screen that counts down, can
 * be closed and then reports itself hidden. Frame lengths are chosen so that the checks fall just
 * before and just after each delay.
 */
#include "services/LocalAdMediationSdk.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "services/PlaceholderAdView.h"
#include "support/CountingAllocator.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

class LocalAdMediationSdkTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The placeholder is a shipped layout.
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        // Kept so that TearDown can put the root back: it is shared state, and one test here also
        // points it at a directory without layouts.
        oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        events = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::UI::EventSystem>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Resources::SetRoot(oldRoot);
    }
    // An SDK whose every event is written down as "kind:event[:detail]".
    std::shared_ptr<LocalAdMediationSdk> Make(LocalAdsConfig config) {
        auto sdk = std::make_shared<LocalAdMediationSdk>(std::move(config));
        // The handlers capture the fixture and append to heard, so they may run only while the
        // fixture lives. SDKs made in one test all write to the same list, which is why loops
        // clear it.
        sdk->SetSdkInitializedCallback([this] { heard.push_back("initialized"); });
        RewardedAdEvents r;
        r.Loaded = [this](const std::string&, const AdInfo&) { heard.push_back("rewarded:loaded"); };
        r.LoadFailed = [this](const std::string&, const AdErrorInfo& e) {
            heard.push_back("rewarded:loadFailed:" + std::to_string(e.Code) + ":" + e.WaterfallName);
        };
        r.DisplayFailed = [this](const std::string&, const AdErrorInfo& e, const AdInfo&) {
            heard.push_back("rewarded:displayFailed:" + std::to_string(e.Code));
        };
        r.Displayed = [this](const std::string&, const AdInfo&) { heard.push_back("rewarded:displayed"); };
        r.Clicked = [this](const std::string&, const AdInfo&) { heard.push_back("rewarded:clicked"); };
        r.Hidden = [this](const std::string&, const AdInfo&) { heard.push_back("rewarded:hidden"); };
        r.ReceivedReward = [this](const std::string&, const AdInfo&) { heard.push_back("rewarded:reward"); };
        r.RevenuePaid = [this](const std::string& unit, const AdInfo& info) {
            // std::to_string prints a double with six decimals, so revenue of 0.25 is written as
            // 0.250000.
            heard.push_back("rewarded:revenue:" + unit + ":" + info.NetworkName + ":" + std::to_string(info.Revenue) + ":" + info.AdFormat);
        };
        sdk->SetRewardedEvents(std::move(r));
        InterstitialAdEvents i;
        i.Loaded = [this](const std::string&, const AdInfo&) { heard.push_back("interstitial:loaded"); };
        i.LoadFailed = [this](const std::string&, const AdErrorInfo& e) { heard.push_back("interstitial:loadFailed:" + std::to_string(e.Code)); };
        i.DisplayFailed = [this](const std::string&, const AdErrorInfo&, const AdInfo&) { heard.push_back("interstitial:displayFailed"); };
        i.Displayed = [this](const std::string&, const AdInfo&) { heard.push_back("interstitial:displayed"); };
        i.Clicked = [this](const std::string&, const AdInfo&) { heard.push_back("interstitial:clicked"); };
        i.Hidden = [this](const std::string&, const AdInfo&) { heard.push_back("interstitial:hidden"); };
        i.RevenuePaid = [this](const std::string&, const AdInfo&) { heard.push_back("interstitial:revenue"); };
        sdk->SetInterstitialEvents(std::move(i));
        return sdk;
    }
    static LocalAdsConfig Quick() {
        LocalAdsConfig config;
        // Zero delay still doesn't mean an answer inside the call: the tests run one frame to get
        // it.
        config.LoadDelay = 0.0;
        return config;
    }

    Engine::UI::EventSystem* events = nullptr;
    std::string oldRoot;
    std::vector<std::string> heard;
};

TEST_F(LocalAdMediationSdkTest, AnswersComeLaterOnTheMainThreadAfterTheirDelays) {
    LocalAdsConfig config;
    config.InitDelay = 0.5;
    config.LoadDelay = 1.0;
    auto sdk = Make(config);
    sdk->InitializeSdk();
    // Asked for before initialization has finished. Both delays run side by side from here: at an
    // eighth of a second per frame, initialization answers on frame 4 (0.5 s) and the load on
    // frame 8 (1.0 s), not on frame 12.
    sdk->LoadRewardedAd("r");
    EXPECT_TRUE(heard.empty());   // never inside the call
    EXPECT_EQ(sdk->CountryCode(), "");
    Frames(3, 0.125);
    EXPECT_TRUE(heard.empty());
    Frames(1, 0.125);
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    EXPECT_EQ(sdk->CountryCode(), "US");
    Frames(3, 0.125);
    EXPECT_FALSE(sdk->IsRewardedAdReady("r"));
    Frames(1, 0.125);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "rewarded:loaded"}));
    EXPECT_TRUE(sdk->IsRewardedAdReady("r"));
}

TEST_F(LocalAdMediationSdkTest, LoadsFillOrFailAsConfigured) {
    // A missing fill reports code 204 whatever ErrorCode says, while Error reports the configured
    // code, also for the loads FailFirst covers. DisplayError loads normally, as its failure
    // belongs to the show.
    const struct {
        LocalAdAnswer answer;
        int failFirst;
        std::vector<std::string> threeLoads;
    } cases[] = {
        {LocalAdAnswer::Fill, 0, {"rewarded:loaded", "rewarded:loaded", "rewarded:loaded"}},
        {LocalAdAnswer::Fill, 2, {"rewarded:loadFailed:204:main", "rewarded:loadFailed:204:main", "rewarded:loaded"}},
        {LocalAdAnswer::NoFill, 0, {"rewarded:loadFailed:204:main", "rewarded:loadFailed:204:main", "rewarded:loadFailed:204:main"}},
        {LocalAdAnswer::Error, 1, {"rewarded:loadFailed:-5001:main", "rewarded:loadFailed:-5001:main", "rewarded:loadFailed:-5001:main"}},
        {LocalAdAnswer::DisplayError, 0, {"rewarded:loaded", "rewarded:loaded", "rewarded:loaded"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        LocalAdsConfig config = Quick();
        config.Rewarded = c.answer;
        config.FailFirst = c.failFirst;
        config.ErrorCode = -5001;
        config.Waterfall = "main";
        // A new SDK for each case, so the count of loads that fail first starts again.
        auto sdk = Make(config);
        for (int i = 0; i < 3; ++i) {
            sdk->LoadRewardedAd("r");
            // Lets each load answer before the next one is asked for.
            Frames(1, 0.1);
        }
        EXPECT_EQ(heard, c.threeLoads) << static_cast<int>(c.answer) << " " << c.failFirst;
    }
}

TEST_F(LocalAdMediationSdkTest, ARewardedAdCountsDownOnRealTimeGrantsTheRewardThenClosesInOrder) {
    LocalAdsConfig config = Quick();
    config.Revenue = 0.25;
    config.Network = "LocalNet";
    auto sdk = Make(config);
    sdk->LoadRewardedAd("r");
    Frames(1, 0.1);
    // Drops the loaded event, so the list holds just what the show reports.
    heard.clear();
    sdk->ShowRewardedAd("r");
    EXPECT_TRUE(heard.empty());
    ASSERT_NE(sdk->View(), nullptr);
    // Above every other canvas, in the scene that survives loads.
    EXPECT_EQ(&sdk->View()->GetGameObject().GetScene(), &Engine::SceneManager::PersistentScene());
    EXPECT_EQ(sdk->View()->GetGameObject().GetComponent<Engine::UI::Canvas>()->SortingOrder(), PlaceholderAdView::SortingOrder);
    Engine::Time::SetTimeScale(0.0f);   // as while an ad is on screen: the count runs on real time
    Frames(1, 0.125);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue:r:LocalNet:0.250000:REWARDED"}));
    // The seconds are rounded up: 4.875 left reads as 5, and the number reaches 0 only when the
    // count is over.
    EXPECT_EQ(sdk->View()->ShownSeconds(), 5);
    EXPECT_FLOAT_EQ(sdk->View()->RingFill(), 0.975f);   // 4.875 of 5 s left
    // The back key is taken while the ad can't close yet: it neither closes it nor reaches anything below.
    events->QueueBackKey();
    Frames(1, 0.125);
    EXPECT_FALSE(events->BackKeyReleased());
    EXPECT_TRUE(sdk->IsShowing());
    // With the two frames before, 39 have run: 4.875 s gone and 0.125 s left, which reads as 1
    // with the ring at 0.125 / 5 = 0.025. The next frame completes the five seconds.
    Frames(37, 0.125);
    EXPECT_FALSE(sdk->IsClosable());
    EXPECT_FALSE(sdk->View()->IsCloseShown());
    EXPECT_EQ(sdk->View()->ShownSeconds(), 1);
    EXPECT_FLOAT_EQ(sdk->View()->RingFill(), 0.025f);
    Frames(1, 0.125);
    // Still the first two events: the ad can be closed in this frame, but the reward is reported
    // in the one after.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(sdk->IsClosable());
    EXPECT_TRUE(sdk->View()->IsCloseShown());
    EXPECT_EQ(sdk->View()->ShownSeconds(), 0);
    EXPECT_FLOAT_EQ(sdk->View()->RingFill(), 0.0f);
    Frames(1, 0.125);
    EXPECT_EQ(heard.back(), "rewarded:reward");
    sdk->View()->CloseButton()->GetComponent<Engine::UI::Button>()->InvokeClick();
    // The view goes within the click itself, while the hidden event waits for the next frame.
    EXPECT_FALSE(sdk->IsShowing());
    EXPECT_EQ(sdk->View(), nullptr);
    Frames(1, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded:displayed", "rewarded:revenue:r:LocalNet:0.250000:REWARDED", "rewarded:reward",
                         "rewarded:hidden"}));
    EXPECT_FALSE(sdk->IsRewardedAdReady("r"));   // a shown ad is used up
}

TEST_F(LocalAdMediationSdkTest, ClosingBeforeTheEndSkipsTheRewardAndATapIsAClick) {
    auto sdk = Make(Quick());
    sdk->LoadRewardedAd("r");
    Frames(1, 0.1);
    sdk->ShowRewardedAd("r");
    // One second of the five, so the reward isn't due yet.
    Frames(10, 0.1);
    sdk->View()->Picture()->GetComponent<Engine::UI::Button>()->InvokeClick();
    // Closing from code works before the count ends, when the view doesn't offer its close button
    // yet. The click and the close fall between the same two frames, and their events still arrive
    // in the order they happened.
    sdk->Close();
    Frames(1, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded:loaded", "rewarded:displayed", "rewarded:revenue:r:LocalNetwork:0.010000:REWARDED",
                         "rewarded:clicked", "rewarded:hidden"}));
}

TEST_F(LocalAdMediationSdkTest, AnInterstitialClosesByTheBackKeyOnceItsCountEndsOrByItselfWithAutoClose) {
    for (bool autoClose : {false, true}) {
        heard.clear();
        LocalAdsConfig config = Quick();
        config.AutoClose = autoClose;
        auto sdk = Make(config);
        sdk->LoadInterstitial("i");
        Frames(1, 0.1);
        sdk->ShowInterstitial("i");
        // Three seconds, by which the interstitial's count has ended. With AutoClose the ad is
        // already gone; without it the ad stays up until the back key.
        Frames(24, 0.125);
        EXPECT_EQ(sdk->IsShowing(), !autoClose);
        if (!autoClose) {
            events->QueueBackKey();
            // The queued key takes effect in this frame; the frame after the branch leaves room
            // for the hidden event.
            Frames(1, 0.1);
            EXPECT_FALSE(sdk->IsShowing());
        }
        Frames(1, 0.1);
        EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:loaded", "interstitial:displayed", "interstitial:revenue",
                             "interstitial:hidden"})) << autoClose;
    }
}

TEST_F(LocalAdMediationSdkTest, ADisplayErrorFailsTheShowWithoutPuttingAnythingOnScreen) {
    LocalAdsConfig config = Quick();
    // Only the rewarded answer is changed, so the interstitials further down still load as usual.
    config.Rewarded = LocalAdAnswer::DisplayError;
    config.ErrorCode = -23;
    auto sdk = Make(config);
    sdk->LoadRewardedAd("r");
    Frames(1, 0.1);
    sdk->ShowRewardedAd("r");
    EXPECT_EQ(sdk->View(), nullptr);
    Frames(1, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded:loaded", "rewarded:displayFailed:-23"}));
    // Nothing loaded: the show fails too.
    sdk->ShowInterstitial("i");
    Frames(1, 0.1);
    EXPECT_EQ(heard.back(), "interstitial:displayFailed");
    // A placeholder whose layout can't be read fails the show the same way, logged, and leaves nothing.
    Engine::LogCapture log;
    // The load below still succeeds, because the layout is needed only when the ad is shown.
    // TearDown restores the root.
    Engine::Resources::SetRoot(testing::TempDir());
    sdk->LoadInterstitial("i");
    Frames(1, 0.1);
    // Removes the earlier events, so the comparison proves that this show reports one failure and
    // nothing else.
    heard.clear();
    sdk->ShowInterstitial("i");
    EXPECT_EQ(sdk->View(), nullptr);
    EXPECT_FALSE(sdk->IsShowing());
    Frames(1, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial:displayFailed"}));
    EXPECT_TRUE(log.Contains("[LocalAdMediationSdk] The placeholder ad could not be shown:"));
}

// The ad on screen counts down, redraws its number and watches the back key without allocating.
TEST_F(LocalAdMediationSdkTest, AnAdOnScreenAllocatesNothingPerFrame) {
    auto sdk = Make(Quick());
    sdk->LoadRewardedAd("r");
    Frames(1, 0.125);
    sdk->ShowRewardedAd("r");
    // Building the view and reporting displayed and revenue allocate, so they are done before
    // counting starts.
    Frames(2, 0.125);
    KeldrinTest::AllocationCounter counter;
    // The count goes from 4.75 s left to 2.75 s, so the number drops from 5 to 4 to 3. It stays
    // clear of the end, where the reward event would add a string to heard.
    Frames(16, 0.125);   // two whole seconds: the number changes twice
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(sdk->View()->ShownSeconds(), 3);
}

} // namespace
} // namespace Keldrin
