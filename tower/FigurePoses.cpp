#include "tower/FigurePoses.h"

#include "engine/render/Animator.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Keldrin {
namespace {

constexpr float WalkSpeed = 1.6f;

Engine::AnimatorPose BodyPose(std::string_view kind, std::string_view state, float seconds) {
    Engine::AnimatorPose pose;
    const Gait gait = GaitOf(kind);
    if (state == "Walking") {
        // Up at each step, two steps a cycle; a biped rolls from side to side.
        const float phase = seconds / gait.Period * glm::two_pi<float>();
        pose.position.y = 0.035f * gait.LegLength * 2.0f * std::abs(std::sin(phase));
        const bool fourLegs = kind == "Cat" || kind == "Cow";
        pose.rotation = glm::angleAxis(glm::radians(fourLegs ? 1.5f : 3.5f) * std::sin(phase), glm::vec3(0, 0, 1));
    } else {
        // Breathing, slower for the big cow.
        const float breath = kind == "Cow" ? 0.8f : 1.4f;
        pose.scale.y = 1.0f + 0.018f * std::sin(seconds * breath * glm::two_pi<float>());
    }
    return pose;
}

const char* LimbNames[8] = {"LegL", "LegR", "ArmL", "ArmR", "LegFL", "LegFR", "LegBL", "LegBR"};

} // namespace

float Gait::SwingDegrees() const {
    // A stance leg turns from +a to -a in half a cycle, its foot moving 2 L sin a while the body
    // moves 1.6 T / 2.
    return glm::degrees(std::asin(WalkSpeed * Period / (4.0f * LegLength)));
}

Gait GaitOf(std::string_view kind) {
    if (kind == "Cat") return {0.3f, 0.22f};
    if (kind == "Cow") return {0.6f, 0.45f};
    if (kind == "Imposter") return {0.45f, 0.3f};
    return {0.75f, 0.66f};
}

LimbAngles FigureLimbPose(std::string_view kind, std::string_view state, float seconds) {
    LimbAngles a;
    if (state != "Walking") {
        return a;
    }
    const Gait gait = GaitOf(kind);
    const float swing = gait.SwingDegrees() * std::sin(seconds / gait.Period * glm::two_pi<float>());
    a.LegL = swing;
    a.LegR = -swing;
    a.ArmL = -0.8f * swing;
    a.ArmR = 0.8f * swing;
    return a;
}

void RegisterFigurePoses() {
    for (const char* kind : {"Human", "Cat", "Cow", "Imposter"}) {
        Engine::Animator::RegisterPose(kind, [k = std::string(kind)](std::string_view state, float seconds) {
            return BodyPose(k, state, seconds);
        });
    }
}

void FigureLimbs::Find() {
    _found = true;
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    const Engine::Transform& t = GetTransform();
    for (size_t i = 0; i < _limbs.size(); ++i) {
        // An imposter's legs hang off its body, which carries its colour.
        _limbs[i] = t.Find(LimbNames[i]);
        if (!_limbs[i]) {
            _limbs[i] = t.Find(std::string("Body/") + LimbNames[i]);
        }
    }
}

void FigureLimbs::LateUpdate() {
    if (!_found) {
        Find();
    }
    if (!_animator) {
        return;
    }
    const LimbAngles a = FigureLimbPose(_animator->ModelKind(), _animator->State(), _animator->StateTime());
    // Turning about +x swings a hanging limb back, hence the sign. Front left with back right, and front right with back left: a walk on diagonal pairs.
    const float angles[8] = {a.LegL, a.LegR, a.ArmL, a.ArmR, a.LegL, a.LegR, a.LegR, a.LegL};
    for (size_t i = 0; i < _limbs.size(); ++i) {
        if (_limbs[i]) {
            _limbs[i]->SetLocalRotation(glm::angleAxis(glm::radians(-angles[i]), glm::vec3(1.0f, 0.0f, 0.0f)));
        }
    }
}

} // namespace Keldrin
