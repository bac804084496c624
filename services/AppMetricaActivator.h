#pragma once
// Activates the mobile-analytics service at start-up and later switches its data sending on.

#include <optional>
#include <string>

namespace Keldrin {

class AppMetricaActivator {
public:
    // With the build's API key, crash reporting on, a 300 s session time-out, no location tracking,
    // the service's logs in debug builds only and data sending off; the first activation counts as
    // an update when a main save exists. Then the mobile backend is ready.
    static void Activate(const std::optional<std::string>& userProfileId);
    static bool IsFirstLaunch();                       // No main save file yet
    static void StartSendingData();
};

} // namespace Keldrin
