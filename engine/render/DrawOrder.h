#pragma once
// The order the renderer draws in: opaque by queue then front to back, transparent by queue then back to front.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

// One mesh to draw with one material at a placement.
struct RenderItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 localToWorld{1.0f};
    uint32_t layerMask = 1;                                  // Bit of the object's layer, tested against the camera's mask
    bool castShadows = false;                                // Drawn into the shadow map when shadows are on
    bool receiveShadows = false;                             // Darkened where the shadow map says so
};

// Fills order with indices into items in drawing order (reuses order's storage).
void SortDrawOrder(const std::vector<RenderItem>& items, const glm::vec3& cameraPosition, std::vector<uint32_t>& order,
                   std::vector<float>& scratchDistances);

} // namespace Engine
