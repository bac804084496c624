/*
 * Keeps one process-wide record of the application's stores, SDK and hosts and hands them out by
 * reference. Install replaces the whole record and Uninstall blanks it; after that the store
 * getters fall back to memory, while the SDK getter throws.
 */
#include "consent/ConsentPlatform.h"

#include <stdexcept>

namespace Vantor {

namespace {
struct Installed {
    // Both stores are borrowed, so they must outlive the installation; the SDK is co-owned.
    Engine::SettingsStore* settings = nullptr;
    const Engine::SettingsStore* sharedPreferences = nullptr;
    std::shared_ptr<ConsentSdk> sdk;
    ConsentHosts hosts;
};
Installed& Current() {
    static Installed installed;
    return installed;
}
// Both getters share this one store, so without an installation a value written through Settings
// also shows up in DefaultSharedPreferences.
Engine::SettingsStore& Fallback() {
    static Engine::SettingsStore memory;
    return memory;
}
constexpr const char* StatusNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
} // namespace

const char* ConsentStatusName(ConsentStatus status) {
    int i = static_cast<int>(status);
    return i >= 0 && i < 4 ? StatusNames[i] : "Unknown";
}

void ConsentPlatform::Install(Engine::SettingsStore& settings, const Engine::SettingsStore& sharedPreferences,
    std::shared_ptr<ConsentSdk> sdk, ConsentHosts hosts) {
    Current() = {&settings, &sharedPreferences, std::move(sdk), std::move(hosts)};
}

void ConsentPlatform::Uninstall() { Current() = {}; }

Engine::SettingsStore& ConsentPlatform::Settings() { return Current().settings ? *Current().settings : Fallback(); }

const Engine::SettingsStore& ConsentPlatform::DefaultSharedPreferences() {
    return Current().sharedPreferences ? *Current().sharedPreferences : Fallback();
}

ConsentSdk& ConsentPlatform::Sdk() {
    if (!Current().sdk) {
        throw std::logic_error("[Orvane User Consent Manager] No consent SDK installed");
    }
    return *Current().sdk;
}

const ConsentHosts& ConsentPlatform::Hosts() { return Current().hosts; }

} // namespace Vantor
