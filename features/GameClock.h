#pragma once
// The game's clock, anchored to server time and advanced by scaled frame time.

#include <cstdint>

namespace Keldrin {

class GameClock {
public:
    static constexpr int64_t NoTime = 0;
    static constexpr int64_t TicksPerSecond = 10'000'000;

    bool IsStarted() const { return _startTicks != NoTime; }
    void Start(int64_t serverTimeTicks) { _startTicks = serverTimeTicks; _elapsedSeconds = 0.0; }
    // Kept in double precision: single-precision sums of frame times drift within hours.
    void Tick(float seconds) { _elapsedSeconds += static_cast<double>(seconds); }
    // Start ticks plus the elapsed seconds, in ticks of 100 ns.
    int64_t Now() const { return _startTicks + static_cast<int64_t>(_elapsedSeconds * TicksPerSecond); }
    int64_t StartTicks() const { return _startTicks; }
    double ElapsedSeconds() const { return _elapsedSeconds; }
    // Server time minus the start, in seconds.
    double SecondsSinceStart(int64_t serverTimeTicks) const { return static_cast<double>(serverTimeTicks - _startTicks) / TicksPerSecond; }
    // How far the clock lags behind the server.
    double SecondsBehind(int64_t serverTimeTicks) const { return SecondsSinceStart(serverTimeTicks) - _elapsedSeconds; }
    // Re-anchors so that Now equals the server time.
    void CatchUp(int64_t serverTimeTicks) { _elapsedSeconds = SecondsSinceStart(serverTimeTicks); }

private:
    int64_t _startTicks = NoTime;
    double _elapsedSeconds = 0.0;
};

} // namespace Keldrin
