/*
 * Turns second counts into two fixed date texts and back, leaving the calendar arithmetic to the
 * engine's wall clock. Both parsers run one digit reader over a view that shrinks from the front,
 * so fields must be read in the order they stand in the text.
 */
#include "consent/ConsentDates.h"

#include "engine/WallClock.h"

#include <charconv>
#include <cstdio>

namespace Vantor::Dates {

namespace {

// Reads digits (between `least` and `most` of them) and then the separator, if one is asked for.
bool Field(std::string_view& text, int least, int most, char separator, int& out) {
    size_t n = 0;
    // Stops after `most` digits: with a limit of 2, "123/" reads 12 and then fails on the '3',
    // where the separator is due.
    while (n < text.size() && n < static_cast<size_t>(most) && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    if (n < static_cast<size_t>(least)) {
        return false;
    }
    std::from_chars(text.data(), text.data() + n, out);
    text.remove_prefix(n);
    if (separator != '\0') {
        if (text.empty() || text[0] != separator) {
            return false;
        }
        text.remove_prefix(1);
    }
    return true;
}

} // namespace

std::string FormatGeneral(int64_t seconds) {
    Engine::DateTime d = Engine::WallClock::ToDate(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", d.Month, d.Day, d.Year, d.Hour, d.Minute, d.Second);
    return text;
}

std::optional<int64_t> ParseGeneral(std::string_view text) {
    Engine::DateTime d;
    // The chain ends at the first field that fails, and text left after the seconds, as in
    // "3/7/2026 4:05:09Z", also gives none.
    if (!Field(text, 1, 2, '/', d.Month) || !Field(text, 1, 2, '/', d.Day) || !Field(text, 4, 4, ' ', d.Year) ||
        !Field(text, 1, 2, ':', d.Hour) || !Field(text, 1, 2, ':', d.Minute) || !Field(text, 1, 2, '\0', d.Second) ||
        !text.empty()) {
        return std::nullopt;
    }
    return Engine::WallClock::FromDate(d);
}

std::string FormatDay(int64_t seconds) {
    Engine::DateTime d = Engine::WallClock::ToDate(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

std::optional<int64_t> ParseDay(std::string_view text) {
    // The time fields keep DateTime's defaults, on which the promised midnight rests.
    Engine::DateTime d;
    if (!Field(text, 4, 4, '-', d.Year) || !Field(text, 2, 2, '-', d.Month) || !Field(text, 2, 2, '\0', d.Day) || !text.empty()) {
        return std::nullopt;
    }
    return Engine::WallClock::FromDate(d);
}

std::string TodayLocal() { return FormatDay(Engine::WallClock::LocalNow()); }

} // namespace Vantor::Dates
