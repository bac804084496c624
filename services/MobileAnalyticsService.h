#pragma once
// The mobile-analytics service as the desktop stands it in: activation with its settings, then data
// sending switched on, written to its JSON-lines file.

#include "services/AnalyticsBackend.h"

#include <optional>
#include <string>

namespace Keldrin {

struct MobileAnalyticsConfig {
    std::optional<std::string> UserId;
    bool CrashReporting = true;
    int SessionTimeout = 300;           // Seconds of inactivity that end a session
    bool LocationTracking = false;
    bool FirstActivationAsUpdate = false;
    bool DataSending = false;
};

class MobileAnalyticsService final : public AnalyticsBackend {
public:
    explicit MobileAnalyticsService(std::string path = {}) : AnalyticsBackend("appmetrica", std::move(path)) {}

    void Activate(const MobileAnalyticsConfig& config);
    void SetDataSendingEnabled(bool enabled);
    void SendEventsBuffer();                                     // Flushes what it holds (written at once here)
    bool IsActivated() const { return _activated; }
    bool IsDataSendingEnabled() const { return _dataSending; }
    const std::optional<std::string>& UserId() const { return _userId; }

private:
    bool _activated = false;
    bool _dataSending = false;
    std::optional<std::string> _userId;
};

} // namespace Keldrin
