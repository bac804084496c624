/*
 * Keeps the frame time in one static state that BeginFrame advances and the getters read.
 * BeginFrame is handed the frame's real length and derives the scaled delta from it, while
 * RealtimeSinceStartup bypasses the frames and asks the clock directly. No lock guards the state,
 * so all calls belong on one thread.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

struct TimeState {
    std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    double startupAt = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.0f;
    float maximumDelta = 1.0f / 3.0f;
    int64_t frameCount = 0;
};

TimeState& State() {
    static TimeState state = [] {
        TimeState s;
        s.startupAt = s.clock->Now();
        return s;
    }();
    return state;
}

} // namespace

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().clock->Now() - State().startupAt; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::MaximumDeltaTime() { return State().maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDelta = seconds; }

void Time::SetClock(std::shared_ptr<Clock> clock) {
    TimeState& s = State();
    s.clock = std::move(clock);
    // The origin moves with the clock: clocks count from arbitrary starts, so one taken from the
    // old clock would make RealtimeSinceStartup jump.
    s.startupAt = s.clock->Now();
}

Clock& Time::GetClock() { return *State().clock; }

void Time::BeginFrame(double unscaledDelta) {
    TimeState& s = State();
    s.unscaledDelta = static_cast<float>(std::max(0.0, unscaledDelta));
    // Scaled time caps a long frame (a hitch, a debugger stop) so game logic never jumps far.
    float capped = std::min(s.unscaledDelta, s.maximumDelta);
    // With the default cap of 1/3 s and a scale of 0.5, a 2 s frame gives a delta of about 0.167
    // s.
    s.delta = capped * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frameCount;
}

// The clock and the maximum delta are kept.
void Time::Reset() {
    TimeState& s = State();
    s.delta = 0.0f;
    s.unscaledDelta = 0.0f;
    s.time = 0.0;
    s.unscaledTime = 0.0;
    s.scale = 1.0f;
    s.frameCount = 0;
    s.startupAt = s.clock->Now();
}

} // namespace Engine
