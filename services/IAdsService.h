#pragma once
// An ad service the ads facade forwards to; the operations in the order of its slots.

#include "services/AdPlacement.h"

#include <functional>

namespace Keldrin {

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual bool IsPlaying() const = 0;                    // An ad is on screen now
    virtual bool IsRewardedLoaded() const = 0;             // A rewarded video would show at once
    virtual float LastAdTime() const = 0;                  // Scaled seconds since the start at which the last ad showed or closed
    virtual void Initialize() = 0;
    virtual void Disable() = 0;                            // Stops loading, drops the request, ends an ad on screen
    virtual void SetUserConsent(bool consent) = 0;
    // callback(true) only when the reward was granted; error when nothing can show; loaded when a
    // request that waited for a video is about to show it. Any of them may be empty.
    virtual void PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error,
        std::function<void()> loaded) = 0;
    virtual void PlayInterstitial(AdPlacement placement) = 0;  // Only past the service's own cool-down
    virtual void Cancel() = 0;                             // Forgets the rewarded request and its callbacks
};

} // namespace Keldrin
