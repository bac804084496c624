#pragma once
// The follow component of the tower's main camera. Here: the targets the build sequence sets.

#include "engine/Object.h"

#include <glm/vec3.hpp>

namespace Keldrin {

class CameraForwardSmooth : public Engine::Component {
public:
    static constexpr float DefaultCameraDistance = 60.0f;

    bool IsRotation = false;   // The outer walls of a floor are being handed out
    bool AutoRotate = false;   // Turns the camera round the floor while its outer walls are built

    // With AutoRotate, the yaw target becomes progress x 360 + 45 degrees.
    void SetOuterWalls(float progress);
    // The look-at x and z, at the default distance.
    void SetTarget(glm::vec3 target);
    // Camera height y + 2.
    void SetY(float y);

    float TargetRotationY() const { return _targetRotationY; }
    glm::vec3 Target() const { return _target; }
    float TargetCameraDistance() const { return _targetCameraDistance; }

private:
    glm::vec3 _target{14.0f, 1.0f, 14.0f};
    float _targetRotationY = 45.0f;
    float _targetCameraDistance = DefaultCameraDistance;
};

} // namespace Keldrin
