/*
 * Sorts a mixed list of items seen from the origin and compares the resulting indices. Opaque
 * items come first, by queue and then nearest first; transparent ones follow, farthest first, and
 * an item without a mesh is left out.
 */
#include "engine/render/DrawOrder.h"

#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <array>

namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::RenderItem;
using Engine::Shader;

glm::mat4 At(float z) { return glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, z)); }

TEST(DrawOrderTest, OpaqueByQueueFrontToBackThenTransparentBackToFront) {
    // All three vertices coincide at zero, so an item's distance comes from its matrix alone.
    Mesh point;
    const std::array<glm::vec3, 3> v = {glm::vec3(0), glm::vec3(0), glm::vec3(0)};
    point.SetVertices(v);
    Material chunks(Shader::Find("Keldrin/Block"));
    chunks.SetRenderQueue(1950);
    Material custom(Shader::Find("Keldrin/Block"));
    custom.SetRenderQueue(1940);
    Material opaque(Shader::Find("Keldrin/Block"));
    Material glass(Shader::Find("Keldrin/Translucent"));
    std::vector<RenderItem> items = {
        {&point, &opaque, At(30)},  // 0
        {&point, &glass, At(5)},    // 1
        {&point, &opaque, At(10)},  // 2
        {&point, &chunks, At(50)},  // 3
        {&point, &glass, At(40)},   // 4
        {&point, &custom, At(90)},  // 5
        {nullptr, &opaque, At(1)},  // 6: nothing to draw
    };
    std::vector<uint32_t> order;
    std::vector<float> scratch;
    Engine::SortDrawOrder(items, glm::vec3(0), order, scratch);
    // Queue 1940 leads although its item is farthest (5), then 1950 (3), then the default queue at
    // 10 and 30 (2, 0), and last the glass at 40 before 5 (4, 1).
    EXPECT_EQ(order, (std::vector<uint32_t>{5, 3, 2, 0, 4, 1}));
}

} // namespace
