#include "features/OfflineProgressSystem.h"

#include "features/GameClock.h"
#include "features/ServerTimeClient.h"

namespace Keldrin {

void OfflineProgressSystem::AddFloors(float secondsAway, bool) {
    ++_addFloorsCalls;
    _lastBudget = secondsAway * BlocksPerSecondAway;
}

Engine::Task<void> OfflineProgressSystem::ResumeAfterPause() {
    ++_resumeCalls;
    std::optional<int64_t> now = co_await _serverTime->GetAsync();
    if (now && !_clock->IsStarted()) {
        _clock->Start(*now);
    }
}

} // namespace Keldrin
