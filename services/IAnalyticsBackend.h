#pragma once
// One analytics destination: an event name and its parameters, in order.

#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Keldrin {

// A parameter value as events send it; monostate is an absent value.
using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;
};

// A float as the double its shortest text reads as (0.1f becomes 0.1, not 0.100000001490116).
inline double WidenFloat(float value) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

} // namespace Keldrin
