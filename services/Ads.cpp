#include "services/Ads.h"

namespace Keldrin {

namespace {
IAdsService* g_service = nullptr;
bool g_initRequested = false;
} // namespace

void Ads::Register(IAdsService* service) {
    g_service = service;
    if (g_service && g_initRequested) {
        g_service->Initialize();
    }
}

void Ads::Unregister(IAdsService* service) {
    if (g_service == service) {
        g_service = nullptr;
    }
}

void Ads::TryInitialize() {
    g_initRequested = true;
    if (g_service) {
        g_service->Initialize();
    }
}

bool Ads::IsInitializationRequested() { return g_initRequested; }
bool Ads::IsPlaying() { return g_service && g_service->IsPlaying(); }
bool Ads::IsRewardedLoaded() { return g_service && g_service->IsRewardedLoaded(); }

void Ads::PlayReward(int placement, std::function<void(bool)> callback, std::function<void()> error, std::function<void()> loaded) {
    if (g_service) {
        g_service->PlayReward(placement, std::move(callback), std::move(error), std::move(loaded));
        return;
    }
    // With no service nothing plays: only the error action hears of it.
    if (error) {
        error();
    }
}

void Ads::SetUserConsent(bool consent) {
    if (g_service) {
        g_service->SetUserConsent(consent);
    }
}

void Ads::Reset() {
    g_service = nullptr;
    g_initRequested = false;
}

} // namespace Keldrin
