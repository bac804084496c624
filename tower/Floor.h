#pragma once
// The root of one floor layout resource.

#include "tower/Layout.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Keldrin {

struct Floor {
    std::vector<int32_t> Walls;    // Palette indices whose blocks count as walls where two floors meet
    Keldrin::Layout Layout;
    glm::ivec3 Size{0, 0, 0};      // Extent in cells along X and Z, height y in layers

    friend bool operator==(const Floor&, const Floor&) = default;
};

} // namespace Keldrin
