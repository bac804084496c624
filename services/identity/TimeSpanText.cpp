/*
 * Rounds the seconds to whole ticks first and splits them by integer arithmetic, so a rounded
 * fraction can't disagree with the seconds beside it.
 */
#include "services/identity/TimeSpanText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Keldrin::Identity {

// For example, 93784.5 gives "1.02:03:04.5000000" and -1.5 gives "-00:00:01.5000000".
std::string TimeSpanText(double seconds) {
    constexpr int64_t TicksPerSecond = 10'000'000;
    int64_t ticks = std::llround(seconds * static_cast<double>(TicksPerSecond));
    std::string text;
    // The sign comes off first, as the remainders below would otherwise be negative too.
    if (ticks < 0) {
        text += '-';
        ticks = -ticks;
    }
    int64_t fraction = ticks % TicksPerSecond;
    int64_t whole = ticks / TicksPerSecond;
    int64_t days = whole / 86400;
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600 % 24),
        static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    text += buffer;
    // Whole seconds get no fraction: 2.0 gives "00:00:02".
    if (fraction > 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

} // namespace Keldrin::Identity
