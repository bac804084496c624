#pragma once
// Main-thread timers on scaled or real time; Tasks::Tick fires the due ones once per frame.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine::Tasks {

enum class TimeKind {
    Scaled,                                                // Time::TimeSinceStart: stands still at time scale 0
    Realtime                                               // Time::RealtimeSinceStartup: runs on at time scale 0
};

// Adds a timer that calls fire on the main thread at the first Tick, in a later frame, by which `seconds` of the given
// time have passed; callable from any thread (the start is taken on the main thread). Returns its id.
uint64_t AddTimer(TimeKind kind, double seconds, std::function<void()> fire);
bool RemoveTimer(uint64_t id);                             // Cancels a timer that has not fired; callable from any thread
size_t PendingTimers();                                    // Timers added and not yet fired or removed

// Called by the frame loop once per frame on the main thread, in the per-frame phase (after
// Time::BeginFrame): fires the due timers, which is what completes Delay, DelayRealtime, NextFrame
// and CancelAfter. Tests with a manual clock call Time::BeginFrame and then Tick themselves.
void Tick();

} // namespace Engine::Tasks
