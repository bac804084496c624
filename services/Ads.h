#pragma once
// The ads facade: forwards to the registered ad service; initialisation requested before a service
// registers happens when it registers.

#include "services/IAdsService.h"

#include <functional>

namespace Keldrin {

class Ads {
public:
    static void Register(IAdsService* service);          // None unregisters
    static void Unregister(IAdsService* service);        // Only when it is the registered one
    static void TryInitialize();
    static bool IsInitializationRequested();
    static bool IsPlaying();
    static bool IsRewardedLoaded();
    // Without a service only the error action runs.
    static void PlayReward(int placement, std::function<void(bool)> callback, std::function<void()> error = {},
        std::function<void()> loaded = {});
    static void SetUserConsent(bool consent);
    static void Reset();                                 // Forgets the service and the request (tests)
};

} // namespace Keldrin
