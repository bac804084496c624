/*
 * Keeps target values and smoothed values side by side and moves the second towards the first once
 * a frame. The setters mostly change targets, while ChangeY and SetY also shift the smoothed point
 * and the transform so that height changes show at once. LateUpdate then eases the look-at point,
 * yaw and distance, places the camera from them, and eases the field of view last.
 */
#include "tower/CameraForwardSmooth.h"

#include "core/TowerState.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/render/Camera.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {
namespace {
// Shared by all rigs: the latest Awake or SetMain wins.
Engine::Camera* g_main = nullptr;
} // namespace

Engine::Camera* CameraForwardSmooth::Main() { return g_main; }
void CameraForwardSmooth::SetMain(Engine::Camera* camera) { g_main = camera; }

bool CameraForwardSmooth::ReadAutoRotate(const Engine::Json& scene) {
    auto it = scene.find("AutoRotate");
    if (it == scene.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        Engine::Log::Warning("[CameraForwardSmooth] Scene setting \"AutoRotate\" is not true or false; off");
        return false;
    }
    return it->get<bool>();
}

void CameraForwardSmooth::Construct(TowerState& state, MeshController& mesh, MapGenerator& mapGenerator) {
    _state = &state;
    _mesh = &mesh;
    _mapGenerator = &mapGenerator;
}

void CameraForwardSmooth::Awake() {
    _attached = true;
    g_main = GetGameObject().GetComponent<Engine::Camera>();
    _smoothTarget = glm::vec3(14.0f, 1.0f, 14.0f);
    _target = _smoothTarget;
    if (AutoRotate) {
        _targetRotationY = 45.0f;
    }
}

float CameraForwardSmooth::GetTargetFieldOfView() const {
    if (_state && _state->Mode == GameMode::Tap) {
        return 45.0f;
    }
    float speed = _mesh ? static_cast<float>(_mesh->BlocksSpeed()) : 5.0f;
    float hold = _mesh && _mesh->IsHold() ? 2.0f * static_cast<float>(_mesh->BlocksPerClick()) : 1.0f;
    float height = _mapGenerator ? static_cast<float>(_mapGenerator->Height) : 0.0f;
    // At speed 5, not holding and with height up to 10, this is (10 + 1 + 0) / 6 + 28, about 29.8
    // degrees. Speed stops counting at 70, which gives 51.5 under the same conditions; each unit
    // of height above 10 adds 10 / 6.
    return (2.0f * std::min(70.0f, speed) + hold + 10.0f * std::max(height - 10.0f, 0.0f)) / 6.0f + 28.0f;
}

void CameraForwardSmooth::SetOuterWalls(float progress) {
    if (AutoRotate) {
        _targetRotationY = progress * 360.0f + 45.0f;
    }
}

void CameraForwardSmooth::SetAxis(glm::ivec3 center, glm::ivec3 size) {
    (void)size;
    _axis = glm::vec3(center);
}

void CameraForwardSmooth::SetTarget(glm::vec3 target) {
    _target.x = target.x;
    _target.z = target.z;
    _targetCameraDistance = DefaultCameraDistance;
}

void CameraForwardSmooth::ChangeY(float offset) {
    if (_attached) {
        glm::vec3 p = GetTransform().Position();
        p.y -= offset;
        GetTransform().SetPosition(p);
    }
    // LateUpdate places the camera from this point, so moving the transform alone would be lost.
    // The target height stays, and the point eases back towards it.
    _smoothTarget.y -= offset;
}

void CameraForwardSmooth::SetY(float y) {
    float h = y + 2.0f;
    if (_attached) {
        glm::vec3 p = GetTransform().Position();
        p.y = h;
        GetTransform().SetPosition(p);
    }
    _smoothTarget.y = h;
    _target.y = h;
}

void CameraForwardSmooth::TurnManualInput(bool enabled) { _manual = enabled; }

void CameraForwardSmooth::LateUpdate() {
    if (_manual) {
        return;
    }
    if (AutoRotate && IsRotation) {
        // Overrides what SetTarget gave, and the axis stays the target after the rotation ends
        // until SetTarget is called again.
        _target.x = _axis.x;
        _target.z = _axis.z;
    }
    using Engine::Mathf::SmoothDamp;
    _smoothTarget.y = SmoothDamp(_smoothTarget.y, _target.y, _targetVelocity.y, _ySmoothTime);
    _smoothTarget.x = SmoothDamp(_smoothTarget.x, _target.x, _targetVelocity.x, _smoothTime);
    _smoothTarget.z = SmoothDamp(_smoothTarget.z, _target.z, _targetVelocity.z, _smoothTime);

    // The shorter way round; exactly 180 turns by +180.
    float diff = _targetRotationY - _smoothRotationY;
    // Wraps the difference into 0 to 360: from yaw 350 to 45 it is -305, which becomes 55, so the
    // camera turns forward by 55.
    float d = diff - std::floor(diff / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    // Aims at the current yaw plus the short turn, not at the raw target, so the yaw never needs
    // wrapping back and cannot jump.
    _smoothRotationY = SmoothDamp(_smoothRotationY, _smoothRotationY + d, _smoothRotationYVelocity, _smoothTime);
    _smoothCameraDistance = SmoothDamp(_smoothCameraDistance, _targetCameraDistance, _smoothCameraDistanceVelocity, _smoothTime);

    glm::vec3 direction = Engine::EulerToQuat({_smoothRotationX, _smoothRotationY, 0.0f}) * glm::vec3(0, 0, 1);
    float length = glm::length(direction);
    direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);
    _cameraOffset = -direction * _smoothCameraDistance;
    GetTransform().SetPosition(_smoothTarget + _cameraOffset);
    GetTransform().LookAt(_smoothTarget);

    _smoothFieldOfView = SmoothDamp(_smoothFieldOfView, GetTargetFieldOfView(), _fieldOfViewVelocity, _smoothTime);
    if (g_main) {
        g_main->SetFieldOfView(_smoothFieldOfView);
    }
}

} // namespace Keldrin
