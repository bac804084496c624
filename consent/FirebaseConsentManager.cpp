#include "consent/FirebaseConsentManager.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace Vantor {

namespace {
AnalyticsConsentSdk* g_sdk = nullptr;
const char* Bool(bool b) { return b ? "True" : "False"; }
} // namespace

void FirebaseConsentManager::SetSdk(AnalyticsConsentSdk* sdk) { g_sdk = sdk; }

void FirebaseConsentManager::SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    if (!g_sdk) {
        Engine::Log::Info("[Firebase Consent Manager] Firebase not found!");
        return;
    }
    try {
        g_sdk->SetConsent(analyticsStorage, adStorage, adUserData, adPersonalization);
        Engine::Log::Info(std::string("[Firebase Consent Manager] Consent signals applied: analytics=") + Bool(analyticsStorage) +
            " adStorage=" + Bool(adStorage) + " adUserData=" + Bool(adUserData) + " adPersonalization=" + Bool(adPersonalization));
        g_sdk->SetAnalyticsCollectionEnabled(true);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[Firebase Consent Manager] Failed to set consent: ") + e.what());
    }
}

void FirebaseConsentManager::SetConsent(bool granted) { SetConsentSignals(granted, granted, granted, granted); }

void FirebaseConsentManager::SetAnalyticsCollectionEnabled(bool enabled) {
    if (g_sdk) {
        g_sdk->SetAnalyticsCollectionEnabled(enabled);
    }
}

} // namespace Vantor
