#pragma once
// Turns the frame's pointers into interface events: rays from screen points into the canvases,
// enter/exit, down/up/click, drags, the selected object, "is this finger over the interface" and
// the back key. Runs in the input phase of the frame, before any Update.

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine::UI {

// One graphic under a screen point; hits come topmost first.
struct RaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    std::string_view tag;                // The object's tag
    int sortingOrder = 0;
    int depth = 0;
    glm::vec2 screenPosition{0.0f};
    size_t sequence = 0;                 // Drawing order among the hits
};

// Components the event system may select (buttons).
class Selectable {
public:
    virtual ~Selectable() = default;
};

class EventSystem : public Component {
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    static EventSystem* Current();                                  // The enabled event system, if any

    // Rays through every canvas; hits ordered topmost first, raycast-blocking groups respected.
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastHit>& hits);
    bool IsPointerOverGameObject(int fingerId) const;               // The finger is over a ray target this frame
    GameObject* CurrentSelected() const { return _selected; }
    void SetSelected(GameObject* object) { _selected = object; }
    bool BackKeyDown() const { return _backDown; }                  // Escape (the device's back key) went down this frame
    bool BackKeyReleased() const { return _backReleased; }          // It came up this frame
    const PointerEventData* Pointer(int fingerId) const;            // State of a finger seen before, or none

    void Process(const PointerInput* pointers, size_t count);       // Handles one frame of pointers
    // Where the input phase reads the frame's pointers and the back key; the platform's input when unset.
    void SetPointerSource(std::function<void(std::vector<PointerInput>&)> source) { _source = std::move(source); }
    void SetBackKeySource(std::function<bool()> source) { _backSource = std::move(source); } // Reports releases
    void QueuePointer(const PointerInput& pointer) { _queued.push_back(pointer); } // Scripted, for the next frame
    void QueueBackKey() { _backQueued = true; }
    float DragThreshold() const { return _dragThreshold; }          // Pixels moved before a press becomes a drag
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    void ProcessFrame();                                            // The input-phase step: sources, then Process

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        bool active = false;
        bool seenThisFrame = false;
        bool overInterface = false;
        GameObject* rawPress = nullptr;
        PointerEventData data;
    };
    static constexpr size_t MaxPointers = 10;

    void Reserve();
    PointerState* StateFor(int fingerId);
    void CollectTargets();
    void RaycastTargets(glm::vec2 screenPoint, std::vector<RaycastHit>& hits) const;
    GameObject* TopHit(glm::vec2 screenPoint);
    void EnterExit(PointerState& s, GameObject* target);
    void Press(PointerState& s, GameObject* hit);
    void Move(PointerState& s);
    void Release(PointerState& s, GameObject* hit, bool ended);

    std::array<PointerState, MaxPointers> _pointers{};
    std::vector<RaycastTarget> _targets;
    std::vector<RaycastHit> _hits;
    std::vector<GameObject*> _watched;
    std::vector<unsigned char> _seen;
    std::vector<PointerInput> _inputs;
    std::vector<PointerInput> _queued;
    std::function<void(std::vector<PointerInput>&)> _source;
    std::function<bool()> _backSource;
    GameObject* _selected = nullptr;
    bool _backReleased = false;
    bool _backDown = false;
    bool _backQueued = false;
    float _dragThreshold = 10.0f;
    int _hook = 0;
};

} // namespace Engine::UI
