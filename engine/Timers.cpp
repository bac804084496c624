#include "engine/Timers.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>
#include <mutex>
#include <vector>

namespace Engine::Tasks {
namespace {

struct Timer {
    uint64_t id;
    TimeKind kind;
    double seconds;
    double due;
    int64_t frame;
    bool started;
    std::function<void()> fire;
};

struct TimerState {
    std::mutex mutex;
    std::vector<Timer> timers;
    std::vector<Timer> due;
    uint64_t nextId = 1;
};

// Never destroyed: pool threads may still post while the program exits.
TimerState& State() {
    static TimerState* state = new TimerState();
    return *state;
}

double Now(TimeKind kind) {
    return kind == TimeKind::Scaled ? Time::TimeSinceStart() : Time::RealtimeSinceStartup();
}

} // namespace

uint64_t AddTimer(TimeKind kind, double seconds, std::function<void()> fire) {
    TimerState& s = State();
    Timer timer{0, kind, seconds, 0.0, 0, false, std::move(fire)};
    // Time is main-thread state; a timer added elsewhere takes its start at the next Tick.
    if (Dispatcher::IsMainThread()) {
        timer.due = Now(kind) + seconds;
        timer.frame = Time::FrameCount();
        timer.started = true;
    }
    std::lock_guard lock(s.mutex);
    timer.id = s.nextId++;
    s.timers.push_back(std::move(timer));
    return s.timers.back().id;
}

bool RemoveTimer(uint64_t id) {
    TimerState& s = State();
    std::function<void()> dropped;
    std::lock_guard lock(s.mutex);
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        if (it->id == id) {
            // Destroyed after the lock is released (declared before it): what it holds may remove timers too.
            dropped = std::move(it->fire);
            s.timers.erase(it);
            return true;
        }
    }
    return false;
}

size_t PendingTimers() {
    TimerState& s = State();
    std::lock_guard lock(s.mutex);
    return s.timers.size();
}

void Tick() {
    TimerState& s = State();
    const double scaledNow = Time::TimeSinceStart();
    const double realNow = Time::RealtimeSinceStartup();
    const int64_t frame = Time::FrameCount();
    std::vector<Timer> due;
    {
        std::lock_guard lock(s.mutex);
        if (s.timers.empty()) {
            return;
        }
        // The spare buffer keeps its capacity between frames.
        due.swap(s.due);
        size_t kept = 0;
        for (size_t i = 0; i < s.timers.size(); ++i) {
            Timer& t = s.timers[i];
            const double now = t.kind == TimeKind::Scaled ? scaledNow : realNow;
            if (!t.started) {
                t.due = now + t.seconds;
                t.frame = frame;
                t.started = true;
            }
            // Never in the frame the timer was added: a zero wait still lasts until the next frame.
            if (frame > t.frame && now >= t.due) {
                due.push_back(std::move(t));
            } else {
                if (kept != i) {
                    s.timers[kept] = std::move(t);
                }
                ++kept;
            }
        }
        s.timers.erase(s.timers.begin() + static_cast<std::ptrdiff_t>(kept), s.timers.end());
    }
    // Fired outside the lock: a continuation may add or remove timers.
    for (Timer& t : due) {
        try {
            t.fire();
        } catch (const std::exception& e) {
            Log::Exception(e, "[Tasks] Timer failed:");
        }
    }
    due.clear();
    std::lock_guard lock(s.mutex);
    if (s.due.capacity() < due.capacity()) {
        s.due.swap(due);
    }
}

} // namespace Engine::Tasks
