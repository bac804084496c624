#pragma once
// The ad-mediation service of the game scene. On desktop nothing ever fills: no video loads, so a
// rewarded request reports its error.

#include "engine/Container.h"
#include "services/IAdsService.h"

#include <optional>
#include <string>

namespace Keldrin {

class AppIdentity;

class MaxAdsService : public Engine::Injectable<MaxAdsService>, public IAdsService {
public:
    void Construct(AppIdentity& appIdentity);

    void Initialize() override { _initialized = true; }
    bool IsPlaying() const override { return false; }
    bool IsRewardedLoaded() const override { return false; }
    void PlayReward(int placement, std::function<void(bool)> callback, std::function<void()> error, std::function<void()> loaded) override;
    void SetUserConsent(bool consent) override { _consent = consent; }

    bool IsInitialized() const { return _initialized; }
    bool HasUserConsent() const { return _consent; }
    const std::optional<std::string>& UserId() const { return _userId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<std::string> _userId;
    bool _initialized = false;
    bool _consent = false;
};

} // namespace Keldrin
