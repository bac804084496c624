/*
 * Reads the system clock, or a manual moment that stands in for it while one is set, and converts
 * between epoch seconds and calendar fields. One mutex guards the manual moment and its offset, so
 * a reader gets both from the same Set. The two conversions touch no shared state and take no
 * lock.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {
std::mutex g_mutex;
std::optional<int64_t> g_manual;
int g_offset = 0;

int64_t SystemUtc() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

int64_t WallClock::UtcNow() {
    std::lock_guard lock(g_mutex);
    return g_manual ? *g_manual : SystemUtc();
}

int64_t WallClock::LocalNow() {
    std::lock_guard lock(g_mutex);
    if (g_manual) {
        return *g_manual + g_offset;
    }
    std::time_t now = static_cast<std::time_t>(SystemUtc());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is seconds east of UTC with daylight saving included: at UTC+2 this adds 7200.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

void WallClock::Set(std::optional<int64_t> utc, int localOffsetSeconds) {
    std::lock_guard lock(g_mutex);
    g_manual = utc;
    g_offset = localOffsetSeconds;
}

void WallClock::Advance(int64_t seconds) {
    std::lock_guard lock(g_mutex);
    if (g_manual) {
        *g_manual += seconds;
    }
}

DateTime WallClock::ToDate(int64_t seconds) {
    using namespace std::chrono;
    sys_seconds at{std::chrono::seconds(seconds)};
    // floor rounds towards the past, so the time of day stays non-negative before 1970: -1 falls
    // on day -1 with 86399 seconds left, 1969-12-31 23:59:59.
    sys_days day = floor<days>(at);
    year_month_day date(day);
    hh_mm_ss<std::chrono::seconds> time(at - day);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

std::optional<int64_t> WallClock::FromDate(const DateTime& d) {
    using namespace std::chrono;
    year_month_day date{year(d.Year), month(static_cast<unsigned>(d.Month)), day(static_cast<unsigned>(d.Day))};
    // ok() knows month lengths and leap years, so 29 February 2023 gives none.
    if (!date.ok() || d.Hour < 0 || d.Hour > 23 || d.Minute < 0 || d.Minute > 59 || d.Second < 0 || d.Second > 59) {
        return std::nullopt;
    }
    return sys_days(date).time_since_epoch().count() * 86400LL + d.Hour * 3600LL + d.Minute * 60LL + d.Second;
}

} // namespace Engine
