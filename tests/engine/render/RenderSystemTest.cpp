/*
 * Builds small scenes and renders them with a headless renderer, then reads its statistics and the
 * list of items last drawn. RenderFrame goes through the enabled cameras, takes the light into the
 * active render settings, turns billboards and applies animator poses. Component changes therefore
 * show in the results only after the next RenderFrame. Scene and render settings are shared by the
 * process, so the fixture resets both after each test.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"

#include <glm/gtc/matrix_access.hpp>
#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Engine;

std::shared_ptr<Mesh> Triangle() {
    auto m = std::make_shared<Mesh>();
    const std::array<glm::vec3, 3> v = {glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)};
    const std::array<uint32_t, 3> t = {0, 1, 2};
    m->SetVertices(v);
    m->SetTriangles(t);
    return m;
}

class RenderSystemTest : public ::testing::Test {
protected:
    void TearDown() override {
        SceneManager::Reset();
        RenderSettings::Reset();
    }
    // Makes an object with the parts it needs to be drawn: a mesh filter for the shape and a mesh
    // renderer for the material. All such objects share the fixture's one mesh.
    GameObject& Drawn(const char* name, std::shared_ptr<Material> material, glm::vec3 at = glm::vec3(0)) {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<MeshFilter>().SetSharedMesh(_mesh);
        o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        return o;
    }
    RenderSystem _render{CreateHeadlessRenderer()};
    std::shared_ptr<Mesh> _mesh = Triangle();
    std::shared_ptr<Material> _material = std::make_shared<Material>(Shader::Find("Keldrin/Block"));
};

TEST_F(RenderSystemTest, EachCameraDrawsTheLayersOfItsMask) {
    GameObject& main = GameObject::Create("Main");
    main.SetTag("MainCamera");
    main.AddComponent<Camera>();
    GameObject& overlay = GameObject::Create("Overlay");
    Camera& overlayCamera = overlay.AddComponent<Camera>();
    // The mask has one bit for each layer, so this camera sees the UI layer alone. The main camera
    // keeps the default mask, which takes in that layer too.
    overlayCamera.SetCullingMask(1u << Layers::UI);
    Drawn("a", _material);
    Drawn("b", _material).SetLayer(Layers::UI);
    Drawn("hidden", _material).SetActive(false);
    _render.RenderFrame();
    EXPECT_EQ(_render.GetRenderer().Stats().cameras, 2);
    // Two for the main camera and one for the overlay make 3; the inactive object adds none.
    EXPECT_EQ(_render.GetRenderer().Stats().drawCalls, 3) << "main draws a and b, the overlay only b";
    EXPECT_EQ(Camera::Main(), main.GetComponent<Camera>());
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndMainPrefersTheTag) {
    GameObject& late = GameObject::Create("late");
    late.AddComponent<Camera>().SetDepth(5);
    GameObject& early = GameObject::Create("early");
    early.AddComponent<Camera>().SetDepth(-1);
    // The list is kept by depth and not by creation, so -1 stands before 5 although it was made
    // second.
    ASSERT_EQ(Camera::Enabled().size(), 2u);
    EXPECT_EQ(Camera::Enabled()[0], early.GetComponent<Camera>());
    EXPECT_EQ(Camera::Main(), early.GetComponent<Camera>()) << "untagged: the first enabled";
    late.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), late.GetComponent<Camera>());
    // A new depth moves the camera in the list at once: 10 now comes after 5.
    early.GetComponent<Camera>()->SetDepth(10);
    EXPECT_EQ(Camera::Enabled()[0], late.GetComponent<Camera>());
}

// Until GetMaterial is called, the renderer draws with the shared material itself. The first call
// makes the copy, so changing its colour leaves other users of the shared one alone.
TEST_F(RenderSystemTest, OwnMaterialIsACopyMadeOnFirstUse) {
    GameObject& o = GameObject::Create("a");
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(_material);
    EXPECT_EQ(r.DrawnMaterial(), _material.get());
    Material* own = r.GetMaterial();
    own->SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_NE(own, _material.get());
    EXPECT_EQ(r.DrawnMaterial(), own);
    EXPECT_EQ(_material->GetColor("_Color"), Color::White());
    EXPECT_EQ(r.GetMaterial(), own) << "the same copy every time";
    // Assigning a shared material drops the own copy, even when it is the same shared one as
    // before.
    r.SetSharedMaterial(_material);
    EXPECT_FALSE(r.HasOwnMaterial());
}

TEST_F(RenderSystemTest, PostEffectIsSwitchedByItsComponent) {
    GameObject& cam = GameObject::Create("cam");
    cam.AddComponent<Camera>();
    Drawn("a", _material);
    _render.RenderFrame();
    EXPECT_EQ(_render.GetRenderer().Stats().postEffects, 0);
    auto& effect = cam.AddComponent<PostEffect>(std::make_shared<Material>(Shader::Find("Keldrin/Blit")));
    _render.RenderFrame();
    EXPECT_EQ(_render.GetRenderer().Stats().postEffects, 1);
    // Destroys only the component; the camera stays and draws the next frame without the effect.
    GameObject::Destroy(effect);
    _render.RenderFrame();
    EXPECT_EQ(_render.GetRenderer().Stats().postEffects, 0);
}

TEST_F(RenderSystemTest, TheFirstLightSetsTheRenderSettingsLight) {
    GameObject& cam = GameObject::Create("cam");
    cam.AddComponent<Camera>();
    GameObject& sun = GameObject::Create("sun");
    // Turning by 90 degrees about x takes forward from (0, 0, 1) to (0, -1, 0).
    sun.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    Light& light = sun.AddComponent<Light>();
    light.SetColor({0.717f, 0.717f, 0.717f, 1});
    light.SetIntensity(3.0f);
    // The light's values reach the active settings while a frame is rendered, so they are read
    // after this.
    _render.RenderFrame();
    const RenderSettings& s = RenderSettings::Active();
    EXPECT_FLOAT_EQ(s.lightIntensity, 3.0f);
    EXPECT_FLOAT_EQ(s.lightColor.r, 0.717f);
    EXPECT_NEAR(s.lightDirection.y, -1.0f, 1e-5f) << "pitched 90 degrees down, it shines straight down";
}

TEST_F(RenderSystemTest, BillboardsTurnWithTheMainCamera) {
    GameObject& cam = GameObject::Create("cam");
    cam.AddComponent<Camera>();
    cam.GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    GameObject& sign = Drawn("sign", _material);
    sign.AddComponent<Billboard>();
    _render.RenderFrame();
    glm::vec3 f = sign.GetTransform().Forward();
    // A turn of 45 degrees about y makes forward (sin 45, 0, cos 45), and both parts are the
    // square root of 0.5. The sign itself was never rotated, so this comes from the camera.
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5f);
}

TEST_F(RenderSystemTest, SkinnedRendererSwitchesMeshAndIsDrawnInTheAnimatorsPose) {
    GameObject& cam = GameObject::Create("cam");
    cam.AddComponent<Camera>();
    // Poses are registered by name for the whole process. This one raises the object by the
    // state's time in seconds, and only while walking, so the height shows which time the animator
    // passed in.
    Animator::RegisterPose("Lift", [](std::string_view state, float seconds) {
        AnimatorPose pose;
        if (state == "Walking") {
            pose.position.y = seconds;
        }
        return pose;
    });
    GameObject& npc = GameObject::Create("npc");
    npc.GetTransform().SetPosition({5, 0, 0});
    Animator& animator = npc.AddComponent<Animator>("Lift");
    // The renderer sits on a child of the animated object, so the pose has to reach it through the
    // parent.
    GameObject& body = GameObject::Create("body", &npc);
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMaterial(_material);
    _render.RenderFrame();
    EXPECT_TRUE(_render.LastItems().empty()) << "no mesh yet";
    skin.SetSharedMesh(_mesh);
    animator.SetSpeed(2.0f);
    animator.SetTrigger("Walking");
    // This step takes the trigger and enters the state; its 0.1 seconds are not counted towards
    // the state's time.
    animator.Step(0.1f);
    EXPECT_EQ(animator.State(), "Walking");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f) << "the trigger's frame starts the state";
    animator.Step(0.25f);
    // Speed scales the time: 0.25 seconds at speed 2 make 0.5.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    _render.RenderFrame();
    ASSERT_EQ(_render.LastItems().size(), 1u);
    // Column 3 of the matrix holds the translation: x = 5 comes from the parent's position and y =
    // 0.5 from the pose.
    glm::vec4 origin = glm::column(_render.LastItems()[0].localToWorld, 3);
    EXPECT_FLOAT_EQ(origin.x, 5.0f);
    EXPECT_FLOAT_EQ(origin.y, 0.5f);
    EXPECT_EQ(npc.GetTransform().Position().y, 0.0f) << "the pose leaves the transform to game code";
    // Takes the pose out of the shared registry, which the fixture's TearDown does not do.
    Animator::ClearPoses();
}

TEST_F(RenderSystemTest, TriggersAreTakenOldestFirstAndCanBeReset) {
    GameObject& o = GameObject::Create("o");
    Animator& a = o.AddComponent<Animator>();
    EXPECT_EQ(a.State(), "Idle");
    a.SetTrigger("Open");
    a.SetTrigger("FastOpen");
    // Removes the older trigger, so the next step takes the one behind it.
    a.ResetTrigger("Open");
    EXPECT_FALSE(a.IsTriggerSet("Open"));
    a.Step(0.0f);
    EXPECT_EQ(a.State(), "FastOpen");
    a.SetTrigger("Walking");
    a.SetTrigger("Idle");
    // Each step takes one trigger: the first enters Walking and the second Idle. If the newest
    // were taken first, the state would end as Walking.
    a.Step(0.0f);
    a.Step(0.0f);
    EXPECT_EQ(a.State(), "Idle");
}

} // namespace
