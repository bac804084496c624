#pragma once
// The events of one name that the general analytics service (or the mobile one) was sent in this
// run, oldest first, each {"event", "parameters"}. Makes both services ready, so waiting events are
// counted too.

#include "services/Analytics.h"
#include "support/AnalyticsRecords.h"

#include <string>
#include <vector>

namespace TestSupport {

inline std::vector<Engine::Json> AnalyticsEvents(const std::string& name, bool mobile = false) {
    Keldrin::Analytics::FirebaseLoaded();
    Keldrin::Analytics::AppMetricaLoaded();
    if (!mobile) {
        return FirebaseEvents(name);
    }
    std::vector<Engine::Json> out;
    for (const std::string& text : AppMetricaEvents(name)) {
        Engine::Json parameters = text.empty() ? Engine::Json::object() : Engine::Json::parse(text);
        out.push_back({{"event", name}, {"parameters", std::move(parameters)}});
    }
    return out;
}

} // namespace TestSupport
