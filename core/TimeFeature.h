#pragma once
// A one-shot countdown with an action, ticked by its owner once per frame in scaled time.

#include <functional>

namespace Keldrin {

class TimeFeature {
public:
    virtual ~TimeFeature() = default;

    void RunAfterDelay(float time, std::function<void()> action);  // Arms the countdown, replacing any armed one
    void Tick();                                                    // Per-frame step; runs the action once at zero
    bool IsScheduled() const { return _time > 0.0f; }               // Armed and not yet run
    void Cancel() { _time = -1.0f; }                                // Disarms; the action will not run
    virtual void Pause() { _isPaused = true; }                      // Holds the remaining time
    virtual void UnPause() { _isPaused = false; }

protected:
    float _time = -1.0f;            // Remaining seconds; above 0 while armed
    std::function<void()> _action;
    bool _isPaused = false;
};

} // namespace Keldrin
