/*
 * Turns pointer drags into content positions and keeps the content moving after release. The drag
 * handlers place the content relative to the press, while LateUpdate measures its speed during a
 * drag and afterwards spends that speed on gliding or springing back. Both ask Offset how far a
 * planned position lies outside the viewport and write through SetContentPosition, which leaves
 * locked axes alone. Offset's result is in viewport space and is added directly to anchored
 * positions.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

// How far an over-pulled content follows the finger: less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Levels off towards viewSize as the pull grows: in a view of 1000, a pull of 1000 gives (1 -
    // 1 / 1.55) * 1000, about 355, with the sign of the pull.
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward the target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps an elasticity of zero from dividing by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

} // namespace

// Velocity, drag state and previous position take their defaults, so a copy made in mid-drag
// starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), _horizontal(other._horizontal), _vertical(other._vertical), _movement(other._movement),
      _inertia(other._inertia), _decelerationRate(other._decelerationRate), _elasticity(other._elasticity) {}

RectTransform* ScrollRect::Viewport() const {
    return _viewport ? _viewport : GetGameObject().GetComponent<RectTransform>();
}

RectTransform* ScrollRect::Content() const {
    if (_content) return _content;
    RectTransform* view = Viewport();
    if (!view || view->GetGameObject().Children().empty()) return nullptr;
    return view->GetGameObject().Children().front()->GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::PointerInViewport(glm::vec2 screen) const {
    glm::vec3 local = Viewport()->GetTransform().InverseTransformPoint({screen.x, screen.y, 0.0f});
    return {local.x, local.y};
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view || _movement == MovementType::Unrestricted) return {0.0f, 0.0f};
    // The content's rectangle seen from the viewport.
    glm::mat4 toView = view->GetTransform().WorldToLocalMatrix() * content->GetTransform().LocalToWorldMatrix();
    Rect r = content->GetRect();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // All four corners are needed, because a rotated content can have its extremes at any of them.
    for (glm::vec2 c : {r.Min(), r.Max(), glm::vec2(r.x, r.YMax()), glm::vec2(r.XMax(), r.y)}) {
        glm::vec2 p(toView * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo += delta;
    hi += delta;
    Rect v = view->GetRect();
    glm::vec2 offset{0.0f};
    if (_horizontal) {
        // Content narrower than the view keeps its left edge at the view's left edge.
        if (hi.x - lo.x < v.width) hi.x = lo.x + v.width;
        if (lo.x > v.x) offset.x = v.x - lo.x;
        else if (hi.x < v.XMax()) offset.x = v.XMax() - hi.x;
    }
    if (_vertical) {
        // Content shorter than the view keeps its top at the view's top.
        if (hi.y - lo.y < v.height) lo.y = hi.y - v.height;
        // With a view from 0 to 100 and content from 70 to 110, lo has become 10, so the offset is
        // -10 and the content's top lands on 100.
        if (hi.y < v.YMax()) offset.y = v.YMax() - hi.y;
        else if (lo.y > v.y) offset.y = v.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* content = Content();
    if (!content) return;
    glm::vec2 now = content->AnchoredPosition();
    if (!_horizontal) p.x = now.x;
    if (!_vertical) p.y = now.y;
    if (p != now) content->SetAnchoredPosition(p);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!Content()) return;
    _velocity = {0.0f, 0.0f};
    _dragging = true;
    // From where the finger went down, so the content stays under it after the drag threshold.
    _pointerStart = PointerInViewport(e.pressPosition);
    _contentStart = Content()->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !Content()) return;
    // Measured from the start of the drag, not from the last event, so holding the content back at
    // an edge does not build up an error against the finger.
    glm::vec2 pos = _contentStart + (PointerInViewport(e.position) - _pointerStart);
    glm::vec2 offset = Offset(pos - Content()->AnchoredPosition());
    pos += offset;
    if (_movement == MovementType::Elastic) {
        glm::vec2 size = Viewport()->GetRect().Size();
        // pos is on the edge by now; this puts it back outside by the damped share of the pull.
        if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, size.x);
        if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, size.y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    glm::vec2 pos = content->AnchoredPosition();
    if (!_dragging && dt > 0.0f) {
        glm::vec2 offset = Offset({0.0f, 0.0f});
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical)) {
                _velocity[axis] = 0.0f;
                continue;
            }
            if (_movement == MovementType::Elastic && offset[axis] != 0.0f) {
                float v = _velocity[axis];
                pos[axis] = SmoothDamp(pos[axis], pos[axis] + offset[axis], v, _elasticity, dt);
                _velocity[axis] = std::abs(v) < 1.0f ? 0.0f : v;
            } else if (_inertia) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, half a
                // second keeps about 0.367 of the speed and a whole second 0.135.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                pos[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movement == MovementType::Clamped) {
            // Tests the planned position before it is written, so the content stops at the edge
            // without a frame beyond it.
            glm::vec2 back = Offset(pos - content->AnchoredPosition());
            pos += back;
            if (back.x != 0.0f) _velocity.x = 0.0f;
            if (back.y != 0.0f) _velocity.y = 0.0f;
        }
        SetContentPosition(pos);
    }
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        glm::vec2 now = (pos - _previous) / dt;
        // At a frame of 0.016 s the new sample weighs 0.16, and from 0.1 s on it replaces the old
        // speed. A finger that rests before release therefore bleeds the speed off.
        _velocity = _velocity + (now - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Stored outside drags as well, so the first sample of a drag starts from the last frame's
    // position.
    _previous = content->AnchoredPosition();
    _hasPrevious = true;
}

} // namespace Engine::UI
