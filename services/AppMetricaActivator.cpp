#include "services/AppMetricaActivator.h"

#include "core/SaveFiles.h"
#include "services/Analytics.h"
#include "services/PlatformSettings.h"

namespace Keldrin {

void AppMetricaActivator::Activate(const std::optional<std::string>& userProfileId) {
    MobileAnalyticsConfig config;
    config.ApiKey = PlatformSettings::Get().AppMetricaApiKey;
    config.UserId = userProfileId;
#ifndef NDEBUG
    config.Logs = true;
#endif
    config.FirstActivationAsUpdate = !IsFirstLaunch();
    Analytics::Services().AppMetrica->Activate(config);
    Analytics::AppMetricaLoaded();
}

bool AppMetricaActivator::IsFirstLaunch() { return SaveFiles::Folder().empty() || !SaveFiles::HasMain(); }

void AppMetricaActivator::StartSendingData() { Analytics::Services().AppMetrica->SetDataSendingEnabled(true); }

} // namespace Keldrin
