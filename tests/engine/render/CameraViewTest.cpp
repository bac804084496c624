/*
 * Checks the camera's projection from world to screen and back. Screen points are in pixels from
 * the bottom left, with the depth in front of the camera as z. Most tests share one camera, placed
 * so that expected pixels follow from simple geometry.
 */
#include "engine/render/CameraView.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::CameraView;

CameraView Camera() {
    CameraView c;
    c.position = {0, 0, -10};
    c.fieldOfView = 60.0f;
    c.pixelWidth = 540;
    c.pixelHeight = 1170;
    return c;
}

TEST(CameraViewTest, CentreAheadMapsToScreenCentreWithDepth) {
    // The origin lies 10 units straight ahead, so it lands at half of 540 by 1170 with depth 10.
    glm::vec3 p = Camera().WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(p.x, 270.0f, 1e-3f);
    EXPECT_NEAR(p.y, 585.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

TEST(CameraViewTest, ScreenOriginIsBottomLeftAndXGrowsToTheRight) {
    CameraView c = Camera();
    glm::vec3 up = c.WorldToScreenPoint({0, 1, 0});
    glm::vec3 right = c.WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(up.y, 585.0f);
    EXPECT_GT(right.x, 270.0f);
    // At the top edge of the vertical field of view the point reaches the screen's top row.
    float topY = 10.0f * std::tan(glm::radians(30.0f));
    // Half of the 60 degree field is 30, so at depth 10 the top edge is about 5.77 units up.
    EXPECT_NEAR(c.WorldToScreenPoint({0, topY, 0}).y, 1170.0f, 1e-2f);
}

TEST(CameraViewTest, YawOfNinetyDegreesLooksAlongPlusX) {
    CameraView c;
    c.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::vec3 f = c.Forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.z, 0.0f, 1e-5f);
    // Positive depth means the point is in front of the camera.
    EXPECT_GT(c.WorldToScreenPoint({5, 0, 0}).z, 0.0f);
}

TEST(CameraViewTest, ScreenPointToRayRoundTripsThroughWorldToScreenPoint) {
    CameraView c = Camera();
    c.position = {14, 40, -20};
    c.LookAt({14, 1, 14});
    const glm::vec2 pixels[] = {{0, 0}, {540, 1170}, {100, 900}, {270, 585}};
    for (const glm::vec2& px : pixels) {
        Engine::Ray ray = c.ScreenPointToRay(px);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Any point along the ray must project back to its pixel; 25 is just one distance.
        glm::vec3 back = c.WorldToScreenPoint(ray.GetPoint(25.0f));
        EXPECT_NEAR(back.x, px.x, 0.05f);
        EXPECT_NEAR(back.y, px.y, 0.05f);
    }
}

} // namespace
