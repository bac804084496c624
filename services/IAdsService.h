#pragma once
// An ad service the ads facade forwards to.

#include <functional>

namespace Keldrin {

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Initialize() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsRewardedLoaded() const = 0;
    // Plays a rewarded video; watched tells whether it was watched to the end; error when none can play.
    virtual void PlayReward(int placement, std::function<void(bool watched)> callback, std::function<void()> error,
        std::function<void()> loaded) = 0;
    virtual void SetUserConsent(bool consent) = 0;
};

} // namespace Keldrin
