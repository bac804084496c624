#pragma once
// The general analytics destination: each pair becomes a typed service parameter, in order (a bool
// as 1 or 0), and the event waits for the service to be ready.

#include "services/DeferredAnalyticsBackend.h"
#include "services/GeneralAnalyticsService.h"

#include <vector>

namespace Keldrin {

class FirebaseAnalyticsBackend final : public DeferredAnalyticsBackend {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void LogEvent(std::string_view name, std::vector<FirebaseParameter> parameters);   // Ready-made parameters
    static FirebaseParameter Convert(const AnalyticsParameter& parameter);
};

} // namespace Keldrin
