/*
 * Finishing a floor or a tap challenge is reported to the policy, engine frames then move the
 * clock, and a fake ad service records what gets asked for. A finished floor may start a
 * three-second countdown, drawn by the UI controller, that ends in an interstitial request; a tap
 * challenge asks at once. The two sides share the service's last-ad time: it gates a new
 * countdown, and a change to it ends one already running. Frames must therefore run between a
 * finished floor and the checks on its request.
 */
#include "services/InterstitialPolicy.h"

#include "core/Localization.h"
#include "services/Ads.h"
#include "support/CountingAllocator.h"
#include "support/EngineFixture.h"
#include "ui/UIController.h"

#include <vector>

namespace Keldrin {
namespace {

// An ad service whose last-ad time the test sets; an asked-for interstitial shows when told to.
class FakeAds final : public IAdsService {
public:
    bool IsPlaying() const override { return playing; }
    bool IsRewardedLoaded() const override { return false; }
    float LastAdTime() const override { return lastAdTime; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool) override {}
    void PlayReward(AdPlacement, std::function<void(bool)>, std::function<void()>, std::function<void()>) override {}
    // The request is recorded even when nothing shows, so a test can tell "not asked" from "asked
    // without a result". A shown ad moves lastAdTime to now, which is how other countdowns learn
    // of it.
    void PlayInterstitial(AdPlacement placement) override {
        asked.push_back(placement);
        if (shows) {
            playing = true;
            lastAdTime = static_cast<float>(Engine::Time::TimeSinceStart());
        }
    }
    void Cancel() override {}

    float lastAdTime = 0.0f;
    bool playing = false;
    bool shows = true;
    std::vector<AdPlacement> asked;
};

class InterstitialPolicyTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Ads::Reset();
        Ads::Register(ads);
        ui = &Engine::GameObject::Create("HUD").AddComponent<UIController>();
        policy = std::make_unique<InterstitialPolicy>(*ui);
        policy->SetDisabled(false);
    }
    void TearDown() override {
        // The policy was built on the HUD's component and works through Ads, so it goes before
        // either of them is torn down.
        policy.reset();
        Ads::Reset();
        EngineFixture::TearDown();
    }
    // Scaled seconds in frames of a quarter second.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }

    FakeAds ads;
    UIController* ui = nullptr;
    std::unique_ptr<InterstitialPolicy> policy;
};

TEST_F(InterstitialPolicyTest, FloorTenOrMoreEndsTheEarlyStageWithoutACountdown) {
    Seconds(100.0);
    for (int level : {10, 11, 250}) {
        // With no time passed since the last ad, a countdown would be refused here, yet the early
        // stage must still end.
        ads.lastAdTime = static_cast<float>(Engine::Time::TimeSinceStart());   // whatever the cool-down
        // Cleared each round, or the flag left by level 10 would satisfy the checks for 11 and
        // 250.
        policy->SetEarlyInterstitialPassed(false);
        policy->OnFloorFinished(level);
        EXPECT_TRUE(policy->IsEarlyInterstitialPassed()) << level;
        EXPECT_EQ(policy->RunningCountdowns(), 0u);
        EXPECT_FALSE(ui->IsTimeToAdShown());
    }
}

TEST_F(InterstitialPolicyTest, FloorsBelowTheMinimumLevelNeitherCountDownNorEndTheEarlyStage) {
    policy->SetMinLevel(3);
    // Well past the cool-down, so the minimum level alone holds floors 1 and 2 back.
    Seconds(100.0);
    for (int level : {1, 2}) {
        policy->OnFloorFinished(level);
        EXPECT_FALSE(policy->IsEarlyInterstitialPassed()) << level;
        EXPECT_FALSE(ui->IsTimeToAdShown());
    }
    // The same moment with level 3 passes: the minimum is inclusive.
    policy->OnFloorFinished(3);
    EXPECT_TRUE(policy->IsEarlyInterstitialPassed());
    EXPECT_TRUE(ui->IsTimeToAdShown());
}

TEST_F(InterstitialPolicyTest, TheFirstCountdownNeedsMoreThanTheCooldownOfGameTime) {
    // Quarter seconds add up exactly in floating point, so 360 frames land on 90 s itself and the
    // strict comparison can be tested. The refused floor leaves the early stage open, and one more
    // frame, at 90.25 s, lets the next floor through.
    Seconds(90.0);
    policy->OnFloorFinished(1);   // exactly 90 s: not more
    EXPECT_FALSE(ui->IsTimeToAdShown());
    EXPECT_FALSE(policy->IsEarlyInterstitialPassed());
    Seconds(0.25);
    policy->OnFloorFinished(1);
    EXPECT_TRUE(ui->IsTimeToAdShown());
    EXPECT_EQ(ui->TimeToAdSeconds(), 3.0f);
    EXPECT_TRUE(policy->IsEarlyInterstitialPassed());
}

TEST_F(InterstitialPolicyTest, TheCountdownAsksAfterThreeScaledSecondsAndStandsStillAtScaleZero) {
    Seconds(91.0);
    policy->OnFloorFinished(4);
    Engine::Time::SetTimeScale(0.0f);
    Seconds(10.0);
    EXPECT_TRUE(ads.asked.empty());
    Engine::Time::SetTimeScale(1.0f);
    // Eleven frames stop one short of the three seconds. Had the 10 s at scale zero counted, the
    // request would already be there.
    Seconds(2.75);
    EXPECT_TRUE(ads.asked.empty());
    Seconds(0.25);
    EXPECT_EQ(ads.asked, std::vector<AdPlacement>{AdPlacement::Before10Floor});
    // The interstitial is on screen: the service hides the label when it closes.
    EXPECT_TRUE(ui->IsTimeToAdShown());
    EXPECT_EQ(policy->RunningCountdowns(), 0u);
}

TEST_F(InterstitialPolicyTest, WhenNothingShowsAtTheEndTheLabelIsHidden) {
    ads.shows = false;
    Seconds(91.0);
    policy->OnFloorFinished(2);
    Seconds(3.0);
    EXPECT_EQ(ads.asked.size(), 1u);
    EXPECT_FALSE(ui->IsTimeToAdShown());
    // The next floor may start another.
    policy->OnFloorFinished(3);
    // The failed request left lastAdTime at 0, so 94 s have gone by and the cool-down is still
    // met.
    EXPECT_TRUE(ui->IsTimeToAdShown());
}

TEST_F(InterstitialPolicyTest, ARewardedVideoDuringTheCountdownEndsItWithoutAsking) {
    Seconds(91.0);
    policy->OnFloorFinished(5);
    Seconds(1.0);
    // Only the time moves, as playing stays false: the countdown has to notice the newer ad by its
    // time, and does so on the next frame.
    ads.lastAdTime = static_cast<float>(Engine::Time::TimeSinceStart());
    Seconds(0.25);
    EXPECT_FALSE(ui->IsTimeToAdShown());
    Seconds(5.0);
    EXPECT_TRUE(ads.asked.empty());
}

TEST_F(InterstitialPolicyTest, OfTwoCountdownsOnlyTheFirstAsksAndTheSecondSeesItsAd) {
    Seconds(91.0);
    policy->OnFloorFinished(1);
    Seconds(1.0);
    policy->OnFloorFinished(2);
    EXPECT_EQ(policy->RunningCountdowns(), 2u);
    // The first countdown reaches 3 s and its ad sets lastAdTime, while the second stands at 2 s.
    // One more frame lets the second see that ad and end.
    Seconds(2.0);
    EXPECT_EQ(ads.asked.size(), 1u);
    Seconds(0.25);
    EXPECT_EQ(policy->RunningCountdowns(), 0u);
    EXPECT_EQ(ads.asked.size(), 1u);
    EXPECT_FALSE(ui->IsTimeToAdShown());
}

TEST_F(InterstitialPolicyTest, WhileDisabledNothingIsAskedFor) {
    Seconds(91.0);
    policy->SetDisabled(true);
    policy->OnFloorFinished(1);
    policy->OnTapChallengeFinished(true, 5);
    Seconds(4.0);
    EXPECT_TRUE(ads.asked.empty());
    EXPECT_FALSE(ui->IsTimeToAdShown());
}

TEST_F(InterstitialPolicyTest, ATapChallengeAsksFromTheMinimumLevelOnWonOrLost) {
    policy->SetMinLevel(4);
    policy->OnTapChallengeFinished(true, 3);
    EXPECT_TRUE(ads.asked.empty());
    // No frame has run, so neither the cool-down nor a countdown applies here. The second request
    // follows although the first has just shown an ad, and level 40 shows that floor ten is no
    // upper limit.
    policy->OnTapChallengeFinished(false, 4);
    policy->OnTapChallengeFinished(true, 40);
    EXPECT_EQ(ads.asked, (std::vector<AdPlacement>{AdPlacement::TapChallenge, AdPlacement::TapChallenge}));
}

TEST_F(InterstitialPolicyTest, ARunningCountdownAllocatesNothingPerFrame) {
    Seconds(91.0);
    policy->OnFloorFinished(1);
    // Gets the cost of starting the countdown out of the way before counting. The measured 2 s
    // then end at 2.5 s, short of the request, which would grow the fake's list.
    Seconds(0.5);
    KeldrinTest::AllocationCounter counter;
    Seconds(2.0);
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(policy->RunningCountdowns(), 1u);
}

} // namespace
} // namespace Keldrin
