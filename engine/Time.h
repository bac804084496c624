#pragma once
// Frame time: scaled and unscaled, the time scale, the frame counter and the clock behind them.

#include <cstdint>
#include <memory>

namespace Engine {

// Where real time comes from: the wall clock in the game, a manual clock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;                        // Seconds since an arbitrary start
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

// A clock that moves only when told to; the frame loop's fixed time step uses one too.
class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }      // Moves the clock forward
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 0.0;
};

// The game's view of time, advanced once per frame by the frame loop.
class Time {
public:
    static float DeltaTime();                              // Scaled seconds of this frame (0 at time scale 0)
    static float UnscaledDeltaTime();                      // Real seconds of this frame
    static double TimeSinceStart();                        // Scaled seconds since the loop started
    static double UnscaledTime();                          // Real seconds since the loop started
    static double RealtimeSinceStartup();                  // Real seconds from the clock, read now
    static float TimeScale();                              // Factor from real to scaled time
    static void SetTimeScale(float scale);                 // 0 freezes everything scaled
    static int64_t FrameCount();                           // Frames begun so far
    static float MaximumDeltaTime();                       // A longer frame counts as this long (scaled time)
    static void SetMaximumDeltaTime(float seconds);

    static void SetClock(std::shared_ptr<Clock> clock);    // Replaces the real-time source (tests)
    static Clock& GetClock();
    static void BeginFrame(double unscaledDelta);          // Called by the frame loop: advances by one frame
    static void Reset();                                   // Back to frame 0, time 0, scale 1 (tests)
};

} // namespace Engine
