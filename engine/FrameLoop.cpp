/*
 * Drives the game frame by frame. Run and RunFrames poll the backend, run a frame, present it and
 * pace the loop; RunFrame sets the frame's time and then calls the engine's systems and the hooks
 * in a fixed order that game code can rely on. Both loops share the quit flag and the time of the
 * last frame, which is set back to -1 after a pause.
 */
#include "engine/FrameLoop.h"

#include "engine/Dispatcher.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/Tween.h"

namespace Engine {
namespace {
FrameLoop* g_current = nullptr;
} // namespace

// The first loop made becomes the current one, and a later one does not replace it. The
// constructing thread becomes the dispatcher's main thread, so build the loop on the thread that
// will run it.
FrameLoop::FrameLoop() {
    if (!g_current) {
        g_current = this;
    }
    Dispatcher::SetMainThread();
}

FrameLoop::~FrameLoop() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

FrameLoop* FrameLoop::Current() { return g_current; }

void FrameLoop::SetBackend(PlatformBackend* backend) { _backend = backend; }

void FrameLoop::SetFixedDeltaTime(std::optional<double> seconds) {
    _fixedDelta = seconds;
    if (seconds) {
        // Real time follows the fixed steps too, so real-time waits stay reproducible.
        _manualClock = std::make_shared<ManualClock>();
        Time::SetClock(_manualClock);
    }
}

void FrameLoop::SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    int handle = _nextHook++;
    // Handles only grow and the map is sorted by them, so hooks of one phase run in the order they
    // were added.
    _hooks.emplace(handle, std::make_pair(phase, std::move(hook)));
    return handle;
}

void FrameLoop::RemoveHook(int handle) { _hooks.erase(handle); }

void FrameLoop::RunHooks(FramePhase phase) {
    for (auto it = _hooks.begin(); it != _hooks.end();) {
        auto next = std::next(it);
        if (it->second.first == phase) {
            // A hook that throws a std::exception is logged, and the hooks after it still run.
            try {
                it->second.second();
            } catch (const std::exception& e) {
                Log::Exception(e, "[FrameLoop] hook:");
            }
        }
        it = next;
    }
}

void FrameLoop::RunFrame() {
    if (_fixedDelta) {
        RunFrame(*_fixedDelta);
        return;
    }
    double now = Time::GetClock().Now();
    // A negative last time marks the first frame or the first after a pause, which gets a delta of
    // 0. Otherwise, 2.00 followed by 2.02 gives 0.02.
    double delta = _lastFrameAt < 0.0 ? 0.0 : now - _lastFrameAt;
    _lastFrameAt = now;
    RunFrame(delta);
}

void FrameLoop::RunFrame(double deltaSeconds) {
    // The first frame runs at the manual clock's starting time: with steps of 0.02, the third
    // frame is 0.04 later.
    if (_manualClock && _framesRun > 0) {
        _manualClock->Advance(deltaSeconds);
    }
    Time::BeginFrame(deltaSeconds);
    SceneManager::ProcessPendingLoads();
    RunHooks(FramePhase::Input);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Tweens::Update();
    Tasks::Tick();
    RunHooks(FramePhase::Update);
    // Actions posted during the updates above run in this same frame; one posted by a routine or a
    // late update waits for the next.
    Dispatcher::Drain();
    RunHooks(FramePhase::Routines);
    Routines::ResumeAll();
    Lifecycle::RunLateUpdates();
    RunHooks(FramePhase::AfterFrame);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    SceneManager::FlushDestroyed();
    // Counted last, so hooks and callbacks of the first frame still read 0 from FramesRun.
    ++_framesRun;
}

void FrameLoop::RunFrames(long count) {
    for (long i = 0; i < count && !_quit; ++i) {
        if (_backend) {
            _backend->PollEvents();
            if (_backend->QuitRequested()) {
                _quit = true;
                break;
            }
            // A minimised window runs no frames; they are not counted either.
            if (_backend->IsPaused()) {
                _backend->WaitWhilePaused();
                _lastFrameAt = -1.0;
                // Cancels the ++i that continue leads to, so the paused turn does not use up one
                // of the requested frames.
                --i;
                continue;
            }
        }
        // Taken before the frame so the limiter can allow for the work already done: at 60 frames
        // per second the target is about 0.0167 seconds from here. A fixed step skips the limiter
        // and runs as fast as it can.
        double started = Time::GetClock().Now();
        RunFrame();
        if (_backend) {
            _backend->Present();
            if (!_fixedDelta && _targetFrameRate > 0) {
                _backend->WaitForNextFrame(1.0 / _targetFrameRate, started);
            }
        }
    }
}

// Without a backend, only RequestQuit ends this loop, so something run inside a frame, or another
// caller, has to make that request.
void FrameLoop::Run() {
    while (!_quit) {
        if (_backend) {
            _backend->PollEvents();
            if (_backend->QuitRequested()) {
                break;
            }
            if (_backend->IsPaused()) {
                // No frames in the background, so scaled clocks do not run on; the first frame
                // back must not count the time away either.
                _backend->WaitWhilePaused();
                _lastFrameAt = -1.0;
                continue;
            }
        }
        double started = Time::GetClock().Now();
        RunFrame();
        if (_backend) {
            _backend->Present();
            if (!_fixedDelta && _targetFrameRate > 0) {
                _backend->WaitForNextFrame(1.0 / _targetFrameRate, started);
            }
        }
    }
    // A quit seen by the backend leaves the loop by break with the flag still unset. Setting it
    // here makes QuitRequestedFlag true either way, and a later Run or RunFrames then runs no
    // frames.
    _quit = true;
}

void FrameLoop::SendApplicationPause(bool paused) {
    Lifecycle::Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void FrameLoop::SendApplicationFocus(bool focused) {
    Lifecycle::Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void FrameLoop::SendApplicationQuit() {
    Lifecycle::Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace Engine
