#pragma once
// The mobile-analytics service as the desktop stands it in: activation with its settings, data
// sending switched on later, reports of events with their JSON text and buffer flushes, written to
// its JSON-lines file.

#include "services/JsonLinesFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace Keldrin {

struct MobileAnalyticsConfig {
    std::string ApiKey;
    std::optional<std::string> UserId;
    bool CrashReporting = true;
    int SessionTimeout = 300;           // Seconds of inactivity that end a session
    bool LocationTracking = false;
    bool Logs = false;
    bool FirstActivationAsUpdate = false;
    bool DataSending = false;
};

class MobileAnalyticsService final {
public:
    explicit MobileAnalyticsService(std::string path = {}) : _file(std::move(path)) {}

    void Activate(const MobileAnalyticsConfig& config);
    void SetDataSendingEnabled(bool enabled);
    void ReportEvent(std::string_view name, std::string_view json);  // The parameters as one JSON object's text
    void SendEventsBuffer();                                     // Flushes what it holds (written at once here)
    bool IsActivated() const { return _activated; }
    bool IsDataSendingEnabled() const { return _dataSending; }
    const std::optional<std::string>& UserId() const { return _userId; }
    const JsonLinesFile& File() const { return _file; }

private:
    JsonLinesFile _file;
    bool _activated = false;
    bool _dataSending = false;
    std::optional<std::string> _userId;
};

} // namespace Keldrin
