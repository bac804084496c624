#pragma once
// Activates the mobile-analytics service at start-up and later switches its data sending on.

#include <optional>
#include <string>

namespace Keldrin {

class AppMetricaActivator {
public:
    // With crash reporting on, a 300 s session time-out, no location tracking and data sending off;
    // the first activation counts as an update when a main save exists. Marks the backend ready.
    static void Activate(const std::optional<std::string>& userId);
    static void StartSendingData();
};

} // namespace Keldrin
