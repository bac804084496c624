/*
 * Both LogEvent overloads end in RunWhenReady, so conversion happens during the call while
 * delivery may come later. The queued action owns copies of the name and parameters, because the
 * caller's views may be gone by then. It looks up the Firebase service when it runs, not when the
 * event is logged.
 */
#include "services/FirebaseAnalyticsBackend.h"

#include "services/Analytics.h"

namespace Keldrin {

FirebaseParameter FirebaseAnalyticsBackend::Convert(const AnalyticsParameter& parameter) {
    struct Visitor {
        FirebaseParameter& out;
        // A parameter without a value is still sent, as an empty text, so the converted list keeps
        // its length and order.
        void operator()(std::monostate) const { out.Value = std::string(); }
        void operator()(bool b) const { out.Value = static_cast<int64_t>(b ? 1 : 0); }
        void operator()(int32_t i) const { out.Value = static_cast<int64_t>(i); }
        void operator()(int64_t i) const { out.Value = i; }
        void operator()(float f) const { out.Value = WidenFloat(f); }
        void operator()(double d) const { out.Value = d; }
        void operator()(const std::string& s) const { out.Value = s; }
    };
    FirebaseParameter out{parameter.Name, std::string()};
    std::visit(Visitor{out}, parameter.Value);
    return out;
}

void FirebaseAnalyticsBackend::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (parameters.empty()) {
        // An event without parameters uses the name-only call, which writes no "parameters" entry.
        RunWhenReady([name = std::string(name)] { Analytics::Services().Firebase->LogEvent(name); });
        return;
    }
    std::vector<FirebaseParameter> converted;
    converted.reserve(parameters.size());
    for (const AnalyticsParameter& p : parameters) {
        converted.push_back(Convert(p));
    }
    LogEvent(name, std::move(converted));
}

void FirebaseAnalyticsBackend::LogEvent(std::string_view name, std::vector<FirebaseParameter> parameters) {
    RunWhenReady([name = std::string(name), parameters = std::move(parameters)] {
        Analytics::Services().Firebase->LogEvent(name, parameters);
    });
}

} // namespace Keldrin
