/*
 * Converts between world space and pixels for a perspective camera. World to screen goes through
 * the view and projection matrices, while the way back skips them and rebuilds the point from the
 * field of view, so both paths must agree on the same left-handed convention.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

glm::mat4 CameraView::ViewMatrix() const {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    // Left-handed view space with +z ahead maps straight onto GL's clip space, so no axis flips.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // w equals the depth ahead, so it is zero in the camera's own plane; the tiny value avoids
    // dividing by zero. Behind the camera w is negative, which mirrors x and y, and the returned z
    // is negative too.
    float w = clip.w != 0.0f ? clip.w : 1e-20f;
    float x = (clip.x / w * 0.5f + 0.5f) * float(pixelWidth);
    float y = (clip.y / w * 0.5f + 0.5f) * float(pixelHeight);
    return {x, y, view.z};
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screen) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float nx = screen.x / float(pixelWidth) * 2.0f - 1.0f;
    float ny = screen.y / float(pixelHeight) * 2.0f - 1.0f;
    // At depth z half the view's height is z * tanHalf: with 60 degrees and z = 10 the top edge
    // lies about 5.77 above the centre.
    glm::vec3 local(nx * tanHalf * Aspect() * screen.z, ny * tanHalf * screen.z, screen.z);
    return position + rotation * local;
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void CameraView::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - position;
    // A target at the camera's own position gives no direction to normalize, so the rotation stays
    // as it was.
    if (glm::length(forward) < 1e-6f) {
        return;
    }
    rotation = glm::quatLookAtLH(glm::normalize(forward), up);
}

} // namespace Engine
