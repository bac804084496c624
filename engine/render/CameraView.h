#pragma once
// A perspective camera's pose and projection, and the mapping between world and screen pixels.
// Screen points have their origin at the bottom left; the camera looks along its local +z (left-handed, y up).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};                   // Unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;                               // Vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int pixelWidth = 540;
    int pixelHeight = 1170;

    float Aspect() const { return pixelHeight > 0 ? float(pixelWidth) / float(pixelHeight) : 1.0f; }
    glm::vec3 Forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::mat4 ViewMatrix() const;                            // World to camera space (+z ahead)
    glm::mat4 ProjectionMatrix() const;                      // Camera space to GL clip space
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const; // x, y in pixels from the bottom left; z the depth ahead of the camera
    Ray ScreenPointToRay(const glm::vec2& screen) const;     // From the near plane through the pixel
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const; // A pixel at depth z back into the world

    void LookAt(const glm::vec3& target, const glm::vec3& up = {0.0f, 1.0f, 0.0f}); // Turns to face the target
};

} // namespace Engine
