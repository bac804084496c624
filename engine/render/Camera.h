#pragma once
// A perspective camera on a scene object: what it draws, where to, and the world/screen mapping.

#include "engine/Object.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    static Camera* Main();                                  // The enabled camera tagged "MainCamera", else the first enabled one
    static const std::vector<Camera*>& Enabled();           // Every active and enabled camera

    float FieldOfView() const { return _fieldOfView; }      // Vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    uint32_t CullingMask() const { return _cullingMask; }   // Bit per layer
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    float Depth() const { return _depth; }                  // Cameras draw in rising depth
    void SetDepth(float depth);
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); } // None: the screen

    int PixelWidth() const;                                 // The target's size, or the screen's
    int PixelHeight() const;
    CameraView View() const;                                // Pose from the transform, projection from the settings
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const; // Pixels from the bottom left, z the depth ahead
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    uint32_t _cullingMask = ~0u;
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _target;
    bool _registered = false;
};

} // namespace Engine
