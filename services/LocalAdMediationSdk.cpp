/*
 * Plays the part of an ad SDK with timers and a placeholder view. Load settles the outcome at once
 * and reports it after the delay; Show uses up the loaded ad and opens the view; Tick counts it
 * down to EndCount, and Close ends it. Every event goes through Later, so handlers run after the
 * call that caused them has returned. One ad at most is on screen, described by _showing, while
 * _view points at its placeholder.
 */
#include "services/LocalAdMediationSdk.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Timers.h"
#include "services/PlaceholderAdView.h"

namespace Keldrin {

LocalAdMediationSdk::~LocalAdMediationSdk() { CloseView(); }

// The timer holds a weak pointer, so a pending answer is dropped once the SDK is gone. Without a
// shared owner the pointer is empty and no answer would ever arrive.
void LocalAdMediationSdk::Later(double seconds, std::function<void(LocalAdMediationSdk&)> answer) {
    Engine::Tasks::AddTimer(Engine::Tasks::TimeKind::Realtime, seconds, [self = weak_from_this(), answer = std::move(answer)] {
        if (auto sdk = self.lock()) {
            answer(*sdk);
        }
    });
}

AdInfo LocalAdMediationSdk::Info(bool rewarded, const std::string& adUnit) const {
    return {adUnit, _config.Network, _config.Revenue, rewarded ? "REWARDED" : "INTER", rewarded ? "rewarded" : "interstitial"};
}

void LocalAdMediationSdk::InitializeSdk() {
    Later(_config.InitDelay, [](LocalAdMediationSdk& sdk) {
        // Set before the callback runs, so CountryCode() already answers inside it.
        sdk._isInitialized = true;
        // Handlers are called through a copy here and below, so one that replaces itself isn't
        // destroyed while running.
        if (auto initialized = sdk._initialized) {
            initialized();
        }
    });
}

void LocalAdMediationSdk::Load(bool rewarded, const std::string& adUnit) {
    Kind& kind = rewarded ? _rewarded : _interstitial;
    ++kind.loads;
    LocalAdAnswer answer = rewarded ? _config.Rewarded : _config.Interstitial;
    // With FailFirst at 2 and Fill configured, loads 1 and 2 fail with code 204 and load 3
    // succeeds. DisplayError isn't listed, because such an ad loads normally and fails only in
    // Show.
    bool fails = kind.loads <= _config.FailFirst || answer == LocalAdAnswer::NoFill || answer == LocalAdAnswer::Error;
    AdErrorInfo error{answer == LocalAdAnswer::Error ? _config.ErrorCode : LocalAdsConfig::NoFillCode, _config.Waterfall};
    Later(_config.LoadDelay, [rewarded, adUnit, fails, error](LocalAdMediationSdk& sdk) {
        Kind& k = rewarded ? sdk._rewarded : sdk._interstitial;
        // A failed load also clears an ad of that kind that was ready before.
        k.loaded = !fails;
        auto& loaded = rewarded ? sdk._rewardedEvents.Loaded : sdk._interstitialEvents.Loaded;
        auto& failed = rewarded ? sdk._rewardedEvents.LoadFailed : sdk._interstitialEvents.LoadFailed;
        if (fails && failed) {
            auto handler = failed;
            handler(adUnit, error);
        } else if (!fails && loaded) {
            auto handler = loaded;
            handler(adUnit, sdk.Info(rewarded, adUnit));
        }
    });
}

void LocalAdMediationSdk::Show(bool rewarded, const std::string& adUnit) {
    Kind& kind = rewarded ? _rewarded : _interstitial;
    LocalAdAnswer answer = rewarded ? _config.Rewarded : _config.Interstitial;
    bool ready = kind.loaded;
    // Used up even when the show fails, so each attempt needs a new load.
    kind.loaded = false;
    bool shown = ready && answer != LocalAdAnswer::DisplayError && !_showing;
    if (shown) {
        _showing = Showing{rewarded, adUnit, rewarded ? _config.RewardedSeconds : _config.InterstitialSeconds, false};
        shown = OpenView(rewarded);
        if (!shown) {
            _showing.reset();
        }
    }
    if (!shown) {
        // The configured code belongs to DisplayError alone; an ad that isn't ready, a second ad
        // or a view that can't open reports -1.
        AdErrorInfo error{answer == LocalAdAnswer::DisplayError ? _config.ErrorCode : -1, _config.Waterfall};
        Later(0.0, [rewarded, adUnit, error](LocalAdMediationSdk& sdk) {
            auto handler = rewarded ? sdk._rewardedEvents.DisplayFailed : sdk._interstitialEvents.DisplayFailed;
            if (handler) {
                handler(adUnit, error, sdk.Info(rewarded, adUnit));
            }
        });
        return;
    }
    // Both events share one answer, which keeps revenue right after displayed.
    Later(0.0, [rewarded, adUnit](LocalAdMediationSdk& sdk) {
        AdInfo info = sdk.Info(rewarded, adUnit);
        auto displayed = rewarded ? sdk._rewardedEvents.Displayed : sdk._interstitialEvents.Displayed;
        if (displayed) {
            displayed(adUnit, info);
        }
        auto revenue = rewarded ? sdk._rewardedEvents.RevenuePaid : sdk._interstitialEvents.RevenuePaid;
        if (revenue) {
            revenue(adUnit, info);
        }
    });
}

// A 5-second ad ticked by 2 goes 3, 1, then below zero, which is set to 0 and ends the count.
// Later ticks are ignored, so the reward is sent once.
void LocalAdMediationSdk::Tick(double unscaledSeconds) {
    if (!_showing || _showing->countEnded) {
        return;
    }
    _showing->secondsLeft -= unscaledSeconds;
    if (_showing->secondsLeft <= 0.0) {
        _showing->secondsLeft = 0.0;
        EndCount();
    }
}

void LocalAdMediationSdk::EndCount() {
    _showing->countEnded = true;
    if (_showing->rewarded) {
        // Queued before Close queues its hidden event, so the reward comes first with AutoClose
        // too. This is the only place that grants it, so an ad closed early gives none.
        Later(0.0, [adUnit = _showing->adUnit](LocalAdMediationSdk& sdk) {
            if (auto reward = sdk._rewardedEvents.ReceivedReward) {
                reward(adUnit, sdk.Info(true, adUnit));
            }
        });
    }
    if (_view) {
        _view->ShowClose();
    }
    if (_config.AutoClose) {
        Close();
    }
}

void LocalAdMediationSdk::Click() {
    if (!_showing) {
        return;
    }
    // The ad's data is copied, as it may be closed before the answer runs.
    Later(0.0, [rewarded = _showing->rewarded, adUnit = _showing->adUnit](LocalAdMediationSdk& sdk) {
        auto clicked = rewarded ? sdk._rewardedEvents.Clicked : sdk._interstitialEvents.Clicked;
        if (clicked) {
            clicked(adUnit, sdk.Info(rewarded, adUnit));
        }
    });
}

void LocalAdMediationSdk::Close() {
    if (!_showing) {
        return;
    }
    Showing closed = *_showing;
    // Cleared before the view is dismissed, so a Close called from there returns at once and
    // hidden is reported once.
    _showing.reset();
    CloseView();
    Later(0.0, [closed](LocalAdMediationSdk& sdk) {
        auto hidden = closed.rewarded ? sdk._rewardedEvents.Hidden : sdk._interstitialEvents.Hidden;
        if (hidden) {
            hidden(closed.adUnit, sdk.Info(closed.rewarded, closed.adUnit));
        }
    });
}

bool LocalAdMediationSdk::OpenView(bool rewarded) {
    CloseView();
    // A placeholder that cannot be drawn is a failed show, as a real SDK reports one.
    try {
        _view = &PlaceholderAdView::Open(weak_from_this(), rewarded);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[LocalAdMediationSdk] The placeholder ad could not be shown:");
        return false;
    }
    return true;
}

void LocalAdMediationSdk::CloseView() {
    if (_view) {
        PlaceholderAdView* view = _view;
        // Cleared first, so a nested CloseView or ViewGone during the dismissal finds nothing to
        // do.
        _view = nullptr;
        view->Dismiss();
    }
}

} // namespace Keldrin
