/*
 * Forwards each ad call to the service behind g_network and remembers whether initialisation was
 * requested.
 */
#include "services/Ads.h"

#include "services/UnavailableAdsService.h"

namespace Keldrin {

namespace {
// Never null, so the forwarding calls need no check. The pointer doesn't own its service: one that
// goes away has to unregister first.
IAdsService* g_network = &UnavailableAdsService::Instance;
bool g_isInitializationRequested = false;
} // namespace

bool Ads::IsPlaying() { return g_network->IsPlaying(); }
bool Ads::IsRewardedLoaded() { return g_network->IsRewardedLoaded(); }
float Ads::LastAdTime() { return g_network->LastAdTime(); }

void Ads::Register(IAdsService& service) {
    g_network = &service;
    if (g_isInitializationRequested) {
        service.Initialize();
    }
}

void Ads::Unregister(IAdsService& service) {
    // With B registered after A, a late Unregister(A) must leave B in place.
    if (g_network == &service) {
        g_network = &UnavailableAdsService::Instance;
    }
}

void Ads::TryInitialize() {
    // Set for later services too: Register initialises whatever replaces the current one.
    g_isInitializationRequested = true;
    g_network->Initialize();
}

void Ads::SetUserConsent(bool consent) { g_network->SetUserConsent(consent); }

void Ads::PlayReward(AdPlacement placement, std::function<void(bool)> callback, std::function<void()> error, std::function<void()> loaded) {
    g_network->PlayReward(placement, std::move(callback), std::move(error), std::move(loaded));
}

void Ads::PlayInterstitial(AdPlacement placement) { g_network->PlayInterstitial(placement); }
void Ads::Cancel() { g_network->Cancel(); }
IAdsService& Ads::Service() { return *g_network; }
bool Ads::IsInitializationRequested() { return g_isInitializationRequested; }

void Ads::Reset() {
    // Drops the old service without calling it.
    g_network = &UnavailableAdsService::Instance;
    g_isInitializationRequested = false;
    InterstitialCooldown = InterstitialTimeGap;
}

} // namespace Keldrin
