#pragma once
// The frame loop. One frame: input → Start of new components → per-frame callbacks (Update) →
// tweens → routines and main-thread continuations → after-frame callbacks (LateUpdate) → render → frame end
// (destroyed objects freed).

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Engine {

class ManualClock;

enum class FramePhase {
    Input,        // Touches, interface pointer events
    Update,       // After every Update: per-frame timers (scaled task delays)
    Routines,     // Before routines resume: main-thread continuations
    AfterFrame,   // After every LateUpdate
    Render,
    EndOfFrame,
};

// What a platform gives the loop: events, pausing, presenting and pacing. The headless backend has
// no window; the SDL backend has one.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual void PollEvents() = 0;                 // Window, touch and application events
    virtual bool QuitRequested() const = 0;
    virtual bool IsPaused() const = 0;             // Minimised or in the background: no frames run
    virtual void WaitWhilePaused() = 0;            // Blocks until an event arrives
    virtual void Present() = 0;                    // Shows the rendered frame
    virtual void WaitForNextFrame(double targetSeconds, double frameStartedAt) = 0; // Frame limiter
};

class FrameLoop {
public:
    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop* Current();                   // The loop that runs the game, if any

    void SetBackend(PlatformBackend* backend);     // None: headless, no pacing
    void SetFixedDeltaTime(std::optional<double> seconds); // A fixed frame time on a manual clock
    void SetTargetFrameRate(int fps);              // 0 or less: as fast as possible
    int TargetFrameRate() const { return _targetFrameRate; }
    void RunFrame();                               // One frame, its time taken from the clock
    void RunFrame(double deltaSeconds);            // One frame of the given length
    void RunFrames(long count);                    // Count frames (fewer if quit is requested)
    void Run();                                    // Until quit is requested
    void RequestQuit() { _quit = true; }
    void RequestQuit(int exitCode) { _exitCode = exitCode; _quit = true; } // Ends the loop; the process should exit with the code
    int ExitCode() const { return _exitCode; }     // 0 unless a quit asked for another
    bool QuitRequestedFlag() const { return _quit; }
    long FramesRun() const { return _framesRun; }

    int AddHook(FramePhase phase, std::function<void()> hook);    // Runs every frame in that phase
    void RemoveHook(int handle);

    // Application events, delivered to every active component.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

private:
    void RunHooks(FramePhase phase);

    PlatformBackend* _backend = nullptr;
    std::optional<double> _fixedDelta;
    std::shared_ptr<ManualClock> _manualClock;
    int _targetFrameRate = 60;
    bool _quit = false;
    int _exitCode = 0;
    long _framesRun = 0;
    double _lastFrameAt = -1.0;
    int _nextHook = 1;
    std::map<int, std::pair<FramePhase, std::function<void()>>> _hooks;
};

} // namespace Engine
