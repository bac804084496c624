#pragma once
// Pointer events of the interface and the handlers components implement to receive them.
// An event goes to the first object, from the one hit up through its parents, that handles it.

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled, Hover };

// One finger (or the mouse, finger 0) as the platform reports it this frame; pixels, origin bottom-left.
struct PointerInput {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    PointerPhase phase = PointerPhase::Stationary;
};

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};            // Screen pixels now
    glm::vec2 pressPosition{0.0f};       // Where the press began
    glm::vec2 delta{0.0f};               // Movement since the last frame
    GameObject* pointerPress = nullptr;  // The object that took the press
    GameObject* pointerEnter = nullptr;  // The object under the pointer
    GameObject* pointerDrag = nullptr;   // The object being dragged
    bool dragging = false;
    bool eligibleForClick = false;       // Released where it was pressed, without a drag, gives a click
    double pressTime = 0.0;              // Real time of the press
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

} // namespace Engine::UI
