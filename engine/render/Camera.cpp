/*
 * Keeps the enabled cameras in one list sorted by depth and answers pixel and world questions
 * through a freshly built CameraView. OnEnable enters a camera in the list; disabling, destruction
 * and the destructor take it out through Unregister, and _registered makes repeated calls do
 * nothing. The list holds plain pointers and owns none of them.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

// _registered is left at its default of false, so a copy enters the list only through its own
// OnEnable. The render target is shared with the original.
Camera::Camera(const Camera& other)
    : Component(other), _fieldOfView(other._fieldOfView), _near(other._near), _far(other._far),
      _background(other._background), _clearFlags(other._clearFlags), _cullingMask(other._cullingMask),
      _depth(other._depth), _target(other._target) {}

Camera::~Camera() { Unregister(); }

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (c->GetGameObject().CompareTag("MainCamera")) {
            return c;
        }
        // With depths -1 and 2 and neither camera tagged, the one at -1 is returned; an empty list
        // gives null.
        first = first ? first : c;
    }
    return first;
}

const std::vector<Camera*>& Camera::Enabled() { return Registry(); }

int Camera::PixelWidth() const { return _target ? _target->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return _target ? _target->Height() : Screen::Height(); }

CameraView Camera::View() const {
    CameraView v;
    const Transform& t = GetTransform();
    v.position = t.Position();
    v.rotation = t.Rotation();
    v.fieldOfView = _fieldOfView;
    v.nearClipPlane = _near;
    v.farClipPlane = _far;
    v.pixelWidth = PixelWidth();
    v.pixelHeight = PixelHeight();
    return v;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
Ray Camera::ScreenPointToRay(const glm::vec2& screen) const { return View().ScreenPointToRay(screen); }
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }

void Camera::SetDepth(float depth) {
    bool registered = _registered;
    // Taken out before _depth changes, because the binary search in Register needs a list sorted
    // by the current depths.
    Unregister();
    _depth = depth;
    if (registered) {
        Register();
    }
}

void Camera::OnEnable() { Register(); }

void Camera::Register() {
    if (!_registered) {
        auto& list = Registry();
        // Kept in depth order so the render pass and Main need no sorting per frame.
        auto at = std::upper_bound(list.begin(), list.end(), _depth, [](float d, const Camera* c) { return d < c->_depth; });
        // Lands behind cameras of equal depth: 0 joining 0, 0, 1 goes in at index 2.
        list.insert(at, this);
        _registered = true;
    }
}

void Camera::OnDisable() { Unregister(); }
void Camera::OnDestroy() { Unregister(); }

void Camera::Unregister() {
    if (_registered) {
        auto& list = Registry();
        // The flag guarantees that find succeeds; erasing end() would be undefined behaviour.
        list.erase(std::find(list.begin(), list.end(), this));
        _registered = false;
    }
}

} // namespace Engine
