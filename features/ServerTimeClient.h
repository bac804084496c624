#pragma once
// The server's current date and time, asked of the time server's "time.php" over HTTP(S).
// The server is a setting: with none set (a fresh install) every request answers none and the game
// plays offline.

#include "engine/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keldrin {

class ServerTimeClient {
public:
    static constexpr double TimeoutSeconds = 5.0;          // For the whole request
    static constexpr const char* Path = "time.php";
    static constexpr int64_t TicksPerSecond = 10'000'000;

    // The server time in ticks of 100 ns since 0001-01-01, or none on any failure (logged).
    Engine::Task<std::optional<int64_t>> GetAsync();

    // The time server: "https://host", "http://127.0.0.1:8080" or a bare host (HTTPS); empty: none.
    static void SetHost(std::string host);
    static const std::string& Host();
    static std::string Url();                              // The endpoint, empty without a host

    // The ticks of a reply body; throws std::runtime_error naming what is wrong.
    static int64_t ParseReply(std::string_view body);
    // Ticks of a calendar date and time; none when they form no valid date.
    static std::optional<int64_t> ToTicks(int year, int month, int day, int hour, int minute, int second);
    static int64_t SystemNowTicks();
};

} // namespace Keldrin
