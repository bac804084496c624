/*
 * Appends each analytics call to a JSON-lines file as one record marked with its type, and keeps
 * the activation, user id and sending state for callers to read. The sending state is recorded but
 * does not hold back events.
 */
#include "services/MobileAnalyticsService.h"

namespace Keldrin {

void MobileAnalyticsService::Activate(const MobileAnalyticsConfig& config) {
    _activated = true;
    _userId = config.UserId;
    _dataSending = config.DataSending;
    // The key is a build setting: whether one was given is written, never the key itself.
    _file.Append({{"type", "activate"}, {"api_key_set", !config.ApiKey.empty()},
        {"user_id", config.UserId ? Engine::Json(*config.UserId) : Engine::Json()}, {"crash_reporting", config.CrashReporting},
        {"session_timeout", config.SessionTimeout}, {"location_tracking", config.LocationTracking}, {"logs", config.Logs},
        {"first_activation_as_update", config.FirstActivationAsUpdate}, {"data_sending", config.DataSending}});
}

void MobileAnalyticsService::SetDataSendingEnabled(bool enabled) {
    _dataSending = enabled;
    _file.Append({{"type", "data_sending"}, {"enabled", enabled}});
}

void MobileAnalyticsService::ReportEvent(std::string_view name, std::string_view json) {
    // The parameters are stored as a string inside the record, so their text is neither parsed nor
    // checked.
    _file.Append({{"type", "event"}, {"event", name}, {"json", json}});
}

void MobileAnalyticsService::SendEventsBuffer() { _file.Append({{"type", "flush"}}); }

} // namespace Keldrin
