/*
 * The constructor builds each local service from the configuration and hands it to a static
 * facade; the destructor resets those facades. The two settings stores are created first, because
 * device preferences, the default identity provider and the consent package are given pointers or
 * references to them. This object owns the stores and shares ownership of the consent SDK, while
 * the other services are handed over to the facades. The facades are static, so a second live
 * instance would replace the services of the first, and destroying either one would clear them for
 * both.
 */
#include "services/DesktopServices.h"

#include "consent/ConsentPlatform.h"
#include "consent/FirebaseConsentManager.h"
#include "core/LocalSettings.h"
#include "consent/UserConsentManager.h"
#include "engine/Network.h"
#include "features/NotificationController.h"
#include "features/ServerTimeClient.h"
#include "services/Analytics.h"
#include "services/DesktopConsentSdk.h"
#include "services/DesktopGamesService.h"
#include "services/PlatformsFeatures.h"
#include "services/FileNotificationsService.h"
#include "services/Leaderboards.h"
#include "services/LocalAdMediationSdk.h"
#include "services/LocalRemoteConfig.h"
#include "services/MaxAdsService.h"
#include "services/RemoteConfigLoader.h"
#include "services/Ads.h"
#include "services/identity/ApplicationIdentity.h"
#include "services/identity/ScriptedIdentityProvider.h"
#include "services/identity/SettingsIdentityProvider.h"

namespace Keldrin {

DesktopServices::DesktopServices(const ServicesConfig& config, const std::string& dataFolder, Engine::FileSystem& files) {
    // Turns a file name into a path: "cloud" in folder "data" gives "data/cloud". With no data
    // folder it gives an empty path, which FileNotificationsService, for one, takes as memory
    // only.
    auto in = [&](const char* name) { return dataFolder.empty() ? std::string() : dataFolder + "/" + name; };
    if (!dataFolder.empty()) {
        // The folder has to exist before the stores and services put files into it.
        files.CreateDirectories(dataFolder);
        _settings = std::make_unique<Engine::SettingsStore>(files, in("settings"));
        _sharedPreferences = std::make_unique<Engine::SettingsStore>(files, in("shared-preferences"));
    } else {
        _settings = std::make_unique<Engine::SettingsStore>();
        _sharedPreferences = std::make_unique<Engine::SettingsStore>();
    }
    Engine::Network::SetReachable(config.NetworkReachable);
    Engine::Network::SetOfflineSpans(config.OfflineSpans);
    // The device preferences live in the same store, read at their first use.
    LocalSettings::SetStore(_settings.get());

    if (config.IdentityScript) {
        Identity::ApplicationIdentity::SetProvider(std::make_shared<Identity::ScriptedIdentityProvider>(*config.IdentityScript));
    } else {
        // The provider is given the store itself, so the destructor has to remove the provider
        // before _settings goes away.
        Identity::ApplicationIdentity::SetProvider(std::make_shared<Identity::SettingsIdentityProvider>(*_settings));
    }

    Leaderboards::Reset();
    DesktopGamesSettings games = config.Games;
    // The top-level sign-in switch wins over the one inside config.Games; the copy lets it be
    // overridden while config stays const.
    games.SignInSucceeds = config.SignInSucceeds;
    PlatformsFeatures::SetFileSystem(&files);
    Leaderboards::SetPlatform(std::make_shared<DesktopGamesService>(files, in("cloud"), games));

    AnalyticsServices analytics;
    analytics.AppMetrica = std::make_shared<MobileAnalyticsService>(in("analytics-appmetrica.jsonl"));
    analytics.Firebase = std::make_shared<GeneralAnalyticsService>(in("analytics-firebase.jsonl"));
    analytics.Firebase->SetDependencyCheck(config.DependencyCheckDelay, config.DependencyCheckStatus);
    analytics.Facebook = std::make_shared<FacebookSdk>(in("analytics-facebook.jsonl"));
    analytics.Attribution = std::make_shared<AttributionSdk>(in("analytics-attribution.jsonl"));
    analytics.Crashes = std::make_shared<CrashReporter>(in("crash-reports.jsonl"));
    // The consent manager gets a plain pointer, taken here because the move on the next line
    // empties analytics.Firebase. The service stays alive through the shared pointer moved into
    // Analytics.
    Vantor::FirebaseConsentManager::SetSdk(analytics.Firebase.get());
    Analytics::SetServices(std::move(analytics));

    NotificationController::SetService(std::make_shared<FileNotificationsService>(files, in("notifications.json")));

    // The consent package builds itself at its first use, from what is installed here.
    Vantor::UserConsentManager::ResetInstance();
    Vantor::FirebaseConsentManager::ResetRun();
    // Built before Install, which takes it together with both stores. The member keeps it
    // reachable through ConsentSdk().
    _consentSdk = std::make_shared<DesktopConsentSdk>(config.ConsentSdk, *_sharedPreferences);
    Vantor::ConsentPlatform::Install(*_settings, *_sharedPreferences, _consentSdk, {config.ConsentRegionsHost, config.ConsentGeoIpHost});

    // A staged failure passes an empty host, so the configured one is not used while
    // ServerTimeFails is set.
    ServerTimeClient::SetHost(config.ServerTimeFails ? std::string() : config.ServerTimeHost);
    // A file named in the services file is taken as given; the default lives in the data folder.
    std::string remoteFile = config.RemoteConfig.File.value_or(in("remote_config.json"));
    RemoteConfigLoader::SetConfig(std::make_shared<LocalRemoteConfig>(remoteFile, config.RemoteConfig.Delay, config.RemoteConfig.Fail));
    // The cooldown is static and outlives this object, so each construction starts again from the
    // default gap.
    Ads::InterstitialCooldown = Ads::InterstitialTimeGap;
    MaxAdsService::SetSdk(std::make_shared<LocalAdMediationSdk>(config.Ads));
}

// Members are destroyed only after this body has run, so the facades let go of the stores while
// these still exist.
DesktopServices::~DesktopServices() {
    LocalSettings::SetStore(nullptr);
    Identity::ApplicationIdentity::SetProvider(nullptr);
    Leaderboards::SetPlatform(nullptr);
    Leaderboards::Reset();
    PlatformsFeatures::SetFileSystem(nullptr);
    // Clears the plain pointer before the next line replaces the analytics services and may
    // release the object it points to.
    Vantor::FirebaseConsentManager::SetSdk(nullptr);
    Analytics::SetServices(AnalyticsServices::InMemory());
    NotificationController::SetService(nullptr);
    Vantor::UserConsentManager::ResetInstance();
    Vantor::FirebaseConsentManager::ResetRun();
    Vantor::ConsentPlatform::Uninstall();
    Engine::Network::Reset();
    ServerTimeClient::SetHost({});
    RemoteConfigLoader::SetConfig(nullptr);
    Ads::InterstitialCooldown = Ads::InterstitialTimeGap;
    MaxAdsService::SetSdk(nullptr);
}

} // namespace Keldrin
