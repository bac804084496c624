#pragma once
// The server's current date and time. On desktop the answer comes from a settable source, by
// default the system clock in UTC.

#include "engine/Task.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Keldrin {

class ServerTimeClient {
public:
    static constexpr double RequestTimeout = 5.0;           // Seconds
    // Gives ticks of 100 ns since 0001-01-01 UTC, or none on failure; may throw.
    using Source = std::function<std::optional<int64_t>()>;

    // The server time in ticks, or none on any failure (logged).
    Engine::Task<std::optional<int64_t>> GetAsync();

    static void SetSource(Source source);                  // None: the system clock
    static int64_t SystemNowTicks();
};

} // namespace Keldrin
