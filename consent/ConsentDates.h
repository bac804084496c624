#pragma once
// The two date texts of the stored answers: the invariant general pattern of an answer time
// ("03/07/2026 14:05:09", UTC) and the day of a lookup ("2026-03-07", local).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Dates {

std::string FormatGeneral(int64_t seconds);                // MM/dd/yyyy HH:mm:ss
std::optional<int64_t> ParseGeneral(std::string_view text);  // M/d/yyyy H:mm:ss, one or two digits; none when it is not a date
std::string FormatDay(int64_t seconds);                    // yyyy-MM-dd
std::optional<int64_t> ParseDay(std::string_view text);    // yyyy-MM-dd; midnight of that day
std::string TodayLocal();                                  // The local date of the wall clock as yyyy-MM-dd

} // namespace Vantor::Dates
