#pragma once
// The mobile analytics destination: the pairs become one JSON object (a later pair of the same name
// replaces an earlier one) reported with the event's name, waiting for the service to be ready.

#include "engine/Resources.h"
#include "services/DeferredAnalyticsBackend.h"

namespace Keldrin {

class AppMetricaAnalyticsBackend final : public DeferredAnalyticsBackend {
public:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void LogEvent(std::string_view name, const Engine::Json& dictionary);    // Names as keys, in first-seen order
    void Flush();                                                             // The service sends what it buffers
};

} // namespace Keldrin
