/*
 * Asks a configurable host for the time and turns the JSON answer into 100 ns ticks. GetAsync
 * builds the address with Url, awaits the request and gives the body to ParseReply, which reads
 * six members and lets ToTicks check and convert them. Parsing reports trouble by throwing;
 * GetAsync catches that, logs a warning and answers none, so its callers deal with a missing value
 * instead. The host is a process-wide setting shared by all clients.
 */
#include "features/ServerTimeClient.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <cctype>
#include <chrono>
#include <exception>
#include <stdexcept>

namespace Keldrin {

namespace {

std::string& HostSetting() {
    static std::string host;
    return host;
}

// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t EpochTicks = 621355968000000000;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Finds a member whatever its letter case, the first match winning, and throws if it is missing,
// not an integer or beyond a million either way. That bound keeps the cast to int from
// overflowing; whether the value suits a date is left to ToTicks.
int Member(const Engine::Json& reply, std::string_view name) {
    const Engine::Json* found = nullptr;
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) {
            found = &it.value();
            break;
        }
    }
    if (found == nullptr) {
        throw std::runtime_error("member " + std::string(name) + " is missing");
    }
    if (!found->is_number_integer()) {
        throw std::runtime_error("member " + std::string(name) + " is not an integer");
    }
    auto value = found->get<int64_t>();
    if (value < -1'000'000 || value > 1'000'000) {
        throw std::runtime_error("member " + std::string(name) + " is out of range");
    }
    return static_cast<int>(value);
}

} // namespace

void ServerTimeClient::SetHost(std::string host) { HostSetting() = std::move(host); }

const std::string& ServerTimeClient::Host() { return HostSetting(); }

// Completes the setting: a host without a scheme gets HTTPS, and a slash is added before the path
// unless one is there. The empty case returns early, which also keeps back() from being called on
// an empty string.
std::string ServerTimeClient::Url() {
    std::string base = HostSetting();
    if (base.empty()) {
        return {};
    }
    if (base.find("://") == std::string::npos) {
        base = "https://" + base;
    }
    if (base.back() != '/') {
        base += '/';
    }
    return base + Path;
}

int64_t ServerTimeClient::SystemNowTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // Microseconds times 10 are ticks: 1.5 s is 1,500,000 microseconds, or 15,000,000 ticks.
    return EpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

std::optional<int64_t> ServerTimeClient::ToTicks(int year, int month, int day, int hour, int minute, int second) {
    // Checked before the chrono types are built, since a negative month or day would wrap in the
    // cast to unsigned. A leap second, 60, is refused as well.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the month does not have, such as 30 February, which pass the range check above.
    if (!date.ok()) {
        return std::nullopt;
    }
    // Days count from 1970 and are negative before it. For 2 January 1970, 00:00:01, there is 1
    // day, so 86401 seconds and 864,010,000,000 ticks past the epoch. The 64-bit days keep the sum
    // from overflowing an int.
    int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return EpochTicks + seconds * TicksPerSecond;
}

int64_t ServerTimeClient::ParseReply(std::string_view body) {
    if (body.empty()) {
        throw std::runtime_error("the reply has no body");
    }
    Engine::Json reply;
    try {
        // Parser errors are rethrown as runtime_error, so callers meet the one type that the other
        // checks here throw.
        reply = Engine::Json::parse(body);
    } catch (const Engine::Json::exception& e) {
        throw std::runtime_error(std::string("the reply is not JSON: ") + e.what());
    }
    if (!reply.is_object()) {
        throw std::runtime_error("the reply is not a JSON object");
    }
    std::array<int, 6> v{Member(reply, "Year"), Member(reply, "Month"), Member(reply, "Day"), Member(reply, "Hour"),
        Member(reply, "Minute"), Member(reply, "Second")};
    auto ticks = ToTicks(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (!ticks) {
        throw std::runtime_error("the reply forms no valid date: " + std::to_string(v[0]) + "-" + std::to_string(v[1]) +
                                 "-" + std::to_string(v[2]) + " " + std::to_string(v[3]) + ":" + std::to_string(v[4]) +
                                 ":" + std::to_string(v[5]));
    }
    return *ticks;
}

Engine::Task<std::optional<int64_t>> ServerTimeClient::GetAsync() {
    std::string url = Url();
    if (url.empty()) {
        Engine::Log::Warning("Time server is unavailable: no time server is set");
        co_return std::nullopt;
    }
    Engine::HttpResponse response = co_await Engine::Http::Get(url, TimeoutSeconds);
    if (!response.IsSuccess()) {
        Engine::Log::Warning("Time server is unavailable: " + response.Error);
        co_return std::nullopt;
    }
    // Wraps the parsing alone: a failed request has already been answered above with its own
    // warning.
    try {
        co_return ParseReply(response.Body);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Unexpected time server response: ") + e.what());
        co_return std::nullopt;
    }
}

} // namespace Keldrin
