#include "services/AppMetricaActivator.h"

#include "core/SaveFiles.h"
#include "services/Analytics.h"

namespace Keldrin {

void AppMetricaActivator::Activate(const std::optional<std::string>& userId) {
    MobileAnalyticsConfig config;
    config.UserId = userId;
    config.FirstActivationAsUpdate = !SaveFiles::Folder().empty() && SaveFiles::HasMain();
    auto& mobile = *Analytics::Backends().Mobile;
    mobile.Activate(config);
    mobile.SetReady();
}

void AppMetricaActivator::StartSendingData() { Analytics::Backends().Mobile->SetDataSendingEnabled(true); }

} // namespace Keldrin
