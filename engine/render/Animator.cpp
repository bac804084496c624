/*
 * Plays simple procedural poses in place of skeletal animation. SetTrigger queues state names,
 * Step takes at most one per call or advances the state's time, and then asks the pose function
 * registered for the model kind for an offset pose. PosedWorld applies that pose to a renderer's
 * matrix without touching any transform. The pose functions live in one table shared by all
 * animators.
 */
#include "engine/render/Animator.h"

#include "engine/Time.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

// A walk cycle of one second at speed 1: a bob and a sway; idle breathes.
AnimatorPose CharacterPose(std::string_view state, float seconds) {
    AnimatorPose pose;
    const float phase = seconds * glm::two_pi<float>();
    if (state == "Walking") {
        // The absolute value gives two bobs for each sway: at 0.25 s the body is 0.06 up and
        // tilted 4 degrees, at 0.75 s it is up again and tilted the other way.
        pose.position.y = 0.06f * std::abs(std::sin(phase));
        pose.rotation = glm::angleAxis(glm::radians(4.0f) * std::sin(phase), glm::vec3(0, 0, 1));
    } else if (state == "Idle" || state == "Sitting") {
        // Half the phase makes one breath last two seconds.
        pose.scale.y = 1.0f + 0.015f * std::sin(phase * 0.5f);
    } else if (state == "Open" || state == "FastOpen") {
        // Time is clamped at 1, where the sine is back at about zero, so the swell to 1.1 plays
        // once and ends at normal size: after 0.25 s for FastOpen, about 0.67 s for Open.
        const float t = std::min(seconds * (state == "FastOpen" ? 4.0f : 1.5f), 1.0f);
        pose.scale = glm::vec3(1.0f + 0.1f * std::sin(t * glm::pi<float>()));
    }
    return pose;
}

std::map<std::string, PoseFunction, std::less<>>& Poses() {
    static std::map<std::string, PoseFunction, std::less<>> poses = {{"Character", CharacterPose}};
    return poses;
}

} // namespace

// Pending triggers, state time and pose are left at their defaults, so a copy starts its state
// from the beginning.
Animator::Animator(const Animator& other)
    : Component(other), _modelKind(other._modelKind), _state(other._state), _speed(other._speed) {}

void Animator::RegisterPose(std::string modelKind, PoseFunction pose) { Poses()[std::move(modelKind)] = std::move(pose); }

void Animator::ClearPoses() {
    Poses().clear();
    Poses().emplace("Character", CharacterPose);
}

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) {
        _triggers.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_triggers, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

void Animator::Update() { Step(Time::DeltaTime()); }

void Animator::Step(float seconds) {
    // Like a state machine with one transition per update: the oldest trigger wins, the rest wait.
    if (!_triggers.empty()) {
        _state = _triggers.front();
        _triggers.erase(_triggers.begin());
        _stateTime = 0.0f;
    } else {
        _stateTime += seconds * _speed;
    }
    auto it = Poses().find(_modelKind);
    // An unregistered kind or an empty function gives the rest pose.
    _pose = (it != Poses().end() && it->second) ? it->second(_state, _stateTime) : AnimatorPose{};
}

glm::mat4 Animator::PoseMatrix() const {
    return glm::translate(glm::mat4(1.0f), _pose.position) * glm::mat4_cast(_pose.rotation) *
           glm::scale(glm::mat4(1.0f), _pose.scale);
}

glm::mat4 Animator::PosedWorld(const glm::mat4& rendererWorld) const {
    const Transform& t = GetTransform();
    // Read from right to left: into the animator's local space, pose there, then back to the
    // world. With a rest pose the renderer's matrix comes out unchanged, apart from rounding.
    return t.LocalToWorldMatrix() * PoseMatrix() * t.WorldToLocalMatrix() * rendererWorld;
}

} // namespace Engine
