#include "services/AppMetricaAnalyticsBackend.h"

#include "services/Analytics.h"

namespace Keldrin {

namespace {

Engine::Json ToJson(const AnalyticsValue& value) {
    struct Visitor {
        Engine::Json operator()(std::monostate) const { return nullptr; }
        Engine::Json operator()(bool b) const { return b; }
        Engine::Json operator()(int32_t i) const { return i; }
        Engine::Json operator()(int64_t i) const { return i; }
        Engine::Json operator()(float f) const { return WidenFloat(f); }
        Engine::Json operator()(double d) const { return d; }
        Engine::Json operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace

void AppMetricaAnalyticsBackend::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Engine::Json dictionary = Engine::Json::object();
    for (const AnalyticsParameter& p : parameters) {
        dictionary[p.Name] = ToJson(p.Value);
    }
    LogEvent(name, dictionary);
}

void AppMetricaAnalyticsBackend::LogEvent(std::string_view name, const Engine::Json& dictionary) {
    RunWhenReady([name = std::string(name), json = dictionary.dump()] { Analytics::Services().AppMetrica->ReportEvent(name, json); });
}

void AppMetricaAnalyticsBackend::Flush() {
    RunWhenReady([] { Analytics::Services().AppMetrica->SendEventsBuffer(); });
}

} // namespace Keldrin
