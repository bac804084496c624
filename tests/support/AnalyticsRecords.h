#pragma once
// The events the analytics stand-ins wrote, read back for tests.

#include "services/Analytics.h"

#include <string>
#include <vector>

namespace TestSupport {

// The general service's events of that name, oldest first, each {"event", "parameters"} with the
// typed parameters folded into one object of name to value (a bool arrives as 1 or 0).
inline std::vector<Engine::Json> FirebaseEvents(const std::string& name) {
    std::vector<Engine::Json> out;
    for (const Engine::Json& record : Keldrin::Analytics::Services().Firebase->File().Records()) {
        if (record.value("type", "") != "event" || record.value("event", "") != name) {
            continue;
        }
        Engine::Json parameters = Engine::Json::object();
        for (const Engine::Json& p : record.value("parameters", Engine::Json::array())) {
            for (const char* type : {"long", "double", "string"}) {
                if (p.contains(type)) {
                    parameters[p.at("name").get<std::string>()] = p.at(type);
                }
            }
        }
        out.push_back({{"event", name}, {"parameters", std::move(parameters)}});
    }
    return out;
}

// The mobile service's events of that name, oldest first, each with the JSON text as sent.
inline std::vector<std::string> AppMetricaEvents(const std::string& name) {
    std::vector<std::string> out;
    for (const Engine::Json& record : Keldrin::Analytics::Services().AppMetrica->File().Records()) {
        if (record.value("type", "") == "event" && record.value("event", "") == name) {
            out.push_back(record.at("json").get<std::string>());
        }
    }
    return out;
}

} // namespace TestSupport
