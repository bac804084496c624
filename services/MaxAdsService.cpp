/*
 * Runs rewarded and interstitial ads through the installed SDK, from consent to reporting.
 * Initialize sets the SDK up, and its initialised callback registers the events and asks for the
 * first load of each kind. From then on events drive the loop: a failed load schedules a retry,
 * and a closed or undisplayable ad asks for the next one. A rewarded request without a ready ad
 * waits for a load, while such an interstitial request is dropped. Showing an ad freezes time and
 * sound, so an event that ends an ad must reach Finished, which releases them.
 */
#include "services/MaxAdsService.h"

#include "consent/UserConsentManager.h"
#include "core/AppIdentity.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/audio/AudioSource.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/PlatformSettings.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Keldrin {

namespace {
// A function-local static is built on first use, so SetSdk works even when called while other
// static objects are still being built.
std::shared_ptr<IAdMediationSdk>& InstalledSdk() {
    static std::shared_ptr<IAdMediationSdk> sdk;
    return sdk;
}

#ifdef NDEBUG
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif
} // namespace

void MaxAdsService::SetSdk(std::shared_ptr<IAdMediationSdk> sdk) { InstalledSdk() = std::move(sdk); }
const std::shared_ptr<IAdMediationSdk>& MaxAdsService::Sdk() { return InstalledSdk(); }

void MaxAdsService::Construct(AppIdentity& appIdentity) { _identity = &appIdentity; }

// Returns a reference, so the case without an identity needs an empty value that outlives the
// call.
const std::optional<std::string>& MaxAdsService::UserId() const {
    static const std::optional<std::string> none;
    return _identity ? _identity->Value : none;
}

void MaxAdsService::Awake() { Ads::Register(*this); }

// Clearing the shared cell turns handlers the SDK still holds into no-ops. No later event can then
// release the game, so an ad still playing has its freeze undone here.
void MaxAdsService::OnDestroy() {
    Ads::Unregister(*this);
    *_self = nullptr;
    Engine::Tasks::RemoveTimer(_retryRewarded);
    Engine::Tasks::RemoveTimer(_retryInterstitial);
    if (_isPlaying) {
        Engine::Time::SetTimeScale(1.0f);
        Engine::AudioListener::SetPause(false);
    }
}

// Captures a weak pointer to the cell that holds this service's address, never the address itself.
// The lock fails once the members are destroyed, and the null check covers the time between
// OnDestroy and that point.
template <typename... Args>
std::function<void(Args...)> MaxAdsService::Handler(void (MaxAdsService::*method)(Args...)) {
    return [self = std::weak_ptr<MaxAdsService*>(_self), method](Args... args) {
        auto alive = self.lock();
        if (alive && *alive) {
            ((**alive).*method)(args...);
        }
    };
}

float MaxAdsService::Now() { return static_cast<float>(Engine::Time::TimeSinceStart()); }

// Both times start at 0, so the result is 0 until an ad has been shown.
float MaxAdsService::LastAdTime() const { return std::max(_lastInterstitialTime, _lastRewardedTime); }

bool MaxAdsService::IsRewardedLoaded() const { return _isInitialized && _sdk && _sdk->IsRewardedAdReady(_rewardedAdUnitId); }

bool MaxAdsService::IsInterstitialLoaded() const {
    return _isInitialized && _sdk && _sdk->IsInterstitialReady(_interstitialAdUnitId);
}

// Two to the power of the attempt, capped at MaxRetryPower: attempt 1 waits 2 seconds, attempt 3
// waits 8, and attempt 6 or later waits 64.
double MaxAdsService::RetryDelay(int attempt) { return std::ldexp(1.0, std::min(MaxRetryPower, attempt)); }

namespace {

// The stored terms answer; a consent package that cannot be built counts as no consent.
bool StoredGdprConsent() {
    try {
        return Vantor::UserConsentManager::Instance().GdprConsent();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[MaxAdsService] No consent answer; ads start without consent:");
        return false;
    }
}

} // namespace

// An initialised service only sends its held loads, a running initialisation is left to finish,
// and otherwise setup starts with the SDK installed now. The disabled flag is cleared first, since
// the load methods would otherwise hold the requests again.
void MaxAdsService::Initialize() {
    _isDisabled = false;
    if (_isInitialized) {
        // Loads held back while disabled go out now, or that kind would never load again.
        if (std::exchange(_rewardedLoadHeld, false)) {
            LoadRewarded();
        }
        if (std::exchange(_interstitialLoadHeld, false)) {
            LoadInterstitial();
        }
        return;
    }
    // Clearing the flag above is enough here: OnSdkInitialized then carries on even if Disable was
    // called in the meantime.
    if (_isInitializing) {
        return;
    }
    _sdk = Sdk();
    if (!_sdk) {
        Engine::Log::Warning("[MaxAdsService] No ad SDK is installed; ads stay off");
        return;
    }
    try {
        const PlatformSettings& settings = PlatformSettings::Get();
        _rewardedAdUnitId = settings.RewardedAdUnitId;
        _interstitialAdUnitId = settings.InterstitialAdUnitId;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[MaxAdsService] No ad units; ads stay off:");
        // Dropping the pointer returns the service to its state before setup, and a later
        // Initialize tries again.
        _sdk.reset();
        return;
    }
    // Set before InitializeSdk, because the callback clears it and would be overruled if it ran
    // inside that call.
    _isInitializing = true;
    // Consent goes to the SDK before InitializeSdk, so it starts with the player's answer.
    SetUserConsent(StoredGdprConsent());
    _sdk->SetDoNotSell(false);
    _sdk->SetSdkInitializedCallback(Handler(&MaxAdsService::OnSdkInitialized));
    _sdk->SetVerboseLogging(DebugBuild);
    _sdk->SetUserId(UserId().value_or(std::string()));
    _sdk->InitializeSdk();
    _sdk->SetCreativeDebuggerEnabled(DebugBuild);
}

void MaxAdsService::OnSdkInitialized() {
    _isInitializing = false;
    // Disabled during initialisation: the service stays uninitialised, and a later Initialize
    // repeats the whole setup.
    if (_isDisabled) {
        return;
    }
    _isInitialized = true;
    RegisterCallbacks();
}

void MaxAdsService::RegisterCallbacks() {
    // Guards against a second registration, which would also ask for another load of each kind.
    if (_areCallbacksRegistered) {
        return;
    }
    _areCallbacksRegistered = true;
    RewardedAdEvents rewarded;
    rewarded.Loaded = Handler(&MaxAdsService::OnRewardedLoaded);
    rewarded.LoadFailed = Handler(&MaxAdsService::OnRewardedLoadFailed);
    rewarded.DisplayFailed = Handler(&MaxAdsService::OnRewardedDisplayFailed);
    rewarded.Displayed = Handler(&MaxAdsService::OnRewardedDisplayed);
    rewarded.Clicked = Handler(&MaxAdsService::OnRewardedClicked);
    rewarded.Hidden = Handler(&MaxAdsService::OnRewardedHidden);
    rewarded.ReceivedReward = Handler(&MaxAdsService::OnRewardedReceivedReward);
    rewarded.RevenuePaid = Handler(&MaxAdsService::OnRevenuePaid);
    // The events are set before the first load, so its result cannot arrive without a handler.
    _sdk->SetRewardedEvents(std::move(rewarded));
    LoadRewarded();

    InterstitialAdEvents interstitial;
    interstitial.Loaded = Handler(&MaxAdsService::OnInterstitialLoaded);
    interstitial.LoadFailed = Handler(&MaxAdsService::OnInterstitialLoadFailed);
    interstitial.DisplayFailed = Handler(&MaxAdsService::OnInterstitialDisplayFailed);
    interstitial.Hidden = Handler(&MaxAdsService::OnInterstitialHidden);
    interstitial.Clicked = Handler(&MaxAdsService::OnInterstitialClicked);
    interstitial.Displayed = Handler(&MaxAdsService::OnInterstitialDisplayed);
    interstitial.RevenuePaid = Handler(&MaxAdsService::OnRevenuePaid);
    _sdk->SetInterstitialEvents(std::move(interstitial));
    LoadInterstitial();
}

void MaxAdsService::SetUserConsent(bool consent) {
    _hasUserConsent = consent;
    if (_sdk) {
        _sdk->SetHasUserConsent(consent);
    }
}

// While disabled, a request only sets a flag. Several requests collapse into one load, which
// Initialize sends.
void MaxAdsService::LoadRewarded() {
    if (_isDisabled) {
        _rewardedLoadHeld = true;
    } else if (_sdk) {
        _sdk->LoadRewardedAd(_rewardedAdUnitId);
    }
}

void MaxAdsService::LoadInterstitial() {
    if (_isDisabled) {
        _interstitialLoadHeld = true;
    } else if (_sdk) {
        _sdk->LoadInterstitial(_interstitialAdUnitId);
    }
}

void MaxAdsService::ScheduleRetry(bool rewarded) {
    int& attempt = rewarded ? _retryAttemptRewarded : _retryAttemptInterstitial;
    uint64_t& timer = rewarded ? _retryRewarded : _retryInterstitial;
    // Counted up before the delay is computed: the first failure in a row waits 2 seconds and the
    // second 4. A successful load sets the count back to 0.
    ++attempt;
    // Removing the earlier timer keeps at most one retry waiting for each kind.
    Engine::Tasks::RemoveTimer(timer);
    // Scaled time: the wait stands still while an ad holds the time scale at 0.
    timer = Engine::Tasks::AddTimer(Engine::Tasks::TimeKind::Scaled, RetryDelay(attempt),
        [self = std::weak_ptr<MaxAdsService*>(_self), rewarded] {
            auto alive = self.lock();
            if (!alive || !*alive) {
                return;
            }
            MaxAdsService& service = **alive;
            (rewarded ? service._retryRewarded : service._retryInterstitial) = 0;
            if (rewarded) {
                service.LoadRewarded();
            } else {
                service.LoadInterstitial();
            }
        });
}

// Replaces the callbacks of an earlier request, ready or not. Without a loaded ad the request
// stays pending, and OnRewardedLoaded shows the ad when it arrives, unless Cancel or Disable comes
// first.
void MaxAdsService::PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error,
    std::function<void()> loaded) {
    _callback = std::move(callback);
    _error = std::move(error);
    _loaded = std::move(loaded);
    bool ready = IsRewardedLoaded();
    // A repeated request while one is already waiting is not reported again.
    if (!_isPending) {
        Analytics::SendVideoAdsAvailable(Rewarded, placement, ready);
    }
    _lastPlacement = placement;
    if (ready) {
        ShowRewarded();
    } else {
        _isPending = true;
    }
}

void MaxAdsService::ShowRewarded() {
    // Both flags describe a single showing, so they are cleared before the SDK can send click or
    // reward events for it.
    _isLastClicked = false;
    _isRewardReceived = false;
    _lastRewardedTime = Now();
    _sdk->ShowRewardedAd(_rewardedAdUnitId);
    Freeze();
}

void MaxAdsService::Freeze() {
    Engine::Time::SetTimeScale(0.0f);
    Engine::AudioListener::SetPause(true);
    _isPending = false;
    _isPlaying = true;
}

void MaxAdsService::PlayInterstitial(AdPlacement placement) {
    // The time passed must exceed the cooldown; exactly the cooldown still refuses. The last time
    // starts at 0, so the first interstitial is held to the same wait, counted from the start.
    if (!(Now() - _lastInterstitialTime > Ads::InterstitialCooldown)) {
        return;
    }
    bool ready = IsInterstitialLoaded();
    _lastPlacement = placement;
    Analytics::SendVideoAdsAvailable(Interstitial, placement, ready);
    // An ad that is not ready leaves the cooldown untouched, so the next request may try at once.
    if (ready) {
        _lastInterstitialTime = Now();
        _isLastClicked = false;
        _sdk->ShowInterstitial(_interstitialAdUnitId);
        Freeze();
    }
}

void MaxAdsService::Cancel() {
    // The scheduled load retries stay: dropping them would leave that kind without loads for the run.
    _callback = nullptr;
    _error = nullptr;
    _loaded = nullptr;
    _isPending = false;
}

void MaxAdsService::Disable() {
    _isDisabled = true;
    Cancel();
    // Finished runs only while an ad plays, so a time scale set by other code is left alone.
    if (_isPlaying) {
        Finished();
    }
    HideTimeToAd();
}

void MaxAdsService::Finished() {
    Engine::Time::SetTimeScale(1.0f);
    Engine::AudioListener::SetPause(false);
    _isPending = false;
    _isPlaying = false;
    HideTimeToAd();
}

void MaxAdsService::HideTimeToAd() {
    if (_timeToAd) {
        _timeToAd->HideTimeToAd();
    }
}

// Without a pending request the ad just stays loaded for a later PlayReward.
void MaxAdsService::OnRewardedLoaded(const std::string&, const AdInfo&) {
    _retryAttemptRewarded = 0;
    if (_isPending) {
        // Taken first: the callback may ask for the next video.
        if (auto loaded = _loaded) {
            loaded();
        }
        ShowRewarded();
    }
}

void MaxAdsService::OnRewardedLoadFailed(const std::string&, const AdErrorInfo& error) {
    // The retry waits for the timer instead of loading at once, so repeated failures do not turn
    // into a tight loop of requests.
    ScheduleRetry(true);
    Analytics::SendOnAdLoadFailed(Rewarded, error.WaterfallName.empty() ? "unknown" : error.WaterfallName, error.Code);
}

void MaxAdsService::OnRewardedDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) {
    Analytics::SendVideoAdsStarted(Rewarded, _lastPlacement, false);
    LoadRewarded();
    // Moved out and cleared before the call, so the error callback runs at most once for a request
    // and the success callback is dropped.
    std::function<void()> error = std::move(_error);
    _error = nullptr;
    _callback = nullptr;
    _loaded = nullptr;
    if (error) {
        error();
    }
    Finished();
}

void MaxAdsService::OnRewardedDisplayed(const std::string&, const AdInfo&) {
    Analytics::SendVideoAdsStarted(Rewarded, _lastPlacement, true);
}

void MaxAdsService::OnRewardedClicked(const std::string&, const AdInfo&) { _isLastClicked = true; }

void MaxAdsService::OnRewardedReceivedReward(const std::string&, const AdInfo&) { _isRewardReceived = true; }

// The answer given to the callback is the flag set by OnRewardedReceivedReward, so the reward
// event has to arrive before this one. A video closed without it answers false.
void MaxAdsService::OnRewardedHidden(const std::string&, const AdInfo&) {
    LoadRewarded();
    // Taken before it runs, so it runs once even when it asks for the next video.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    _error = nullptr;
    _loaded = nullptr;
    if (callback) {
        callback(_isRewardReceived);
    }
    Analytics::SendVideoAdsWatch(Rewarded, _lastPlacement, _isRewardReceived, _isLastClicked);
    Finished();
}

// Only the retry count changes: interstitials have no pending request that a load could complete.
void MaxAdsService::OnInterstitialLoaded(const std::string&, const AdInfo&) { _retryAttemptInterstitial = 0; }

void MaxAdsService::OnInterstitialLoadFailed(const std::string&, const AdErrorInfo& error) {
    ScheduleRetry(false);
    Analytics::SendOnAdLoadFailed(Interstitial, error.WaterfallName.empty() ? "unknown" : error.WaterfallName, error.Code);
}

void MaxAdsService::OnInterstitialDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) {
    LoadInterstitial();
    Analytics::SendVideoAdsStarted(Interstitial, _lastPlacement, false);
    Finished();
}

void MaxAdsService::OnInterstitialHidden(const std::string&, const AdInfo&) {
    LoadInterstitial();
    // Restarts the cooldown at closing, so the time spent watching does not count towards it.
    _lastInterstitialTime = Now();
    Analytics::SendVideoAdsWatch(Interstitial, _lastPlacement, true, _isLastClicked);
    Finished();
}

void MaxAdsService::OnInterstitialClicked(const std::string&, const AdInfo&) { _isLastClicked = true; }

void MaxAdsService::OnInterstitialDisplayed(const std::string&, const AdInfo&) {
    Analytics::SendVideoAdsStarted(Interstitial, _lastPlacement, true);
}

// Serves both kinds of ad. A negative revenue is not reported, while a revenue of 0 is.
void MaxAdsService::OnRevenuePaid(const std::string&, const AdInfo& info) {
    if (info.Revenue < 0.0) {
        return;
    }
    Analytics::AdRevenuePaid(info.AdUnitIdentifier, "USD", info.NetworkName, info.Revenue, _sdk ? _sdk->CountryCode() : std::string(),
        info.AdFormat, info.Placement);
}

} // namespace Keldrin
