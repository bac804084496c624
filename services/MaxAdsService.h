#pragma once
// The ad-mediation service of the game scene: one rewarded and one interstitial ad unit over the
// installed mediation SDK, one ad of each kind kept loaded, failed loads retried with a growing
// wait, the game frozen and silenced while an ad is on screen, and every step reported to analytics.

#include "engine/Container.h"
#include "services/IAdMediationSdk.h"
#include "services/IAdsService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Keldrin {

class AppIdentity;
class UIController;

class MaxAdsService : public Engine::Injectable<MaxAdsService>, public IAdsService {
public:
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr int MaxRetryPower = 6;

    // The SDK every service uses from its next initialisation on; none leaves ads uninitialised.
    static void SetSdk(std::shared_ptr<IAdMediationSdk> sdk);
    static const std::shared_ptr<IAdMediationSdk>& Sdk();

    void Construct(AppIdentity& appIdentity);
    void SetTimeToAd(UIController* timeToAd) { _timeToAd = timeToAd; }   // The HUD's countdown label, set with the scene

    bool IsPlaying() const override { return _isPlaying; }
    bool IsRewardedLoaded() const override;
    float LastAdTime() const override;
    void Initialize() override;
    void Disable() override;
    void SetUserConsent(bool consent) override;
    void PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error,
        std::function<void()> loaded) override;
    void PlayInterstitial(AdPlacement placement) override;
    void Cancel() override;

    bool IsInterstitialLoaded() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsPending() const { return _isPending; }
    bool HasUserConsent() const { return _hasUserConsent; }     // What the SDK was last told
    const std::optional<std::string>& UserId() const;
    int RetryAttempts(bool rewarded) const { return rewarded ? _retryAttemptRewarded : _retryAttemptInterstitial; }
    static double RetryDelay(int attempt);                      // Seconds of scaled time before the next load

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void RegisterCallbacks();
    void LoadRewarded();
    void LoadInterstitial();
    void ScheduleRetry(bool rewarded);
    void ShowRewarded();
    void Freeze();
    void Finished();
    void HideTimeToAd();
    void RevenuePaid(const AdInfo& info);
    static float Now();

    // A handler of an SDK event that does nothing once this service is gone.
    template <typename... Args>
    std::function<void(Args...)> Handler(void (MaxAdsService::*method)(Args...));

    void OnRewardedLoaded(const std::string&, const AdInfo&);
    void OnRewardedLoadFailed(const std::string&, const AdErrorInfo& error);
    void OnRewardedDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&);
    void OnRewardedDisplayed(const std::string&, const AdInfo&);
    void OnRewardedClicked(const std::string&, const AdInfo&);
    void OnRewardedHidden(const std::string&, const AdInfo&);
    void OnRewardedReceivedReward(const std::string&, const AdInfo&);
    void OnInterstitialLoaded(const std::string&, const AdInfo&);
    void OnInterstitialLoadFailed(const std::string&, const AdErrorInfo& error);
    void OnInterstitialDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&);
    void OnInterstitialHidden(const std::string&, const AdInfo&);
    void OnInterstitialClicked(const std::string&, const AdInfo&);
    void OnInterstitialDisplayed(const std::string&, const AdInfo&);
    void OnRevenuePaid(const std::string&, const AdInfo& info);

    std::shared_ptr<IAdMediationSdk> _sdk;
    std::string _rewardedAdUnitId;
    std::string _interstitialAdUnitId;
    int _retryAttemptRewarded = 0;
    int _retryAttemptInterstitial = 0;
    uint64_t _retryRewarded = 0;                                // Timer ids of scheduled loads, 0 when none
    uint64_t _retryInterstitial = 0;
    std::function<void(bool)> _callback;
    std::function<void()> _error;
    std::function<void()> _loaded;
    bool _isPending = false;
    bool _isLastClicked = false;
    bool _isRewardReceived = false;
    AdPlacement _lastPlacement = AdPlacement::Everywhere;
    float _lastInterstitialTime = 0.0f;
    float _lastRewardedTime = 0.0f;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isDisabled = false;
    bool _areCallbacksRegistered = false;
    bool _isPlaying = false;
    bool _hasUserConsent = false;
    bool _rewardedLoadHeld = false;                             // A load asked for while disabled
    bool _interstitialLoadHeld = false;
    UIController* _timeToAd = nullptr;
    AppIdentity* _identity = nullptr;
    std::shared_ptr<MaxAdsService*> _self = std::make_shared<MaxAdsService*>(this);
};

} // namespace Keldrin
