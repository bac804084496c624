/*
 * Void overrides append a short text to one shared list, so a test can check both which calls were
 * made and their order. Setters for handlers also keep the handler, and the methods under
 * "Answers" invoke it later, so the service must register before the test answers. The ready flags
 * link the two sides: a scripted load raises one and a show drops it. The const queries read plain
 * fields and leave no entry in the list.
 */
#pragma once
// An ad-mediation SDK for tests: records every call in order and answers only when the test tells
// it to, through the handlers the service registered.

#include "services/IAdMediationSdk.h"

#include <string>
#include <vector>

namespace TestSupport {

class ScriptedAdSdk final : public Keldrin::IAdMediationSdk {
public:
    // The argument becomes part of the text: true is recorded as "consent:1", false as
    // "consent:0".
    void SetHasUserConsent(bool consent) override { Call(std::string("consent:") + (consent ? "1" : "0")); }
    void SetDoNotSell(bool doNotSell) override { Call(std::string("doNotSell:") + (doNotSell ? "1" : "0")); }
    void SetSdkInitializedCallback(std::function<void()> initialized) override {
        Call("subscribe");
        _initialized = std::move(initialized);
    }
    void SetVerboseLogging(bool on) override { Call(std::string("verbose:") + (on ? "1" : "0")); }
    void SetUserId(const std::string& userId) override { Call("userId:" + userId); }
    void InitializeSdk() override { Call("initialize"); }
    void SetCreativeDebuggerEnabled(bool on) override { Call(std::string("debugger:") + (on ? "1" : "0")); }
    std::string CountryCode() const override { return country; }
    void SetRewardedEvents(Keldrin::RewardedAdEvents events) override {
        Call("rewardedEvents");
        rewarded = std::move(events);
    }
    void SetInterstitialEvents(Keldrin::InterstitialAdEvents events) override {
        Call("interstitialEvents");
        interstitial = std::move(events);
    }
    void LoadRewardedAd(const std::string& adUnit) override { Call("loadRewarded:" + adUnit); }
    // The ad unit is ignored: one flag answers for all rewarded units.
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& adUnit) override {
        Call("showRewarded:" + adUnit);
        // Showing uses up the ad, so readiness stays false until the next RewardedLoads().
        rewardedReady = false;
    }
    void LoadInterstitial(const std::string& adUnit) override { Call("loadInterstitial:" + adUnit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& adUnit) override {
        Call("showInterstitial:" + adUnit);
        interstitialReady = false;
    }

    // Answers
    void FinishInitialization() { _initialized(); }
    Keldrin::AdInfo Info(double revenue = 0.5) const { return {"unit", "NetworkA", revenue, "REWARDED", "placement"}; }
    void RewardedLoads() {
        // Raised before the handler runs: a handler that shows the ad at once finds it ready, and
        // the show's reset to false is not overwritten afterwards.
        rewardedReady = true;
        rewarded.Loaded("unit", Info());
    }
    void InterstitialLoads() {
        interstitialReady = true;
        interstitial.Loaded("unit", Info());
    }

    // How many calls with this text there were.
    int Count(const std::string& call) const {
        // Matches whole texts, so "loadRewarded" does not count "loadRewarded:unit".
        int n = 0;
        for (const std::string& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    Keldrin::RewardedAdEvents rewarded;
    Keldrin::InterstitialAdEvents interstitial;
    bool rewardedReady = false;
    bool interstitialReady = false;
    std::string country = "FR";

private:
    void Call(std::string text) { calls.push_back(std::move(text)); }
    std::function<void()> _initialized;
};

} // namespace TestSupport
