#pragma once
// What the consent package reaches outside itself, installed by the application before the first
// read of UserConsentManager::Instance: the settings store of its answers, the read-only store
// where the consent SDK leaves the purpose consents, the consent SDK and the lookup hosts.

#include "consent/ConsentSdk.h"
#include "engine/SettingsStore.h"

#include <memory>
#include <string>

namespace Vantor {

struct ConsentHosts {
    std::string Regions;                                   // Serves "/cmpregions"; empty: none (a failed request)
    std::string GeoIp;                                     // Serves "/mycountry"; empty: none
};

class ConsentPlatform {
public:
    static void Install(Engine::SettingsStore& settings, const Engine::SettingsStore& sharedPreferences,
        std::shared_ptr<ConsentSdk> sdk, ConsentHosts hosts);
    static void Uninstall();

    static Engine::SettingsStore& Settings();              // In memory when nothing is installed
    static const Engine::SettingsStore& DefaultSharedPreferences();
    static ConsentSdk& Sdk();                              // Throws when none is installed
    static const ConsentHosts& Hosts();
};

} // namespace Vantor
