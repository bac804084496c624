#pragma once
// The main-thread dispatcher: any thread posts actions, the frame loop runs them on the main thread.

#include <cstddef>
#include <functional>

namespace Engine {

// Actions run in the order posted. Drain runs only what was posted before it started, so an action
// that posts again waits for the next frame. An action that throws is logged and the rest still run.
class Dispatcher {
public:
    static void Post(std::function<void()> action);        // Queues an action for the main thread; callable from any thread
    static size_t Drain();                                 // Main thread, once per frame: runs the queued actions; returns how many
    static size_t Pending();                               // Actions waiting for the next Drain
    static bool IsMainThread();                            // True on the thread that drains
    static void SetMainThread();                           // Makes the calling thread the main thread (start-up, tests)
    // Drains as actions arrive until done() holds or the real timeout passes; for tools and tests
    // that wait on background work without a frame loop. Returns done().
    static bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
};

} // namespace Engine
