#pragma once
// Per-frame routines: C++20 coroutines resumed once per frame, in the order they were started.
//
//   Engine::Routine Blink(Engine::GameObject& lamp) {
//       for (int i = 0; i < 3; ++i) {
//           lamp.SetActive(!lamp.ActiveSelf());
//           co_await Engine::WaitSeconds(0.5f);          // scaled time: stands still at time scale 0
//       }
//   }
//   Engine::StartRoutine(*this, Blink(lamp));               // runs at once up to its first wait
//
// A routine stops when its owner is deactivated or destroyed, or through its handle.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
struct RoutineState;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, SecondsOr, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    double until = 0.0;
    std::function<bool()> predicate;
    int64_t setInFrame = -1;
};

// Awaitables of a routine.
struct NextFrame {};
struct WaitSeconds { float seconds; };                           // Scaled seconds
struct WaitRealSeconds { float seconds; };                       // Real seconds
struct WaitUntil { std::function<bool()> predicate; };           // Until the predicate holds (checked each frame)
struct WaitWhile { std::function<bool()> predicate; };           // While the predicate holds
struct WaitSecondsOr { float seconds; std::function<bool()> predicate; }; // Whichever first; the predicate is checked before the first wait

// Waits until anything with IsCompleted() (a task, a scene load) has completed.
template <typename T>
WaitUntil WaitFor(const T& pending) {
    return WaitUntil{[&pending] { return pending.IsCompleted(); }};
}

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        struct MaybeSuspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(WaitSecondsOr w);
        struct ChildAwaiter {
            std::shared_ptr<RoutineState> child;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { Handle h = _handle; _handle = nullptr; return h; }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// A handle to a started routine; empty handles are fine to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;                                         // Started and neither finished nor stopped
    void Stop();                                                    // Stops it (and the routine it waits on)

private:
    std::weak_ptr<RoutineState> _state;
};

// The routines started on one object's components.
class RoutineRunner {
public:
    void Add(const std::shared_ptr<RoutineState>& state);
    void StopAll();                                                 // Every routine of the object
    void StopAllOf(const Component& owner);                         // Those started on one component
    size_t RunningCount() const;

private:
    std::vector<std::weak_ptr<RoutineState>> _routines;
};

RoutineHandle StartRoutine(Component& owner, Routine routine);      // Runs at once up to the first wait
RoutineHandle StartRoutine(Routine routine);                        // A routine that belongs to no component
void StopAllRoutines(Component& owner);

class Routines {
public:
    static void ResumeAll();                                        // Called once per frame by the frame loop
    static size_t RunningCount();
    static void Reset();                                            // Stops everything (tests)
};

} // namespace Engine
