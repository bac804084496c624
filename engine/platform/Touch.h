#pragma once
// Touches: finger ids, pixel positions with the origin at the bottom left, and phases.

#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};                               // Pixels from the bottom left
    glm::vec2 deltaPosition{0.0f};                          // Movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
