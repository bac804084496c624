/*
 * Answers whether the run counts as online from one shared state: a global switch, checked first,
 * and a list of time spans in which it is offline.
 */
#include "engine/Network.h"

#include "engine/Time.h"

namespace Engine::Network {

namespace {
struct State {
    bool reachable = true;
    std::vector<std::pair<double, double>> offline;
};
State& Get() {
    static State state;
    return state;
}
} // namespace

bool IsReachable() {
    const State& s = Get();
    if (!s.reachable) {
        return false;
    }
    double now = Time::UnscaledTime();
    for (const auto& [from, to] : s.offline) {
        // For a span {5, 10}, 5.0 is offline and 10.0 is online again.
        if (now >= from && now < to) {
            return false;
        }
    }
    return true;
}

void SetReachable(bool reachable) { Get().reachable = reachable; }
void SetOfflineSpans(std::vector<std::pair<double, double>> spans) { Get().offline = std::move(spans); }
void Reset() { Get() = State{}; }

} // namespace Engine::Network
