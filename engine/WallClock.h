#pragma once
// The calendar time of the device: now in UTC and in local time, and dates in and out of seconds.
// Tests set it to a fixed moment and move it by hand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A calendar date and time of day, no time zone of its own.
struct DateTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    bool operator==(const DateTime&) const = default;
};

class WallClock {
public:
    static int64_t UtcNow();                               // Seconds since 1970-01-01 00:00 UTC
    static int64_t LocalNow();                             // Local wall time counted the same way
    static DateTime UtcDate() { return ToDate(UtcNow()); }
    static DateTime LocalDate() { return ToDate(LocalNow()); }

    // Stands at `utc` with local time `localOffset` seconds ahead until moved (tests); none: the system's.
    static void Set(std::optional<int64_t> utc, int localOffsetSeconds = 0);
    static void Advance(int64_t seconds);                  // Moves a set clock

    static DateTime ToDate(int64_t seconds);
    static std::optional<int64_t> FromDate(const DateTime& date); // None for a day or time that does not exist
};

} // namespace Engine
