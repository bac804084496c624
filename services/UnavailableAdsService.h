#pragma once
// The ad service that stands in while no real one is registered: nothing loads, nothing shows, a
// rewarded request hears at once that it can't play.

#include "services/IAdsService.h"

namespace Keldrin {

class UnavailableAdsService final : public IAdsService {
public:
    static UnavailableAdsService Instance;

    bool IsPlaying() const override { return false; }
    bool IsRewardedLoaded() const override { return false; }
    float LastAdTime() const override { return 0.0f; }
    void Initialize() override {}
    void Disable() override {}
    void SetUserConsent(bool) override {}
    void PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error,
        std::function<void()> loaded) override;
    void PlayInterstitial(AdPlacement) override {}
    void Cancel() override {}
};

} // namespace Keldrin
