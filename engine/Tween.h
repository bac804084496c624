#pragma once
// Tweens: values eased from their current state to an end over a duration, on scaled or real
// time, with loops, sequences and callbacks. Ticked once per frame after the Update callbacks.
//
//   Engine::TweenScale(logo, glm::vec3(0.5f), 3.0f).SetEase(Engine::Ease::InSine);
//   Engine::Sequence s;
//   s.Append(Engine::TweenMove(coin, target, 0.4f)).AppendCallback([&] { counter.Add(1); });
//   Engine::Tweens::KillTarget(&coin);                     // every tween of the coin's transform
//
// The default ease is Ease::OutQuad. A kept tween (SetAutoKill(false)) rests paused at its end
// and is played again with Restart, keeping the start values it read first (or those given to
// ChangeValues); Rewind puts it back at its start, paused.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Transform;
struct TweenState;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

float EaseValue(Ease ease, float t);                              // Eased progress for t in [0, 1]

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a tween or a sequence; copies share the tween. An empty handle ignores everything.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);                                 // Before the first loop only
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    Tween& SetUnscaled(bool unscaled = true);                       // Real time instead of game time
    Tween& SetTarget(const void* target);                           // What KillTarget matches
    Tween& OnComplete(std::function<void()> callback);              // After the last loop
    Tween& OnUpdate(std::function<void()> callback);                // After every step
    Tween& OnKill(std::function<void()> callback);                  // When killed or completed
    Tween& SetAutoKill(bool autoKill);                              // False: kept at its end for Restart
    Tween& SetRelative(bool relative = true);                       // The end is an offset from the start value
    Tween& ChangeValues(float from, float to);                      // New start and end of a float tween
    Tween& ChangeValues(glm::vec3 from, glm::vec3 to);              // New start and end of a vector tween

    void Kill(bool complete = false);                               // Stops it; with complete, jumps to the end first
    void Complete();                                                // Jumps to the end, runs OnComplete, ends
    void Pause();
    void Play();
    void Restart();                                                 // From its start, playing (a kept or running tween)
    void Rewind();                                                  // Back to its start values, paused
    bool IsComplete() const;                                        // Played to its end (a kept one too)
    bool IsActive() const;                                          // Neither killed nor completed
    bool IsPlaying() const;
    float Duration() const;                                         // One loop, without the delay
    float Elapsed() const;                                          // Seconds played, without the delay
    float ElapsedPercentage(bool includeLoops = true) const;        // 0..1 of one loop or of all loops
    const void* Target() const;
    explicit operator bool() const { return _state != nullptr; }
    const std::shared_ptr<TweenState>& State() const { return _state; }

private:
    std::shared_ptr<TweenState> _state;
};

// Value tweens. The start value is read when the tween begins playing (after its delay).
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween TweenVec3(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end, float duration);
Tween TweenVec4(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end, float duration);
Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter); // From a fixed start
Tween TweenMove(Transform& transform, glm::vec3 end, float duration);        // World position
Tween TweenLocalMove(Transform& transform, glm::vec3 end, float duration);
Tween TweenScale(Transform& transform, glm::vec3 end, float duration);       // Local scale
Tween TweenScale(Transform& transform, float end, float duration);
Tween TweenRotate(Transform& transform, glm::vec3 endEulerDegrees, float duration); // Local Euler angles
Tween Delay(float seconds, std::function<void()> callback);                   // A callback after a wait

// Tweens played one after another or together; callbacks at time points.
class Sequence {
public:
    Sequence();
    Sequence& Append(Tween tween);                                  // After everything so far
    Sequence& Join(Tween tween);                                    // With the last appended
    Sequence& Insert(float at, Tween tween);                        // At a time point
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Tween& AsTween() { return _tween; }                             // For ease, loops, kill
    operator Tween&() { return _tween; }

private:
    Tween _tween;
};

class Tweens {
public:
    static void Update();                                           // Called once per frame by the frame loop
    static int KillTarget(const void* target, bool complete = false); // Kills every tween of a target
    static bool IsTweening(const void* target);
    // Kills, without completing, every tween whose target the predicate accepts (a destroyed
    // object's transform and components, so no tween touches freed memory).
    static int KillTargets(const std::function<bool(const void*)>& accepts);
    static size_t ActiveCount();
    static void Reset();                                            // Kills everything (tests)
};

} // namespace Engine
