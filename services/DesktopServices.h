#pragma once
// Installs the desktop stand-ins of the outside services into their facades: identity provider,
// games service, analytics, attribution and crash-report files, notifications file, consent
// behaviour, server time, remote configuration and the ad SDK. Files go into the data folder:
//   analytics-appmetrica.jsonl, analytics-firebase.jsonl, analytics-facebook.jsonl,
//   analytics-attribution.jsonl, crash-reports.jsonl, notifications.json, cloud/ (saved games),
//   settings, shared-preferences (what the consent SDK leaves for the consent package); remote
//   values are read from remote_config.json there.

#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "services/ServicesConfig.h"

#include <memory>

namespace Keldrin {
class DesktopConsentSdk;
}
#include <string>

namespace Keldrin {

class DesktopServices {
public:
    // An empty data folder keeps everything in memory (tests).
    DesktopServices(const ServicesConfig& config, const std::string& dataFolder,
        Engine::FileSystem& files = Engine::LocalFileSystem::Shared());
    ~DesktopServices();                                    // Takes them out of the facades again
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Engine::SettingsStore& Settings() { return *_settings; }
    Engine::SettingsStore& SharedPreferences() { return *_sharedPreferences; }
    DesktopConsentSdk& ConsentSdk() { return *_consentSdk; }

private:
    std::unique_ptr<Engine::SettingsStore> _settings;
    std::unique_ptr<Engine::SettingsStore> _sharedPreferences;
    std::shared_ptr<DesktopConsentSdk> _consentSdk;
};

} // namespace Keldrin
