#include "services/MaxAdsService.h"

#include "core/AppIdentity.h"
#include "services/Ads.h"

namespace Keldrin {

void MaxAdsService::Construct(AppIdentity& appIdentity) { _userId = appIdentity.Value; }

void MaxAdsService::Awake() { Ads::Register(this); }

void MaxAdsService::OnDestroy() { Ads::Unregister(this); }

void MaxAdsService::PlayReward(int, std::function<void(bool)>, std::function<void()> error, std::function<void()>) {
    if (error) {
        error();
    }
}

} // namespace Keldrin
