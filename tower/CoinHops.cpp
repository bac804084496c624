/*
 * Tests a line against a plane with dot products along the plane's normal.
 */
#include "tower/CoinHops.h"

namespace Keldrin {

bool LinePlaneIntersection(glm::vec3& intersection, glm::vec3 linePoint, glm::vec3 lineVec, glm::vec3 planeNormal,
                           glm::vec3 planePoint) {
    intersection = glm::vec3(0.0f);
    float d = glm::dot(lineVec, planeNormal);
    // An exact comparison: a nearly parallel line still goes on to the division below.
    if (d == 0.0f) {
        return false;
    }
    float k = glm::dot(planePoint - linePoint, planeNormal) / d;
    float length = glm::length(lineVec);
    glm::vec3 unit = length > 0.00001f ? lineVec / length : glm::vec3(0.0f);
    intersection = linePoint + k * unit;
    return true;
}

} // namespace Keldrin
