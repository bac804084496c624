/*
 * Answers a rewarded request by running its error callback, if given, before the call returns.
 */
#include "services/UnavailableAdsService.h"

namespace Keldrin {

UnavailableAdsService UnavailableAdsService::Instance;

void UnavailableAdsService::PlayReward(AdPlacement, std::function<void(bool)>, std::function<void()> error, std::function<void()>) {
    if (error) {
        error();
    }
}

} // namespace Keldrin
