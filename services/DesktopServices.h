#pragma once
// Installs the desktop stand-ins of the outside services into their facades: identity provider,
// games service, analytics, attribution and crash-report files, notifications file, consent
// behaviour, server time, remote configuration and the ad SDK. Files go into the data folder:
//   analytics-appmetrica.jsonl, analytics-firebase.jsonl, analytics-facebook.jsonl,
//   analytics-attribution.jsonl, crash-reports.jsonl, notifications.json, cloud/ (saved games),
//   settings; remote values are read from remote_config.json there.

#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "services/ServicesConfig.h"

#include <memory>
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

private:
    std::unique_ptr<Engine::SettingsStore> _settings;
};

} // namespace Keldrin
