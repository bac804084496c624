// The GL ES renderer on an offscreen context: render textures with a post effect, dynamic meshes refilled
// in place, and culling with clockwise fronts. Skipped where no GL ES 3 context can be made.
#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/DemoScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <glm/ext/matrix_transform.hpp>
#include <dlfcn.h>
#include <initializer_list>

namespace {

using namespace Engine;

// Side of the square window in pixels; (32, 32) is the middle pixel that several tests sample.
constexpr int Size = 64;

// Each test gets its own window and renderer, with a frame already begun, so a test that draws
// once needs no BeginFrame. Statistics add up until the next BeginFrame, which is why tests that
// compare counts between draws call it again.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps Mesa's driver loaded so LeakSanitizer can still see its statics after the context goes.
        for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            // RTLD_NODELETE keeps the library mapped even after its last user closes it. The
            // result is ignored, because dlopen just returns null for a library this machine does
            // not have.
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
        WindowOptions options;
        options.width = Size;
        options.height = Size;
        std::string error;
        // A skip in SetUp keeps the test body from running, so no test sees the null renderer;
        // TearDown still runs and resets an empty pointer.
        if (!_window.Open(options, error)) {
            GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << ")";
        }
        _renderer = CreateGlRenderer();
        _renderer->BeginFrame(Size, Size);
    }
    // Destroys the renderer while the window is still open; the window member goes only later,
    // with the fixture.
    void TearDown() override { _renderer.reset(); }

    // Leaves out alpha. Rows count from the bottom of the picture, so in a 64-pixel image y = 60
    // is near the top.
    glm::ivec3 Pixel(const Image& image, int x, int y) {
        const uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    SdlWindow _window;
    std::unique_ptr<Renderer> _renderer;
};

// The triangles run bottom left, top left, bottom right and so on, which is clockwise for a viewer
// on the -z side looking along +z. Seen from +z the same order is anticlockwise, and the culling
// test relies on that.
std::shared_ptr<Mesh> UnitQuadFacingMinusZ(float half) {
    auto mesh = std::make_shared<Mesh>();
    const std::array<glm::vec3, 4> v = {glm::vec3(-half, -half, 0), {half, -half, 0}, {-half, half, 0}, {half, half, 0}};
    const std::array<uint32_t, 6> t = {0, 2, 1, 2, 3, 1};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    return mesh;
}

// Stands at z = -5 with the default rotation, which looks along +z towards the origin. Target and
// post effect stay unset, so the picture goes to the screen unless a test fills them in. The black
// background makes any drawn white pixel stand out.
CameraDraw LookingAtOrigin(int width, int height) {
    CameraDraw draw;
    draw.view.position = {0, 0, -5};
    draw.view.pixelWidth = width;
    draw.view.pixelHeight = height;
    draw.backgroundColor = {0, 0, 0, 1};
    return draw;
}

TEST_F(GlRendererTest, InterfaceShowsPicturesTheRightWayUp) {
    // Loaded the usual way: the bottom row (blue) first in memory, the top row (red) last.
    auto picture = std::make_shared<Texture>(1, 2, std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255});
    // Point sampling keeps the two texels from blending, so the checks can ask for exact red and
    // blue.
    picture->SetFilter(FilterMode::Point);
    auto sheet = UI::SpriteSheet::FromGrid("pic", picture, {1, 2}, 1, 1);
    GameObject& canvasObject = GameObject::Create("Canvas");
    UI::Canvas& canvas = canvasObject.AddComponent<UI::Canvas>();
    // One canvas unit is one pixel, whatever the window's size.
    canvas.SetScaleFactor(1.0f);
    GameObject& left = GameObject::Create("sprite", &canvasObject);
    auto& lrt = left.AddComponent<UI::RectTransform>();
    // The anchors cover the left half and the zero size delta adds nothing, so the sprite fills x
    // from 0 to 32. The raw image gets 32 to 64 in the same way, and the checks read the middle
    // columns, 16 and 48.
    lrt.SetAnchors({0, 0}, {0.5f, 1});
    lrt.SetSizeDelta({0, 0});
    left.AddComponent<UI::Image>().SetSprite(sheet->GetShared(0));
    GameObject& right = GameObject::Create("raw", &canvasObject);
    auto& rrt = right.AddComponent<UI::RectTransform>();
    rrt.SetAnchors({0.5f, 0}, {1, 1});
    rrt.SetSizeDelta({0, 0});
    right.AddComponent<UI::RawImage>().SetTexture(picture);

    // A camera without items comes first, so the interface is drawn over its plain background.
    _renderer->DrawCamera(LookingAtOrigin(Size, Size), {}, RenderSettings{});
    UI::UIRenderer ui(*_renderer);
    ui.RenderCanvas(canvas);
    Image screen;
    ASSERT_TRUE(_renderer->ReadScreen(screen));
    // The pixels are already held in the image, so the canvas objects can go before the checks.
    SceneManager::Reset();
    EXPECT_EQ(Pixel(screen, 16, 60), glm::ivec3(255, 0, 0)) << "sprite: the picture's top at the top";
    EXPECT_EQ(Pixel(screen, 16, 4), glm::ivec3(0, 0, 255));
    EXPECT_EQ(Pixel(screen, 48, 60), glm::ivec3(255, 0, 0)) << "raw image: the picture's top at the top";
    EXPECT_EQ(Pixel(screen, 48, 4), glm::ivec3(0, 0, 255));
}

TEST_F(GlRendererTest, CameraIntoRenderTextureThroughAPostEffect) {
    RenderTexture target(32, 16);
    Material white(Shader::Find("Keldrin/Unlit"));
    // Half a side of 10, seen from 5 away, is large enough to cover the sampled middle of the
    // target.
    auto quad = UnitQuadFacingMinusZ(10.0f);
    std::vector<RenderItem> items = {{quad.get(), &white, glm::mat4(1.0f)}};
    Material grade(Shader::Find("Keldrin/Blit"));
    // The blit multiplies the white picture by this colour, so each channel of the result shows
    // its own factor.
    grade.SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    CameraDraw draw = LookingAtOrigin(32, 16);
    draw.target = &target;
    draw.postEffect = &grade;
    _renderer->DrawCamera(draw, items, RenderSettings{});
    Image image;
    ASSERT_TRUE(_renderer->ReadTexture(target, image));
    EXPECT_EQ(image.width, 32);
    glm::ivec3 p = Pixel(image, 16, 8);
    EXPECT_EQ(p.r, 255);
    // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of one.
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(_renderer->Stats().postEffects, 1);
}

TEST_F(GlRendererTest, DynamicMeshIsUploadedOnlyWhenItChanges) {
    Material white(Shader::Find("Keldrin/Unlit"));
    auto quad = UnitQuadFacingMinusZ(1.0f);
    quad->MarkDynamic();
    std::vector<RenderItem> items = {{quad.get(), &white, glm::mat4(1.0f)}};
    const CameraDraw draw = LookingAtOrigin(Size, Size);
    // Draws one whole frame and returns the uploads counted in it. BeginFrame restarts the count,
    // so the second, unchanged frame reports 0 and not the 1 of the first.
    auto frame = [&] {
        _renderer->BeginFrame(Size, Size);
        _renderer->DrawCamera(draw, items, RenderSettings{});
        _renderer->EndFrame();
        return _renderer->Stats().meshUploads;
    };
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(frame(), 0);
    // Writing through EditVertices has to be followed by MarkModified, which tells the renderer
    // that its copy is stale. Only the top right corner moves outwards, so the middle pixel stays
    // covered.
    quad->EditVertices()[3].x = 2.0f;
    quad->MarkModified();
    EXPECT_EQ(frame(), 1);
    Image screen;
    _renderer->ReadScreen(screen);
    EXPECT_EQ(Pixel(screen, 32, 32), glm::ivec3(255, 255, 255));
}

TEST_F(GlRendererTest, HardShadowsDarkenTheGroundUnderACasterOnlyWhenOn) {
    Material white(Shader::Find("Keldrin/LitTextured"));
    auto ground = std::make_shared<Mesh>();
    const std::array<glm::vec3, 4> v = {glm::vec3(-20, 0, -20), {20, 0, -20}, {-20, 0, 20}, {20, 0, 20}};
    // The same index pattern as the upright quad, here clockwise seen from above, so the ground's
    // front and its recalculated normals face up.
    const std::array<uint32_t, 6> t = {0, 2, 1, 2, 3, 1};
    ground->SetVertices(v);
    ground->SetTriangles(t);
    ground->RecalculateNormals();
    auto cube = DemoScene::MakeCube(Color::White(), Color::White(), Color::White());
    // Lifted by 2, the cube leaves a gap through which the camera sees the ground at the origin.
    glm::mat4 lifted = glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0));
    std::vector<RenderItem> items = {{ground.get(), &white, glm::mat4(1.0f), 1, true, true},
                                     {cube.get(), &white, lifted, 1, true, true}};
    CameraDraw draw = LookingAtOrigin(Size, Size);
    draw.view.position = {0, 10, -10};
    draw.view.LookAt({0, 0, 0});
    RenderSettings settings;
    settings.ambientLight = {0.2f, 0.2f, 0.2f, 1};
    // Light falling straight down puts the shadow directly below the cube: the origin lies in it,
    // while a point 3 to the side does not.
    settings.lightDirection = {0, -1, 0};
    // Reads the screen afresh at every call, so it measures the latest draw. It returns the green
    // channel at the pixel where the world point lands.
    auto brightness = [&](glm::vec3 world) {
        Image screen;
        _renderer->ReadScreen(screen);
        glm::vec3 p = draw.view.WorldToScreenPoint(world);
        return Pixel(screen, int(p.x), int(p.y)).g;
    };
    settings.shadows = ShadowQuality::Off;
    _renderer->DrawCamera(draw, items, settings);
    EXPECT_EQ(brightness({0, 0, 0}), 255);
    EXPECT_EQ(_renderer->Stats().shadowCasters, 0);
    settings.shadows = ShadowQuality::Hard;
    _renderer->BeginFrame(Size, Size);
    _renderer->DrawCamera(draw, items, settings);
    // The ground counts as a caster too, not only the cube.
    EXPECT_EQ(_renderer->Stats().shadowCasters, 2);
    // Ambient 0.2 of white is 0.2 * 255 = 51; the direct light adds nothing here.
    EXPECT_NEAR(brightness({0, 0, 0}), 51, 3) << "under the cube only the ambient light is left";
    EXPECT_EQ(brightness({3, 0, 0}), 255) << "beside it the light still reaches";
    EXPECT_EQ(brightness({0, 1, -0.5f}), 255) << "the cube's lit top does not shadow itself";
}

TEST_F(GlRendererTest, MeshWhoseIndicesOutrunItsVerticesIsNotDrawn) {
    Material white(Shader::Find("Keldrin/Unlit"));
    auto quad = UnitQuadFacingMinusZ(1.0f);
    quad->SetName("chunk 3");
    // Resizing through EditVertices leaves the triangles as they were: they still use indices 2
    // and 3, but only vertices 0 and 1 remain. SetTriangles would have refused such indices.
    quad->EditVertices().resize(2);
    quad->MarkModified();
    std::vector<RenderItem> items = {{quad.get(), &white, glm::mat4(1.0f)}};
    // Has to exist before the draw, since it is the draw that logs the mesh's name.
    LogCapture log;
    _renderer->DrawCamera(LookingAtOrigin(Size, Size), items, RenderSettings{});
    EXPECT_EQ(_renderer->Stats().drawCalls, 0);
    EXPECT_TRUE(log.Contains("chunk 3"));
    // Indices 0 and 1 fit the two remaining vertices. The triangle has no area, but it still
    // counts as a draw call, and the count goes from 0 to 1 because the refused draw added
    // nothing.
    quad->EditTriangles().assign({0, 1, 1});
    quad->MarkModified();
    _renderer->DrawCamera(LookingAtOrigin(Size, Size), items, RenderSettings{});
    EXPECT_EQ(_renderer->Stats().drawCalls, 1) << "drawn again once consistent";
}

TEST_F(GlRendererTest, BackFacesAreCulledWithClockwiseFronts) {
    Material white(Shader::Find("Keldrin/Unlit"));
    auto front = UnitQuadFacingMinusZ(1.0f);
    std::vector<RenderItem> items = {{front.get(), &white, glm::mat4(1.0f)}};
    CameraDraw draw = LookingAtOrigin(Size, Size);
    _renderer->DrawCamera(draw, items, RenderSettings{});
    Image screen;
    _renderer->ReadScreen(screen);
    EXPECT_EQ(Pixel(screen, 32, 32), glm::ivec3(255, 255, 255)) << "seen from its front";
    // Moves the camera to the other side and turns it half round about y, so it looks back at the
    // same quad from z = 5.
    draw.view.position = {0, 0, 5};
    draw.view.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    _renderer->DrawCamera(draw, items, RenderSettings{});
    _renderer->ReadScreen(screen);
    // Black also needs the second camera to have cleared the white that the first draw left on the
    // screen.
    EXPECT_EQ(Pixel(screen, 32, 32), glm::ivec3(0, 0, 0)) << "seen from behind it is culled";
}

} // namespace
