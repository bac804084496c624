#pragma once
// A scroll view: content dragged inside a viewport, gliding on with inertia after release and
// springing back (elastic) or stopping (clamped) at its ends.

#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);                         // Settings only: content and viewport are found again

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const;                              // Set, or the viewport's first child
    RectTransform* ContentSet() const { return _content; }       // The one set, or none
    RectTransform* ViewportSet() const { return _viewport; }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    RectTransform* Viewport() const;                             // Set, or its own rectangle
    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }
    void SetMovementType(MovementType type) { _movement = type; }
    void SetInertia(bool on) { _inertia = on; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; } // Speed kept after one second
    void SetElasticity(float seconds) { _elasticity = seconds; }
    glm::vec2 Velocity() const { return _velocity; }             // Canvas units per second
    void StopMovement() { _velocity = {0.0f, 0.0f}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    glm::vec2 PointerInViewport(glm::vec2 screen) const;
    glm::vec2 Offset(glm::vec2 delta) const;                     // Move that brings the content back inside
    void SetContentPosition(glm::vec2 p);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _elasticity = 0.1f;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previous{0.0f};
    bool _hasPrevious = false;
};

} // namespace Engine::UI
