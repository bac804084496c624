/*
 * Builds small object trees under a canvas and checks the rectangles, quads and batches that come
 * out. Anchors, offsets and pivots place a rectangle, the scale factor turns canvas units into
 * pixels, and Canvas::Build writes the result into a UIDrawList whose vertices and indices are
 * then read back. A list may be built into repeatedly, and its contents are then those of the
 * latest build. Most expected numbers rest on the 1125 by 2436 screen that the fixture starts
 * with, where one canvas unit is one pixel.
 */
#include "engine/ui/Canvas.h"

#include "UiFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Engine;
using namespace Engine::UI;

class CanvasTest : public TestSupport::UiFixture {};

// Transforms two opposite corners and orders them again with min and abs, so a mirrored object
// still gives a positive size. Two corners are enough for unrotated rectangles, but not for one
// turned by an arbitrary angle.
Rect WorldRect(GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    Rect r = rt->GetRect();
    glm::vec3 a = o.GetTransform().TransformPoint({r.x, r.y, 0});
    glm::vec3 b = o.GetTransform().TransformPoint({r.XMax(), r.YMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(CanvasTest, CanvasIs1125WideAndHeightFollowsTheAspect) {
    Canvas& canvas = MakeCanvas();
    struct Case {
        int w, h;
        float scale, height;
    } cases[] = {{1125, 2436, 1.0f, 2436.0f}, {1080, 1920, 0.96f, 2000.0f}, {2250, 3000, 2.0f, 1500.0f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_NEAR(canvas.CanvasSize().x, 1125.0f, 1e-3f);
        EXPECT_NEAR(canvas.CanvasSize().y, c.height, 1e-2f);
    }
    // An explicit factor replaces the derived one until it is cleared. The screen is still 2250
    // wide from the last case, so clearing brings back 2250 / 1125 = 2.
    canvas.SetScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3.0f);
    canvas.ClearScaleFactor();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
}

TEST_F(CanvasTest, AnchorsFollowTheScreenUnderTwoSizes) {
    Canvas& canvas = MakeCanvas();
    GameObject& root = canvas.GetGameObject();
    // Top bar stretched across the top, 200 high; a button pinned to the bottom-right corner;
    // a centred panel with offsets of 50 from the sides.
    GameObject& top = MakeRect("top", root, {0, 1}, {1, 1}, {0, -100}, {0, 200});
    // The position places the centre 100 units in from both edges. Half of the 150 size is 75, so
    // the left edge lies 175 from the right side and the bottom edge 25 up.
    GameObject& corner = MakeRect("corner", root, {1, 0}, {1, 0}, {-100, 100}, {150, 150});
    // With stretched anchors the size is added to the anchored span, so -100 gives 1125 - 100 =
    // 1025 units, starting at 50.
    GameObject& panel = MakeRect("panel", root, {0, 0.5f}, {1, 0.5f}, {0, 0}, {-100, 400});

    struct Case {
        int w, h;
    } sizes[] = {{1125, 2436}, {2160, 3840}};
    for (const Case& s : sizes) {
        Screen::SetSize(s.w, s.h);
        canvas.UpdateLayout();
        // For 2160 by 3840, k is 1.92 and ch is 2000. Expected values are worked out in canvas
        // units and multiplied by k at the end.
        float k = static_cast<float>(s.w) / 1125.0f;
        float ch = static_cast<float>(s.h) / k;  // canvas height in canvas units
        // World space of a root canvas is screen pixels.
        ExpectRect(WorldRect(top), 0, (ch - 200) * k, 1125 * k, 200 * k);
        ExpectRect(WorldRect(corner), (1125 - 175) * k, 25 * k, 150 * k, 150 * k);
        ExpectRect(WorldRect(panel), 50 * k, (ch / 2 - 200) * k, 1025 * k, 400 * k);
    }
}

TEST_F(CanvasTest, OffsetsPivotAndSizeAgree) {
    Canvas& canvas = MakeCanvas();
    GameObject& o = MakeRect("o", canvas.GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& rt = *o.GetComponent<RectTransform>();
    // Offsets are measured from the anchors, here the canvas corners. The width becomes 1125 - 20
    // - 40 = 1065 and the height 2436 - 30 - 50 = 2356.
    rt.SetOffsetMin({20, 30});
    rt.SetOffsetMax({-40, -50});
    Rect r = rt.GetRect();
    EXPECT_NEAR(r.width, 1125 - 60, 0.01f);
    EXPECT_NEAR(r.height, 2436 - 80, 0.01f);
    EXPECT_NEAR(rt.OffsetMin().x, 20, 0.01f);
    EXPECT_NEAR(rt.OffsetMax().y, -50, 0.01f);
    ExpectRect(WorldRect(o), 20, 30, 1065, 2356);
    // A new pivot keeps the anchored position, so the rectangle moves around it.
    rt.SetPivot({0, 1});
    // With the centre pivot the offsets gave an anchored position of (-10, -10). Measured from the
    // top-left corner instead, the left edge is at -10 and the top at 2426, so the bottom is at
    // 2426 - 2356 = 70.
    ExpectRect(WorldRect(o), -10, 70, 1065, 2356);
    // SetSize sets the resulting size and not the difference from the anchors, so the width is 100
    // even though the anchors stretch.
    rt.SetSize({100, 100});
    EXPECT_NEAR(rt.GetRect().width, 100, 0.01f);
}

TEST_F(CanvasTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    GameObject& o = MakeRect("o", canvas.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50});
    auto& rt = *o.GetComponent<RectTransform>();
    glm::vec3 p = o.GetTransform().LocalPosition();
    // A direct move has to be carried back into the anchored position, (10, 20) + (5, -5) = (15,
    // 15). Otherwise the layout pass below would put the object back where it was.
    o.GetTransform().SetLocalPosition(p + glm::vec3(5, -5, 0));
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(15, 15));
    canvas.UpdateLayout();
    EXPECT_EQ(glm::vec2(o.GetTransform().LocalPosition()), glm::vec2(p) + glm::vec2(5, -5));
}

TEST_F(CanvasTest, DrawOrderFollowsTheHierarchy) {
    Canvas& canvas = MakeCanvas();
    GameObject& root = canvas.GetGameObject();
    Image& back = MakeImage("back", root, {0, 0}, {100, 100});
    Image& child = MakeImage("child", back.GetGameObject(), {0, 0}, {10, 10});
    Image& front = MakeImage("front", root, {0, 0}, {50, 50});
    back.SetColor({1, 0, 0, 1});
    child.SetColor({0, 1, 0, 1});
    front.SetColor({0, 0, 1, 1});
    UIDrawList list;
    canvas.Build(list);
    ASSERT_EQ(list.QuadCount(), 3u);
    // A plain quad has four vertices, so 0, 4 and 8 are the first vertices of the three quads. A
    // parent is drawn before its children, and a whole subtree before the next sibling, which
    // gives back, child, front.
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.Vertices()[4].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.Vertices()[8].color, glm::vec4(0, 0, 1, 1));
    front.GetTransform().SetAsFirstSibling();
    canvas.Build(list);
    EXPECT_EQ(list.Vertices()[0].color, glm::vec4(0, 0, 1, 1));
    // Inactive objects draw nothing.
    back.GetGameObject().SetActive(false);
    canvas.Build(list);
    // The child goes with its inactive parent, which leaves the front quad alone.
    EXPECT_EQ(list.QuadCount(), 1u);
}

TEST_F(CanvasTest, CanvasGroupsMultiplyDownTheTree) {
    Canvas& canvas = MakeCanvas();
    GameObject& root = canvas.GetGameObject();
    GameObject& outer = MakeRect("outer", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500});
    auto& g1 = outer.AddComponent<CanvasGroup>();
    GameObject& inner = MakeRect("inner", outer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto& g2 = inner.AddComponent<CanvasGroup>();
    Image& image = MakeImage("image", inner, {0, 0}, {100, 100});
    image.SetColor({1, 1, 1, 0.8f});

    struct Case {
        float a1, a2;
        bool ignore;
        float expected;
        size_t quads;
    } cases[] = {
        {1.0f, 1.0f, false, 0.8f, 1}, {0.5f, 0.5f, false, 0.2f, 1}, {0.5f, 1.0f, true, 0.8f, 1},
        {0.0f, 1.0f, false, 0.0f, 0}, {1.0f, 0.0f, false, 0.0f, 0}, {0.0f, 0.5f, true, 0.4f, 1},
    };
    UIDrawList list;
    for (const Case& c : cases) {
        g1.SetAlpha(c.a1);
        g2.SetAlpha(c.a2);
        g2.SetIgnoreParentGroups(c.ignore);
        canvas.Build(list);
        ASSERT_EQ(list.QuadCount(), c.quads) << c.a1 << " " << c.a2;
        // A fully transparent image leaves the list empty, so there is no first vertex to read.
        if (c.quads) {
            EXPECT_NEAR(list.Vertices()[0].color.a, c.expected, 1e-5f);
        }
        // EffectiveAlpha covers the groups alone; the 0.8 of the image colour is not part of it.
        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(image.GetGameObject()), c.ignore ? c.a2 : c.a1 * c.a2, 1e-5f);
    }
    // Interaction follows the same tree rule as alpha. Ignoring parents lifts the outer group's
    // block, but the inner group's own flag still counts.
    g1.SetInteractable(false);
    g2.SetIgnoreParentGroups(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(image.GetGameObject()));
    g2.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(image.GetGameObject()));
    g2.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(image.GetGameObject()));
}

TEST_F(CanvasTest, RectMaskClipsQuadsAndTheirTextureCoordinates) {
    Canvas& canvas = MakeCanvas();
    GameObject& view = MakeRect("view", canvas.GetGameObject(), {0, 0}, {0, 0}, {100, 100}, {200, 200});
    view.AddComponent<RectMask2D>();
    // View covers 0..200; the image covers 150..250 in x and 50..150 in y.
    Image& image = MakeImage("image", view, {100, 0}, {100, 100});
    UIDrawList list;
    canvas.Build(list);
    ASSERT_EQ(list.QuadCount(), 1u);
    const auto& v = list.Vertices();
    // A quad's vertices run bottom-left, top-left, top-right, bottom-right, so 0 and 3 span the
    // bottom edge.
    EXPECT_NEAR(v[0].position.x, 150, 0.01f);
    EXPECT_NEAR(v[3].position.x, 200, 0.01f);
    // The mask cuts the 100 wide image at its middle, 200, so the texture must stop at u = 0.5.
    // Leaving u at 1 would squeeze the whole picture into the visible half.
    EXPECT_NEAR(v[3].uv.x, 0.5f, 1e-4f);
    // The image now covers 350..450, wholly outside the view, and its quad is dropped rather than
    // kept with no area.
    image.GetRectTransform().SetAnchoredPosition({300, 0});
    canvas.Build(list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

TEST_F(CanvasTest, RotationAndNegativeScaleReachTheVertices) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("image", canvas.GetGameObject(), {0, 0}, {100, 50});
    image.GetTransform().SetLocalScale({-1, 1, 1});
    UIDrawList list;
    canvas.Build(list);
    const auto& v = list.Vertices();
    // Mirrored: the bottom-left corner of the rectangle lands on the right.
    EXPECT_NEAR(v[0].position.x, 1125 / 2.0f + 50, 0.01f);
    image.GetTransform().SetLocalScale({1, 1, 1});
    image.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    canvas.Build(list);
    // A quarter turn counter-clockwise takes (x, y) to (-y, x), so the bottom-left corner (-50,
    // -25) lands at (25, -50) from the centre.
    EXPECT_NEAR(list.Vertices()[0].position.x, 1125 / 2.0f + 25, 0.01f);
    EXPECT_NEAR(list.Vertices()[0].position.y, 2436 / 2.0f - 50, 0.01f);
}

TEST_F(CanvasTest, SlicedImageKeepsItsBorders) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("image", canvas.GetGameObject(), {0, 0}, {300, 100});
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 64, 64};
    sprite->textureSize = {64, 64};
    // Borders are in sprite pixels: 16 of 64 is a quarter of the texture. They stay 16 canvas
    // units wide while the middle stretches to 300 - 32 = 268.
    sprite->border = {16, 16, 16, 16};
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    UIDrawList list;
    canvas.Build(list);
    ASSERT_EQ(list.QuadCount(), 9u);
    const auto& v = list.Vertices();
    float left = 1125 / 2.0f - 150;
    EXPECT_NEAR(v[0].position.x, left, 0.01f);
    EXPECT_NEAR(v[3].position.x, left + 16, 0.01f);
    EXPECT_NEAR(v[3].uv.x, 0.25f, 1e-4f);
    // The bottom-left cell covers the bottom quarter of the texture (v = 0 is its bottom row).
    EXPECT_NEAR(v[0].uv.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v[1].uv.y, 0.25f, 1e-4f);
    // Vertex 7 is the bottom-right corner of the second cell, where the stretched middle column
    // ends and the right border begins.
    EXPECT_NEAR(v[7].position.x, left + 300 - 16, 0.01f);
}

TEST_F(CanvasTest, FilledImagesCoverTheirShare) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("image", canvas.GetGameObject(), {0, 0}, {100, 100});
    image.SetType(ImageType::Filled);
    // Sums triangle areas as half the absolute cross product, so neither the winding nor the
    // number of triangles matters. Overlapping triangles would be counted twice and show up as too
    // large an area.
    auto area = [](const UIDrawList& list) {
        double a = 0;
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            glm::vec2 p0 = v[idx[i]].position, p1 = v[idx[i + 1]].position, p2 = v[idx[i + 2]].position;
            a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2.0;
        }
        return a;
    };
    UIDrawList list;
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        // A fill of 0.125 is 45 degrees of the circle. That wedge of the 100 by 100 square is a
        // triangle with legs of 50, so its area is 1250, an eighth of the whole. Between such
        // steps, angle and area part ways on a square.
        image.SetFillMethod(m);
        // A radial fill goes by angle: on a square its area is proportional at multiples of 45°.
        for (float f : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
            image.SetFillAmount(f);
            canvas.Build(list);
            EXPECT_NEAR(area(list), 10000.0 * f, 1.0) << static_cast<int>(m) << " " << f;
        }
    }
}

TEST_F(CanvasTest, DestroyedCanvasLeavesTheList) {
    Canvas& a = MakeCanvas("a");
    Canvas& b = MakeCanvas("b");
    a.SetSortingOrder(5);
    ASSERT_EQ(Canvas::ActiveCanvases().size(), 2u);
    // Canvases are listed by rising sorting order, so b comes before a, although a was made first.
    EXPECT_EQ(Canvas::ActiveCanvases()[0], &b);
    GameObject::Destroy(b.GetGameObject());
    // The canvas must be gone from the list right after Destroy, with no frame run in between.
    ASSERT_EQ(Canvas::ActiveCanvases().size(), 1u);
    EXPECT_EQ(Canvas::ActiveCanvases()[0], &a);
    a.GetGameObject().SetActive(false);
    EXPECT_TRUE(Canvas::ActiveCanvases().empty());
}

TEST_F(CanvasTest, SafeAreaIsSettable) {
    // Until one is set, the safe area is the whole screen, and clearing it returns to that.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1125, 2436}));
    Screen::SetSafeArea({0, 102, 1125, 2202});
    EXPECT_EQ(Screen::SafeArea().y, 102);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea().height, 2436);
}

} // namespace

#include "engine/ui/MeshGraphic.h"

namespace {

TEST_F(CanvasTest, CustomMeshDrawsItsTrianglesAndSkipsBadIndices) {
    Canvas& canvas = MakeCanvas();
    auto& o = MakeRect("curve", canvas.GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto& mesh = o.AddComponent<MeshGraphic>();
    mesh.Positions() = {{0, 0}, {0, 10}, {10, 10}};
    mesh.Uvs() = {{0, 0}, {0, 1}, {1, 1}};
    // The second triangle names vertex 9, but there are three vertices. The whole triangle is
    // skipped and the valid one before it still draws, leaving three indices.
    mesh.Triangles() = {0, 1, 2, 0, 2, 9};
    UIDrawList list;
    canvas.Build(list);
    ASSERT_EQ(list.Indices().size(), 3u);
    EXPECT_EQ(list.Vertices()[2].uv, glm::vec2(1, 1));
    // Uvs() gives access to the live data, so an edit in place has to appear in the next build
    // without any further call.
    mesh.Uvs()[2] = {0.5f, 0.5f};
    canvas.Build(list);
    EXPECT_EQ(list.Vertices()[2].uv, glm::vec2(0.5f, 0.5f));
}

} // namespace

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace {

TEST_F(CanvasTest, CameraCanvasFillsTheCameraViewAndPlacesItsObjectsInItsWorld) {
    Screen::SetSize(540, 1170);
    auto& cameraObject = GameObject::Create("OverlayCamera");
    cameraObject.GetTransform().SetPosition({0, 60, -50});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(40);
    Canvas& canvas = MakeCanvas("Teacher");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetCamera(&camera);
    canvas.SetPlaneDistance(20);
    // This comes to 96 pixels per canvas unit, which makes the canvas 540 / 96 = 5.625 units wide
    // and the one unit teacher 96 pixels wide.
    canvas.SetScaleFactor(540.0f * 200.0f / 1125.0f);
    // The teacher: anchored a quarter from the left, halfway up; a 3D model under it.
    GameObject& teacher = MakeRect("teacher", canvas.GetGameObject(), {0.25f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {1, 1});
    teacher.AddComponent<Image>();
    GameObject& model = GameObject::Create("model", &teacher);
    UIDrawList list;
    // Build also places the canvas in front of the camera, so it has to run before the model's
    // world position is read.
    canvas.Build(list);
    glm::vec3 onScreen = camera.WorldToScreenPoint(model.GetTransform().Position());
    EXPECT_NEAR(onScreen.x, 540 * 0.25f, 0.5f);
    EXPECT_NEAR(onScreen.y, 1170 * 0.5f, 0.5f);
    // The z of a screen point is the distance in front of the camera, which must equal the plane
    // distance of 20.
    EXPECT_NEAR(onScreen.z, 20.0f, 1e-3f);
    // Its image is drawn in the camera's pixels at the same place.
    glm::vec2 centre = (list.Vertices()[0].position + list.Vertices()[2].position) * 0.5f;
    EXPECT_NEAR(centre.x, 540 * 0.25f, 0.01f);
    EXPECT_NEAR(centre.y, 1170 * 0.5f, 0.01f);
    EXPECT_NEAR(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 96.0f, 0.01f);

    EXPECT_EQ(canvas.TargetTexture(), nullptr);
    auto texture = std::make_shared<RenderTexture>(540, 1170, 24);
    camera.SetTargetTexture(texture);
    // The canvas has no target texture of its own here; it reports that of its camera.
    EXPECT_EQ(canvas.TargetTexture(), texture.get());
    GameObject::Destroy(cameraObject);
    // The canvas must drop its camera as soon as the camera's object is destroyed, or it would
    // keep a dangling pointer.
    EXPECT_EQ(canvas.GetCamera(), nullptr);
    EXPECT_EQ(canvas.TargetTexture(), nullptr);
}


TEST_F(CanvasTest, GrayscaleGraphicsGetTheirOwnBatchInDrawOrder) {
    Canvas& canvas = MakeCanvas();
    GameObject& root = canvas.GetGameObject();
    MakeImage("a", root, {0, 0}, {50, 50});
    Image& gray = MakeImage("b", root, {60, 0}, {50, 50});
    MakeImage("c", root, {120, 0}, {50, 50});
    gray.SetMaterial(UIMaterial::Grayscale);
    UIDrawList list;
    canvas.Build(list);
    // The gray image sits between two plain ones. Joining the outer two would break the draw
    // order, so three batches are needed; with one material all three images share a batch.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_FALSE(list.Batches()[0].texture.grayscale);
    EXPECT_TRUE(list.Batches()[1].texture.grayscale);
    EXPECT_FALSE(list.Batches()[2].texture.grayscale);

    gray.SetMaterial(UIMaterial::None);
    canvas.Build(list);
    EXPECT_EQ(list.Batches().size(), 1u);
}

} // namespace
