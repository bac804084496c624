#include "services/MobileAnalyticsService.h"

namespace Keldrin {

void MobileAnalyticsService::Activate(const MobileAnalyticsConfig& config) {
    _activated = true;
    _userId = config.UserId;
    _dataSending = config.DataSending;
    Record({{"type", "activate"}, {"user_id", config.UserId ? Engine::Json(*config.UserId) : Engine::Json()},
        {"crash_reporting", config.CrashReporting}, {"session_timeout", config.SessionTimeout},
        {"location_tracking", config.LocationTracking}, {"first_activation_as_update", config.FirstActivationAsUpdate},
        {"data_sending", config.DataSending}});
}

void MobileAnalyticsService::SetDataSendingEnabled(bool enabled) {
    _dataSending = enabled;
    Record({{"type", "data_sending"}, {"enabled", enabled}});
}

void MobileAnalyticsService::SendEventsBuffer() { Record({{"type", "flush"}}); }

} // namespace Keldrin
