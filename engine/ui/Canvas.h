#pragma once
// The interface canvas: a tree of rect transforms on the 1125-wide reference, laid out, drawn in
// hierarchy order (later siblings on top) and hit by pointer rays. Canvas groups fade and lock
// their subtrees; rect masks clip them.

#include "engine/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIDrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
}

namespace Engine::UI {

class Graphic;
class UIMeshSink;

enum class RenderMode {
    ScreenSpaceOverlay,   // Drawn over everything on the screen
    ScreenSpaceCamera,    // Filling a camera's view at a plane distance, into the camera's target; 3D objects
                          // under it are placed in that camera's world
};

// A graphic that catches rays, as seen when the canvas was last walked.
struct RaycastTarget {
    Graphic* graphic = nullptr;
    glm::mat4 toScreen{1.0f};
    Rect clip;
    bool clipped = false;
    int sortingOrder = 0;
    int depth = 0;                       // Draw order: larger is on top
};

// Objects whose survival a walk reports (the event system's pressed and hovered objects).
struct ObjectWatch {
    GameObject* const* objects = nullptr;
    unsigned char* seen = nullptr;     // Set to 1 for each object passed
    size_t count = 0;
};

class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 1125.0f;

    RenderMode Mode() const { return _mode; }
    void SetRenderMode(RenderMode mode) { _mode = mode; }
    // Where the canvas is drawn: a texture set here, else a camera-space canvas's camera target; none is the screen.
    RenderTexture* TargetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    void SetCamera(const Camera* camera) { _camera = camera; }    // The camera of a camera-space canvas
    const Camera* GetCamera() const;                              // That camera while it is enabled, else none
    float PlaneDistance() const { return _planeDistance; }        // World distance of the canvas from its camera
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    int SortingOrder() const { return _sortingOrder; }            // Higher canvases draw later and are hit first
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float ScaleFactor() const;                                    // Screen pixels per canvas unit
    void SetScaleFactor(float factor) { _scaleOverride = factor; } // Fixes the factor (the overlay's teacher canvas)
    void ClearScaleFactor() { _scaleOverride = 0.0f; }            // Back to screen width ÷ 1125
    glm::vec2 CanvasSize() const;                                 // In canvas units: 1125 wide, height by aspect
    Rect CanvasRect() const { return {0.0f, 0.0f, CanvasSize().x, CanvasSize().y}; }
    bool IsRoot() const;                                          // No canvas above it
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / ScaleFactor(); }

    void UpdateLayout();                                          // Places every rect transform under it
    void Build(UIDrawList& list);                                 // Lays out and draws the tree into the emptied list
    // Lays out and appends the ray targets, bottom first; reports which watched objects it passed.
    void CollectRaycastTargets(std::vector<RaycastTarget>& targets, const ObjectWatch* watch = nullptr);

    // Root canvases that are enabled, sorted by sorting order (stable). Kept without allocating.
    static const std::vector<Canvas*>& ActiveCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Walk;
    void Visit(GameObject& object, const glm::mat4& parentToScreen, Walk& walk, float alpha, bool blocks,
               const Rect* clip, const glm::mat4* own = nullptr) const;
    void Prepare();
    void WalkTree(Walk& walk);

    RenderMode _mode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleOverride = 0.0f;
    std::shared_ptr<RenderTexture> _target;
    const Camera* _camera = nullptr;
    float _planeDistance = 100.0f;
};

// Fades, locks and lets rays through a whole subtree; nested groups multiply.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    bool Interactable() const { return _interactable; }           // Buttons under it take clicks
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }       // Graphics under it catch rays
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    static bool AllowsInteraction(const GameObject& object);      // No group above it says otherwise
    static float EffectiveAlpha(const GameObject& object);        // Product of the groups above it

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips everything under it to its rectangle (a scroll view's viewport); rays outside miss too.
class RectMask2D : public Component {};

} // namespace Engine::UI
