#pragma once
// The events of one name that the general analytics backend (or the mobile one) was sent in this
// run, oldest first. Makes both backends ready, so waiting events are counted too.

#include "services/Analytics.h"

#include <string>
#include <vector>

namespace TestSupport {

inline std::vector<Engine::Json> AnalyticsEvents(const std::string& name, bool mobile = false) {
    Keldrin::Analytics::FirebaseLoaded();
    Keldrin::Analytics::Backends().Mobile->SetReady();
    const Keldrin::AnalyticsBackend& backend = mobile
        ? static_cast<const Keldrin::AnalyticsBackend&>(*Keldrin::Analytics::Backends().Mobile)
        : static_cast<const Keldrin::AnalyticsBackend&>(*Keldrin::Analytics::Backends().General);
    std::vector<Engine::Json> out;
    for (const auto& r : backend.File().Records()) {
        if (r.value("event", "") == name) {
            out.push_back(r);
        }
    }
    return out;
}

} // namespace TestSupport
