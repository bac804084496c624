#pragma once
// The follow rig of the tower's main camera: it orbits a look-at point at a fixed pitch, yaw and
// distance, the point following the newest block, every quantity smoothed so the camera never
// jumps; the field of view widens with the build speed, holding and the height of the grid.

#include "engine/Container.h"
#include "engine/Resources.h"

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
}

namespace Keldrin {

class MapGenerator;
class MeshController;
class TowerState;

class CameraForwardSmooth : public Engine::Injectable<CameraForwardSmooth> {
public:
    static constexpr float DefaultCameraDistance = 60.0f;

    CameraForwardSmooth() { SetExecutionOrder(-100); }     // Moves before what follows the camera
    CameraForwardSmooth(const CameraForwardSmooth&) = delete;

    static Engine::Camera* Main();                         // The tower scene's main camera
    static void SetMain(Engine::Camera* camera);

    void Construct(TowerState& state, MeshController& mesh, MapGenerator& mapGenerator);
    // The scene's "AutoRotate" setting; false when the scene data has none (or no bool).
    static bool ReadAutoRotate(const Engine::Json& scene);

    bool IsRotation = false;   // The outer walls of a floor are being handed out
    bool AutoRotate = false;   // Turns the camera round the floor while its outer walls are built

    float GetTargetFieldOfView() const;
    void SetOuterWalls(float progress);                    // With AutoRotate: yaw target progress x 360 + 45
    void SetAxis(glm::ivec3 center, glm::ivec3 size);      // Centre of the current floor
    void SetTarget(glm::vec3 target);                      // Look-at x and z; distance back to 60
    void ChangeY(float offset);                            // The tower moved down: so does the picture, at once
    void SetY(float y);                                    // Camera height, look-at height and its target: y + 2
    void TurnManualInput(bool enabled);                    // A scripted scene moves the camera itself

    glm::vec3 Target() const { return _target; }
    glm::vec3 SmoothTarget() const { return _smoothTarget; }
    float TargetRotationY() const { return _targetRotationY; }
    float SmoothRotationY() const { return _smoothRotationY; }
    float TargetCameraDistance() const { return _targetCameraDistance; }
    float SmoothCameraDistance() const { return _smoothCameraDistance; }
    float SmoothFieldOfView() const { return _smoothFieldOfView; }
    bool IsManual() const { return _manual; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    TowerState* _state = nullptr;
    MeshController* _mesh = nullptr;
    MapGenerator* _mapGenerator = nullptr;
    glm::vec3 _target{14.0f, 1.0f, 14.0f};
    float _smoothTime = 1.0f;
    float _ySmoothTime = 1.0f;
    glm::vec3 _targetVelocity{0.0f};
    glm::vec3 _cameraOffset{0.0f};
    glm::vec3 _axis{14.0f, 0.0f, 14.0f};
    glm::vec3 _smoothTarget{14.0f, 1.0f, 14.0f};
    float _smoothFieldOfView = 50.0f;
    float _fieldOfViewVelocity = 0.0f;
    float _targetRotationY = 45.0f;
    float _smoothRotationX = 51.0f;
    float _smoothRotationY = 45.0f;
    float _smoothRotationYVelocity = 0.0f;
    float _targetCameraDistance = DefaultCameraDistance;
    float _smoothCameraDistance = DefaultCameraDistance;
    float _smoothCameraDistanceVelocity = 0.0f;
    bool _manual = false;
    bool _attached = false;
};

} // namespace Keldrin
