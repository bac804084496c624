#include "tower/CameraForwardSmooth.h"

namespace Keldrin {

void CameraForwardSmooth::SetOuterWalls(float progress) {
    if (AutoRotate) {
        _targetRotationY = progress * 360.0f + 45.0f;
    }
}

void CameraForwardSmooth::SetTarget(glm::vec3 target) {
    _target.x = target.x;
    _target.z = target.z;
    _targetCameraDistance = DefaultCameraDistance;
}

void CameraForwardSmooth::SetY(float y) { _target.y = y + 2.0f; }

} // namespace Keldrin
