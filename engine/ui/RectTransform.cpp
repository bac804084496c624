/*
 * Resolves an interface element's rectangle from its anchors, pivot and size, and writes the
 * resulting pivot position into the object's Transform. Since the Transform can also be moved
 * directly, _applied holds what Apply last wrote, and SyncFromTransform folds any difference into
 * _anchoredPosition. Setters therefore sync first, change their field and then call Apply. Sizes
 * are computed on demand up the parent chain, ending at a root canvas or at a parent without a
 * rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {

// A direct move counts one to one: applied x 40 and current x 55 add 15 to the anchored x.
// _applied must follow, or the next call would add the same move again.
void RectTransform::SyncFromTransform() const {
    if (!_hasApplied) return;
    glm::vec3 local = GetTransform().LocalPosition();
    glm::vec2 now{local.x, local.y};
    if (now != _applied) {
        _anchoredPosition += now - _applied;
        _applied = now;
    }
}

void RectTransform::Apply() {
    SyncFromTransform();
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        // A root canvas sits at its own origin; its rectangle starts there.
        glm::vec3 local = GetTransform().LocalPosition();
        _applied = {local.x, local.y};
        _hasApplied = true;
        return;
    }
    // With a parent spanning -400 to 400, anchors 0 and 1, pivot 0.5 and anchored x 10, the pivot
    // lands at -400 + 800 * 0.5 + 10 = 10.
    Rect p = ParentRect();
    glm::vec2 refMin = p.Min() + p.Size() * _anchorMin;
    glm::vec2 refMax = p.Min() + p.Size() * _anchorMax;
    glm::vec2 pos = refMin + (refMax - refMin) * _pivot + _anchoredPosition;
    glm::vec3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({pos.x, pos.y, local.z});
    _applied = pos;
    _hasApplied = true;
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return {};
    if (const RectTransform* rt = parent->GetComponent<RectTransform>()) return rt->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        return canvas->CanvasRect();
    }
    // In an 800 wide parent, anchors 0 and 1 with size delta -20 give a width of 780.
    glm::vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(glm::vec2 a) {
    SyncFromTransform();
    _anchorMin = a;
    Apply();
}

void RectTransform::SetAnchorMax(glm::vec2 a) {
    SyncFromTransform();
    _anchorMax = a;
    Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SyncFromTransform();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(glm::vec2 p) {
    SyncFromTransform();
    _pivot = p;
    Apply();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    SyncFromTransform();
    _anchoredPosition = p;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 s) {
    SyncFromTransform();
    _sizeDelta = s;
    Apply();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

// Keeps the upper-right corner in place: at pivot 0.5, raising the offset by 10 shrinks the size
// by 10 and shifts the pivot by 5. OffsetMin has already synced.
void RectTransform::SetOffsetMin(glm::vec2 o) {
    glm::vec2 delta = o - OffsetMin();
    _sizeDelta -= delta;
    _anchoredPosition += delta * (glm::vec2(1.0f) - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(glm::vec2 o) {
    glm::vec2 delta = o - OffsetMax();
    _sizeDelta += delta;
    _anchoredPosition += delta * _pivot;
    Apply();
}

void RectTransform::SetSize(glm::vec2 size) {
    SyncFromTransform();
    _sizeDelta = size - ParentRect().Size() * (_anchorMax - _anchorMin);
    Apply();
}

void RectTransform::Stretch() {
    SyncFromTransform();
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchoredPosition = {0.0f, 0.0f};
    Apply();
}

} // namespace Engine::UI
