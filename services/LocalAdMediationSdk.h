#pragma once
// The ad-mediation SDK as the desktop stands it in. Loads fill or fail as configured; a shown ad is
// a placeholder on screen that counts down on real time and then offers its close button (a
// rewarded one grants the reward then; closing earlier skips it). Every answer comes later on the
// main thread, never inside the call. Order of a shown ad: displayed, revenue paid, reward received,
// hidden.

#include "services/IAdMediationSdk.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Keldrin {

class PlaceholderAdView;

enum class LocalAdAnswer { Fill, NoFill, Error, DisplayError };

struct LocalAdsConfig {
    LocalAdAnswer Rewarded = LocalAdAnswer::Fill;
    LocalAdAnswer Interstitial = LocalAdAnswer::Fill;
    int FailFirst = 0;                     // The first loads of each kind fail (no fill, or the error when "error")
    double InitDelay = 0.0;                // Real seconds
    double LoadDelay = 1.0;                // Real seconds
    int ErrorCode = -1;                    // Of "error" loads and "display-error" shows
    std::string Waterfall;                 // Named with failures; empty: none
    double RewardedSeconds = 5.0;
    double InterstitialSeconds = 3.0;
    bool AutoClose = false;                // An ad closes itself when its count ends (unattended runs)
    double Revenue = 0.01;                 // US dollars per impression
    std::string Network = "LocalNetwork";
    std::string Country = "US";
    static constexpr int NoFillCode = 204;
};

// Always owned by a shared pointer: answers on their way keep it alive.
class LocalAdMediationSdk final : public IAdMediationSdk, public std::enable_shared_from_this<LocalAdMediationSdk> {
public:
    explicit LocalAdMediationSdk(LocalAdsConfig config = {}) : _config(std::move(config)) {}
    ~LocalAdMediationSdk() override;

    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetSdkInitializedCallback(std::function<void()> initialized) override { _initialized = std::move(initialized); }
    void SetVerboseLogging(bool on) override { _verbose = on; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void InitializeSdk() override;
    void SetCreativeDebuggerEnabled(bool) override {}
    std::string CountryCode() const override { return _isInitialized ? _config.Country : std::string(); }
    void SetRewardedEvents(RewardedAdEvents events) override { _rewardedEvents = std::move(events); }
    void SetInterstitialEvents(InterstitialAdEvents events) override { _interstitialEvents = std::move(events); }
    void LoadRewardedAd(const std::string& adUnit) override { Load(true, adUnit); }
    bool IsRewardedAdReady(const std::string&) const override { return _rewarded.loaded; }
    void ShowRewardedAd(const std::string& adUnit) override { Show(true, adUnit); }
    void LoadInterstitial(const std::string& adUnit) override { Load(false, adUnit); }
    bool IsInterstitialReady(const std::string&) const override { return _interstitial.loaded; }
    void ShowInterstitial(const std::string& adUnit) override { Show(false, adUnit); }

    // The ad on screen, as its placeholder drives it.
    bool IsShowing() const { return _showing.has_value(); }
    bool IsClosable() const { return _showing && _showing->countEnded; }
    double SecondsLeft() const { return _showing ? _showing->secondsLeft : 0.0; }
    void Click();                                          // A tap on the ad
    void Close();                                          // The close button, the back key or a skip
    void Tick(double unscaledSeconds);                     // Counts the ad on screen down
    PlaceholderAdView* View() const { return _view; }
    void ViewGone(const PlaceholderAdView& view) { if (_view == &view) _view = nullptr; }

    bool HasUserConsent() const { return _consent; }
    const std::string& UserId() const { return _userId; }
    int Loads(bool rewarded) const { return (rewarded ? _rewarded : _interstitial).loads; }
    const LocalAdsConfig& Config() const { return _config; }

private:
    struct Kind {
        bool loaded = false;
        int loads = 0;
    };
    struct Showing {
        bool rewarded = false;
        std::string adUnit;
        double secondsLeft = 0.0;
        bool countEnded = false;
    };

    void Load(bool rewarded, const std::string& adUnit);
    void Show(bool rewarded, const std::string& adUnit);
    void Later(double seconds, std::function<void(LocalAdMediationSdk&)> answer);
    AdInfo Info(bool rewarded, const std::string& adUnit) const;
    void EndCount();
    bool OpenView(bool rewarded);                          // False, logged, when the placeholder can't load
    void CloseView();

    LocalAdsConfig _config;
    bool _consent = false;
    bool _doNotSell = false;
    bool _verbose = false;
    bool _isInitialized = false;
    std::string _userId;
    std::function<void()> _initialized;
    RewardedAdEvents _rewardedEvents;
    InterstitialAdEvents _interstitialEvents;
    Kind _rewarded;
    Kind _interstitial;
    std::optional<Showing> _showing;
    PlaceholderAdView* _view = nullptr;
};

} // namespace Keldrin
