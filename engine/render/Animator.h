#pragma once
// A stand-in for skeletal animation: named triggers switch a state, and a pose function of the model's kind
// gives an offset pose as the state's time runs (scaled by the playback speed). The skinned renderers under
// the animator are drawn with that pose around the animator's origin; transforms are left to game code.

#include "engine/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Offsets from the rest pose.
struct AnimatorPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// The pose of a model kind in a state, at seconds of state time.
using PoseFunction = std::function<AnimatorPose(std::string_view state, float seconds)>;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::string modelKind) : _modelKind(std::move(modelKind)) {}
    Animator(const Animator& other);

    static void RegisterPose(std::string modelKind, PoseFunction pose); // Replaces the pose of a kind
    static void ClearPoses();                                            // Only the built-in kinds remain (tests)

    void SetTrigger(std::string_view name);                 // Switches to the state of that name at the next update
    void ResetTrigger(std::string_view name);               // Forgets a trigger not yet taken
    bool IsTriggerSet(std::string_view name) const;
    float Speed() const { return _speed; }                  // Playback speed, 1 by default
    void SetSpeed(float speed) { _speed = speed; }
    const std::string& ModelKind() const { return _modelKind; }
    void SetModelKind(std::string kind) { _modelKind = std::move(kind); }
    const std::string& State() const { return _state; }     // "Idle" until a trigger says otherwise
    float StateTime() const { return _stateTime; }           // Seconds in the state, times the speed

    void Step(float seconds);                               // Takes triggers, advances time and poses (Update does this)
    const AnimatorPose& Pose() const { return _pose; }
    glm::mat4 PoseMatrix() const;                           // The pose as a matrix in the animator's local space
    glm::mat4 PosedWorld(const glm::mat4& rendererWorld) const; // A renderer's world matrix with the pose applied

protected:
    void Update() override;

private:

    std::string _modelKind = "Character";
    std::string _state = "Idle";
    std::vector<std::string> _triggers;
    float _speed = 1.0f;
    float _stateTime = 0.0f;
    AnimatorPose _pose;
};

} // namespace Engine
