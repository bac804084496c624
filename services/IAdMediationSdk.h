#pragma once
// The ad-mediation SDK as the ad service uses it: global switches and start-up, one load/ready/show
// per ad unit, and the ad events of each kind with the ad's and the failure's information. Events
// arrive on the main thread, never inside the call that caused them.

#include <functional>
#include <string>

namespace Keldrin {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    double Revenue = 0.0;                                   // US dollars; negative when unknown
    std::string AdFormat;                                   // "REWARDED", "INTER"
    std::string Placement;
};

struct AdErrorInfo {
    int Code = 0;
    std::string WaterfallName;                              // Empty when the SDK names none
};

struct RewardedAdEvents {
    std::function<void(const std::string& adUnit, const AdInfo&)> Loaded;
    std::function<void(const std::string& adUnit, const AdErrorInfo&)> LoadFailed;
    std::function<void(const std::string& adUnit, const AdErrorInfo&, const AdInfo&)> DisplayFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> Displayed;
    std::function<void(const std::string& adUnit, const AdInfo&)> Clicked;
    std::function<void(const std::string& adUnit, const AdInfo&)> Hidden;
    std::function<void(const std::string& adUnit, const AdInfo&)> ReceivedReward;
    std::function<void(const std::string& adUnit, const AdInfo&)> RevenuePaid;
};

struct InterstitialAdEvents {
    std::function<void(const std::string& adUnit, const AdInfo&)> Loaded;
    std::function<void(const std::string& adUnit, const AdErrorInfo&)> LoadFailed;
    std::function<void(const std::string& adUnit, const AdErrorInfo&, const AdInfo&)> DisplayFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> Hidden;
    std::function<void(const std::string& adUnit, const AdInfo&)> Clicked;
    std::function<void(const std::string& adUnit, const AdInfo&)> Displayed;
    std::function<void(const std::string& adUnit, const AdInfo&)> RevenuePaid;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkInitializedCallback(std::function<void()> initialized) = 0;  // Replaces the earlier one
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;                       // Answers through the initialised callback
    virtual void SetCreativeDebuggerEnabled(bool on) = 0;
    virtual std::string CountryCode() const = 0;            // Of the SDK configuration, once initialised

    // Subscribing again replaces the earlier handlers.
    virtual void SetRewardedEvents(RewardedAdEvents events) = 0;
    virtual void SetInterstitialEvents(InterstitialAdEvents events) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;
    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
};

} // namespace Keldrin
