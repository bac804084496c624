#pragma once
// The rectangle of an interface object: anchors in its parent's rectangle, pivot, position, size.
// The object's Transform keeps rotation, scale and z; its x and y follow the anchors.

#include "engine/Object.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }          // Lower-left anchor, fraction of the parent
    void SetAnchorMin(glm::vec2 a);
    glm::vec2 AnchorMax() const { return _anchorMax; }          // Upper-right anchor
    void SetAnchorMax(glm::vec2 a);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }                  // Fraction of its own rectangle
    void SetPivot(glm::vec2 p);
    glm::vec2 AnchoredPosition() const;                         // Pivot from the anchors' reference point
    void SetAnchoredPosition(glm::vec2 p);
    glm::vec2 SizeDelta() const { return _sizeDelta; }          // Size beyond the anchors' span
    void SetSizeDelta(glm::vec2 s);
    glm::vec2 OffsetMin() const;                                // Lower-left corner from the lower-left anchor
    void SetOffsetMin(glm::vec2 o);
    glm::vec2 OffsetMax() const;                                // Upper-right corner from the upper-right anchor
    void SetOffsetMax(glm::vec2 o);
    void SetSize(glm::vec2 size);                               // Sets the size delta so the rectangle has this size
    void Stretch();                                             // Fills the parent: anchors 0–1, offsets 0

    Rect GetRect() const;                                       // In its own space: the pivot is at the origin
    Rect ParentRect() const;                                    // The parent's rectangle in the parent's space
    glm::vec2 Size() const { return GetRect().Size(); }
    void Apply();                                               // Moves the Transform's x and y to the anchors

private:
    friend class Canvas;
    void SyncFromTransform() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    // Where Apply last put the Transform; a different position means someone moved it directly.
    mutable glm::vec2 _applied{0.0f};
    mutable bool _hasApplied = false;
};

} // namespace Engine::UI
