#include "features/ServerTimeClient.h"

#include "engine/Log.h"

#include <chrono>
#include <exception>

namespace Keldrin {

namespace {
ServerTimeClient::Source& CurrentSource() {
    static ServerTimeClient::Source source;
    return source;
}
} // namespace

int64_t ServerTimeClient::SystemNowTicks() {
    // Ticks from 0001-01-01 to the Unix epoch.
    constexpr int64_t EpochTicks = 621355968000000000;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return EpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

void ServerTimeClient::SetSource(Source source) { CurrentSource() = std::move(source); }

Engine::Task<std::optional<int64_t>> ServerTimeClient::GetAsync() {
    std::optional<int64_t> ticks;
    try {
        ticks = CurrentSource() ? CurrentSource()() : std::optional<int64_t>(SystemNowTicks());
        if (!ticks) {
            Engine::Log::Warning("[ServerTimeClient] No server time");
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[ServerTimeClient] Server time request failed:");
    }
    return Engine::Tasks::FromResult(ticks);
}

} // namespace Keldrin
