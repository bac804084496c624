/*
 * Checks how the camera rig eases towards its goals: the tests set a target, height, yaw or
 * emission, run frames, and compare the smoothed values and the transform with expected numbers.
 * The fixture puts a camera and the rig on one object and hands the rig the state, mesh and map.
 * Easing advances only with frames, so settled values are read after many of them.
 */
#include "tower/CameraForwardSmooth.h"

#include "core/TowerState.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using Keldrin::CameraForwardSmooth;

class CameraForwardSmoothTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& meshObject = Engine::GameObject::Create("Mesh");
        mesh = &meshObject.AddComponent<Keldrin::MeshController>();
        map = std::make_unique<Keldrin::MapGenerator>(resources, Engine::Lazy<Keldrin::Sequence>());
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        rig = &cameraObject.AddComponent<CameraForwardSmooth>();
        // The rig reads these very objects later on: changing the mode, emission or map height
        // afterwards changes its answers, which the field of view test relies on.
        rig->Construct(state, *mesh, *map);
    }
    void TearDown() override {
        // Main is static and would otherwise still point at this test's camera when the next test
        // begins.
        CameraForwardSmooth::SetMain(nullptr);
        EngineFixture::TearDown();
    }

    Keldrin::TowerState state;
    Keldrin::ResourcesController resources;
    std::unique_ptr<Keldrin::MapGenerator> map;
    Keldrin::MeshController* mesh = nullptr;
    Engine::Camera* camera = nullptr;
    CameraForwardSmooth* rig = nullptr;
};

TEST_F(CameraForwardSmoothTest, MainIsTheCameraOnTheRigsObject) { EXPECT_EQ(CameraForwardSmooth::Main(), camera); }

TEST_F(CameraForwardSmoothTest, FieldOfViewTargetFollowsSpeedHoldAndHeight) {
    struct Case {
        const char* name;
        int speed, perClick;
        bool hold;
        int height;
        Keldrin::GameMode mode;
        float fov;
    };
    const Case cases[] = {
        {"idle", 5, 1, false, 6, Keldrin::GameMode::Auto, 29.833334f},
        {"holding at 20", 20, 1, true, 10, Keldrin::GameMode::Auto, 35.0f},
        {"holding at 90 with four a click, grid of 12", 90, 4, true, 12, Keldrin::GameMode::Auto, 56.0f},
        {"tap challenge", 90, 4, true, 12, Keldrin::GameMode::Tap, 45.0f},
    };
    // No frame runs between rows, so the target must follow from the current inputs alone. The
    // last two rows differ only in mode, which takes 56 down to 45.
    for (const auto& c : cases) {
        mesh->SetEmission(c.speed, c.perClick, c.hold);
        map->Height = c.height;
        state.Mode = c.mode;
        EXPECT_NEAR(rig->GetTargetFieldOfView(), c.fov, 1e-4f) << c.name;
    }
}

TEST_F(CameraForwardSmoothTest, SettlesInTheRestPoseAroundItsTarget) {
    // SetY decides the look height, not the 7 passed to SetTarget: the rig looks at y = 0 + 2,
    // with x and z from the target.
    rig->SetY(0.0f);
    rig->SetTarget({10.0f, 7.0f, 18.0f});
    Frames(200, 0.05);
    const glm::vec3 look(10.0f, 2.0f, 18.0f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(rig->SmoothTarget(), look, 1e-2f)));
    glm::vec3 forward = Engine::EulerToQuat({51.0f, 45.0f, 0.0f}) * glm::vec3(0, 0, 1);
    glm::vec3 expected = look - forward * 60.0f;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(rig->GetTransform().Position(), expected, 5e-2f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(rig->GetTransform().Forward(), forward, 1e-3f)));
    EXPECT_NEAR(camera->FieldOfView(), rig->GetTargetFieldOfView(), 1e-2f);
}

TEST_F(CameraForwardSmoothTest, YawTakesTheShorterWay) {
    rig->AutoRotate = true;
    // The target yaw is 45 + 360 times the argument, so 0.75 below gives 45 + 270 = 315.
    rig->SetOuterWalls(1.0f);  // 405: the same heading as 45
    EXPECT_FLOAT_EQ(rig->TargetRotationY(), 405.0f);
    Frames(20, 0.05);
    EXPECT_NEAR(rig->SmoothRotationY(), 45.0f, 1e-4f);
    rig->SetOuterWalls(0.75f);  // 315: ninety degrees back, not 270 forward
    Frames(200, 0.05);
    // The smoothed yaw is not wrapped back into 0 to 360: 45 - 90 = -45, the same heading as 315.
    EXPECT_NEAR(rig->SmoothRotationY(), -45.0f, 0.05f);
}

TEST_F(CameraForwardSmoothTest, ChangeYMovesThePictureAtOnceAndManualHoldsIt) {
    rig->SetY(10.0f);
    Frames(100, 0.05);
    float before = rig->GetTransform().Position().y;
    // The shift needs no frame and leaves the target at 10 + 2 = 12; the gap of 6 is eased away
    // once manual input is off.
    rig->ChangeY(6.0f);
    EXPECT_NEAR(rig->GetTransform().Position().y, before - 6.0f, 1e-4f);
    EXPECT_NEAR(rig->SmoothTarget().y, 12.0f - 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->Target().y, 12.0f);
    rig->TurnManualInput(true);
    rig->GetTransform().SetPosition({1, 2, 3});
    Frames(10, 0.05);
    EXPECT_EQ(rig->GetTransform().Position(), glm::vec3(1, 2, 3));
    rig->TurnManualInput(false);
    Frames(200, 0.05);
    EXPECT_NEAR(rig->SmoothTarget().y, 12.0f, 1e-2f);
}

TEST_F(CameraForwardSmoothTest, TimeScaleZeroFreezesTheRig) {
    rig->SetTarget({0.0f, 0.0f, 0.0f});
    // Three frames are far fewer than the 200 used elsewhere to settle, so the freeze is meant to
    // catch the rig on its way.
    Frames(3, 0.05);
    glm::vec3 at = rig->SmoothTarget();
    Engine::Time::SetTimeScale(0.0f);
    Frames(20, 0.05);
    EXPECT_EQ(rig->SmoothTarget(), at);
}

} // namespace
