#pragma once
// The ads facade: every ad of the game goes through it to the registered ad service, or to the
// unavailable service while none is registered. Initialisation asked for before a service registers
// happens when it registers.

#include "services/IAdsService.h"

#include <functional>

namespace Keldrin {

class Ads {
public:
    static constexpr float InterstitialTimeGap = 90.0f;    // Default cool-down in seconds
    static inline float InterstitialCooldown = InterstitialTimeGap;  // Seconds after the last ad before an interstitial; remote value

    static bool IsPlaying();
    static bool IsRewardedLoaded();
    static float LastAdTime();
    static void Register(IAdsService& service);           // Initialises it at once when that was asked for
    static void Unregister(IAdsService& service);         // Only when it is the registered one
    static void TryInitialize();
    static void SetUserConsent(bool consent);
    static void PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error = {},
        std::function<void()> loaded = {});
    static void PlayInterstitial(AdPlacement placement);
    static void Cancel();

    static IAdsService& Service();                         // The registered one
    static bool IsInitializationRequested();
    static void Reset();                                   // The unavailable service, no request, the default cool-down (tests)
};

} // namespace Keldrin
