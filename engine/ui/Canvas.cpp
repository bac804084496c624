/*
 * Places root canvases on the screen or in front of a camera, and walks their object trees to lay
 * out, draw or collect pointer targets. All three jobs go through WalkTree, which calls Prepare
 * first and then recurses with Visit; the Walk passed along decides what is produced. Matrix,
 * alpha, raycast blocking and clip are handed down from parent to child, so siblings don't affect
 * each other, while the depth counter is shared by the whole walk. Enabled canvases register
 * themselves in one list, from which ActiveCanvases picks the sorted roots.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases = [] {
        std::vector<Canvas*> v;
        v.reserve(32);
        return v;
    }();
    return canvases;
}

// Axis-aligned box around the four transformed corners. A rotated rectangle gets a larger box: 100
// by 100 turned by 45 degrees gives about 141 by 141.
Rect ScreenBounds(const glm::mat4& m, const Rect& r) {
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec2& c : corners) {
        glm::vec2 s(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that don't meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // have x0 = 20 and x1 = 10, so the width is 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

// State shared by one whole walk. A null sink, targets or watch turns that output off.
struct Canvas::Walk {
    UIMeshSink* sink = nullptr;
    std::vector<RaycastTarget>* targets = nullptr;
    const ObjectWatch* watch = nullptr;
    int depth = 0;
};

float Canvas::ScaleFactor() const {
    if (_scaleOverride > 0.0f) return _scaleOverride;
    return static_cast<float>(Screen::Width()) / ReferenceWidth;
}

// Size in canvas units. Without an override the width comes out as ReferenceWidth, and the height
// follows the screen's shape.
glm::vec2 Canvas::CanvasSize() const {
    float s = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

bool Canvas::IsRoot() const {
    for (GameObject* p = GetGameObject().Parent(); p; p = p->Parent()) {
        // Any canvas above counts, even a disabled one.
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    GetGameObject().SetLayer(Layers::UI);
}

void Canvas::OnEnable() {
    // The scale is right from the start: components read it when they wake up.
    Prepare();
    auto& all = Registered();
    // The search keeps a canvas from being listed, and so drawn, twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Canvas::OnDisable() {
    auto& all = Registered();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Removing a canvas that has already left the list does nothing, so this is fine after OnDisable.
void Canvas::OnDestroy() { OnDisable(); }

// The returned list is reused: the next call clears and refills it, so callers should not hold on
// to it.
const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    static std::vector<Canvas*> sorted = [] {
        std::vector<Canvas*> v;
        v.reserve(32);
        return v;
    }();
    sorted.clear();
    for (Canvas* c : Registered()) {
        if (c->IsActiveAndEnabled() && c->IsRoot()) sorted.push_back(c);
    }
    // Insertion sort: stable, and without the buffer std::stable_sort allocates each call.
    for (size_t i = 1; i < sorted.size(); ++i) {
        Canvas* c = sorted[i];
        size_t j = i;
        // The strict comparison leaves equal orders in registration order.
        for (; j > 0 && sorted[j - 1]->_sortingOrder > c->_sortingOrder; --j) sorted[j] = sorted[j - 1];
        sorted[j] = c;
    }
    return sorted;
}

const Camera* Canvas::GetCamera() const {
    // Kept only while enabled: a destroyed camera leaves that list first.
    if (!_camera) return nullptr;
    for (const Camera* c : Camera::Enabled()) {
        // Only the addresses are compared, so _camera is not followed unless it is found in the
        // list.
        if (c == _camera) return c;
    }
    return nullptr;
}

RenderTexture* Canvas::TargetTexture() const {
    if (_target) return _target.get();
    if (_mode == RenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = GetCamera()) return camera->TargetTexture().get();
    }
    return nullptr;
}

void Canvas::Prepare() {
    // A nested canvas takes its placement from the tree above it.
    if (!IsRoot()) return;
    Transform& t = GetTransform();
    float s = ScaleFactor();
    const Camera* camera = _mode == RenderMode::ScreenSpaceCamera ? GetCamera() : nullptr;
    if (!camera) {
        // On the screen: the root's scale turns canvas units into screen pixels, so the world
        // positions of interface objects are screen points.
        t.SetLocalScale({s, s, 1.0f});
        // Only x and y are reset; the depth set on the root is kept.
        glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition({0.0f, 0.0f, p.z});
        return;
    }
    // In front of the camera, filling its view at the plane distance, bottom-left corner first.
    CameraView view = camera->View();
    // Height of the view at the plane distance: a 60 degree field of view at distance 100 gives 2
    // * 100 * tan(30°), about 115.5 world units.
    float worldHeight = 2.0f * _planeDistance * std::tan(glm::radians(view.fieldOfView) * 0.5f);
    float worldWidth = worldHeight * view.Aspect();
    glm::vec2 size = CanvasSize();
    glm::quat rotation = view.rotation;
    glm::vec3 right = rotation * glm::vec3(1, 0, 0), up = rotation * glm::vec3(0, 1, 0);
    t.SetRotation(rotation);
    // Starts at the centre of the view plane and steps back half a width and half a height to
    // reach the corner.
    t.SetPosition(view.position + view.Forward() * _planeDistance - right * (worldWidth * 0.5f) - up * (worldHeight * 0.5f));
    // World units per canvas unit, so the canvas height exactly fills the view; 115.5 over a
    // height of 1080 is about 0.107.
    float k = size.y > 0.0f ? worldHeight / size.y : 1.0f;
    t.SetLocalScale({k, k, k});
}

// Visits an object, then its children in order, so parents are laid out and drawn before what lies
// on top of them. Only the root passes own, which replaces its usual matrix.
void Canvas::Visit(GameObject& object, const glm::mat4& parentToScreen, Walk& walk, float alpha, bool blocks,
                   const Rect* clip, const glm::mat4* own) const {
    // Returning here skips the whole subtree.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (walk.watch) {
        for (size_t i = 0; i < walk.watch->count; ++i) {
            // Marks are only ever set here, so the caller has to clear seen before the walk.
            if (walk.watch->objects[i] == &object) walk.watch->seen[i] = 1;
        }
    }
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt) rt->Apply();
    const glm::mat4 m = own ? *own : parentToScreen * object.GetTransform().LocalMatrix();
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->IsEnabled()) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25; a group that ignores its parents
        // starts again from its own alpha.
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
    }
    const Rect rect = rt ? rt->GetRect() : Rect{};
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsEnabled()) {
        // Counted even for graphics that are not drawn or hit, so a graphic gets the same depth
        // whichever outputs the walk has.
        ++walk.depth;
        if (walk.sink && alpha > 0.0f && graphic->RendererColor().a > 0.0f) {
            walk.sink->Begin(m, alpha, graphic->RendererColor(), clip, graphic->GetMaterial() == UIMaterial::Grayscale);
            graphic->Populate(*walk.sink, rect);
        }
        // Alpha is not tested, so a fully transparent graphic can still take the pointer.
        if (walk.targets && blocks && graphic->RaycastTarget()) {
            RaycastTarget t;
            t.graphic = graphic;
            t.toScreen = m;
            t.clipped = clip != nullptr;
            if (clip) t.clip = *clip;
            t.sortingOrder = _sortingOrder;
            t.depth = walk.depth;
            walk.targets->push_back(t);
        }
    }
    // Lives in this call's frame because clip may point to it while the children are visited. It
    // is set after the object's own graphic, so a mask clips its descendants but not itself.
    Rect masked;
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->IsEnabled() && rt) {
        masked = ScreenBounds(m, rect);
        if (clip) masked = Intersect(masked, *clip);
        clip = &masked;
    }
    for (GameObject* child : object.Children()) Visit(*child, m, walk, alpha, blocks, clip);
}

void Canvas::WalkTree(Walk& walk) {
    Prepare();
    GameObject& root = GetGameObject();
    glm::mat4 toPixels;
    if (_mode == RenderMode::ScreenSpaceCamera && GetCamera()) {
        // Drawn in the camera's pixels whatever the root's place in its world.
        float s = ScaleFactor();
        toPixels = glm::mat4(1.0f);
        toPixels[0][0] = s;
        toPixels[1][1] = s;
    } else {
        // Includes any parent's world matrix, since the root canvas may sit below ordinary
        // objects.
        glm::mat4 parent = root.Parent() ? root.Parent()->GetTransform().LocalToWorldMatrix() : glm::mat4(1.0f);
        toPixels = parent * root.GetTransform().LocalMatrix();
    }
    Visit(root, glm::mat4(1.0f), walk, 1.0f, true, nullptr, &toPixels);
}

// With no outputs set, the walk's remaining effect is Prepare and the Apply call on each
// RectTransform.
void Canvas::UpdateLayout() {
    Walk walk;
    WalkTree(walk);
}

void Canvas::Build(UIDrawList& list) {
    list.Clear();
    UIMeshSink sink(list);
    Walk walk;
    walk.sink = &sink;
    WalkTree(walk);
}

void Canvas::CollectRaycastTargets(std::vector<RaycastTarget>& targets, const ObjectWatch* watch) {
    Walk walk;
    walk.targets = &targets;
    walk.watch = watch;
    WalkTree(walk);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->IsEnabled()) {
            if (!g->Interactable()) return false;
            // The group's own switch has been tested by now; only the groups above it are left
            // out.
            if (g->IgnoreParentGroups()) break;
        }
    }
    return true;
}

// Follows the same rule as Visit but from the object upwards, so the ignoring group's alpha is
// multiplied in before the loop stops.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->IsEnabled()) {
            alpha *= g->Alpha();
            if (g->IgnoreParentGroups()) break;
        }
    }
    return alpha;
}

} // namespace Engine::UI
