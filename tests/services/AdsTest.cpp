/*
 * Checks how the static Ads front passes calls on to whichever service is registered, and what it
 * answers when there is none. A recording double stands in for a real service and lists the calls
 * that reach it, so order and arguments can be compared as text. Registration is shared by all
 * tests here, which is why it is reset around each one.
 */
#include "services/Ads.h"

#include "services/UnavailableAdsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Keldrin {
namespace {

// An ad service that writes down what it was asked.
class RecordingAds final : public IAdsService {
public:
    // The answers of this double differ from those given without a service (false, false and 0),
    // so a test can tell who replied.
    bool IsPlaying() const override { return true; }
    bool IsRewardedLoaded() const override { return true; }
    float LastAdTime() const override { return 12.5f; }
    void Initialize() override { calls.push_back("Initialize"); }
    void Disable() override { calls.push_back("Disable"); }
    void SetUserConsent(bool consent) override { calls.push_back(consent ? "Consent:1" : "Consent:0"); }
    // Notes the placement's number and drops the three callbacks, so a request to this double is
    // never answered.
    void PlayReward(AdPlacement placement, std::function<void(bool)>, std::function<void()>, std::function<void()>) override {
        calls.push_back("PlayReward:" + std::to_string(static_cast<int>(placement)));
    }
    void PlayInterstitial(AdPlacement placement) override { calls.push_back("PlayInterstitial:" + std::to_string(static_cast<int>(placement))); }
    void Cancel() override { calls.push_back("Cancel"); }
    std::vector<std::string> calls;
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { Ads::Reset(); }
    void TearDown() override { Ads::Reset(); }
};

TEST_F(AdsTest, WithoutAServiceARewardedRequestHearsOnlyItsErrorAndNothingElseHappens) {
    int callbacks = 0;
    int errors = 0;
    int loads = 0;
    // Each callback has its own counter, so an answer through the wrong one shows up.
    Ads::PlayReward(AdPlacement::SpeedX4, [&](bool) { ++callbacks; }, [&] { ++errors; }, [&] { ++loads; });
    EXPECT_EQ(errors, 1);
    // Without an error callback there is no answer at all.
    Ads::PlayReward(AdPlacement::Drone, [&](bool) { ++callbacks; });
    Ads::PlayInterstitial(AdPlacement::TapChallenge);
    Ads::Cancel();
    Ads::SetUserConsent(true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Ads::IsPlaying());
    EXPECT_FALSE(Ads::IsRewardedLoaded());
    EXPECT_EQ(Ads::LastAdTime(), 0.0f);
    EXPECT_EQ(&Ads::Service(), &UnavailableAdsService::Instance);
    EXPECT_EQ(Ads::InterstitialCooldown, 90.0f);
}

TEST_F(AdsTest, TheServiceIsInitialisedByWhicheverOfRegisterAndTryInitializeComesSecond) {
    for (bool registerFirst : {true, false}) {
        Ads::Reset();
        // Ads refers to the registered object itself, so this local one has to be unregistered
        // before the pass ends.
        RecordingAds ads;
        if (registerFirst) {
            Ads::Register(ads);
            // Registering alone must not initialise; the service waits for TryInitialize.
            EXPECT_TRUE(ads.calls.empty());
            Ads::TryInitialize();
        } else {
            Ads::TryInitialize();
            Ads::Register(ads);
        }
        EXPECT_EQ(ads.calls, std::vector<std::string>{"Initialize"}) << registerFirst;
        Ads::Unregister(ads);
    }
}

TEST_F(AdsTest, CallsReachTheRegisteredServiceUntilItUnregisters) {
    RecordingAds ads;
    RecordingAds other;
    Ads::Register(ads);
    Ads::PlayReward(AdPlacement::FreeGems, nullptr);
    Ads::PlayInterstitial(AdPlacement::Before10Floor);
    Ads::SetUserConsent(false);
    Ads::Cancel();
    EXPECT_TRUE(Ads::IsPlaying());
    EXPECT_TRUE(Ads::IsRewardedLoaded());
    EXPECT_EQ(Ads::LastAdTime(), 12.5f);
    // There is no "Initialize" entry because TryInitialize was not called. The numbers 9 and 11
    // are the values of FreeGems and Before10Floor.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"PlayReward:9", "PlayInterstitial:11", "Consent:0", "Cancel"}));
    // Another service's unregistering leaves this one registered.
    Ads::Unregister(other);
    EXPECT_EQ(&Ads::Service(), &ads);
    Ads::Unregister(ads);
    EXPECT_EQ(&Ads::Service(), &UnavailableAdsService::Instance);
}

} // namespace
} // namespace Keldrin
