#pragma once
// The game's clock, anchored to server time and advanced by scaled frame time.

#include <cstdint>

namespace Keldrin {

class GameClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    bool IsStarted() const { return _startTicks != 0; }
    void Start(int64_t serverTimeTicks) { _startTicks = serverTimeTicks; _elapsedSeconds = 0.0f; }
    void Tick(float seconds) { _elapsedSeconds += seconds; }
    // Start ticks plus the elapsed seconds, in ticks of 100 ns.
    int64_t Now() const { return _startTicks + static_cast<int64_t>(static_cast<double>(_elapsedSeconds) * TicksPerSecond); }
    int64_t StartTicks() const { return _startTicks; }
    float ElapsedSeconds() const { return _elapsedSeconds; }

private:
    int64_t _startTicks = 0;
    float _elapsedSeconds = 0.0f;
};

} // namespace Keldrin
