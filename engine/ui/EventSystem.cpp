/*
 * Each frame ProcessFrame gathers the pointer inputs and the back key, then hands the inputs to
 * Process. Process collects the ray targets once and takes the inputs in order: each one finds its
 * finger's slot in _pointers, gets the top object under its position and runs EnterExit, Press,
 * Move or Release, which call handlers on that object or its parents. The slots remember plain
 * object pointers between frames, so CollectTargets has to run first and clear those its walk did
 * not pass.
 */
#include "engine/ui/EventSystem.h"

#include "engine/FrameLoop.h"
#include "engine/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// Returns a reference so that OnEnable and OnDisable can write the same slot that Current reads.
EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

// Calls fn on every active handler of type H on the object itself; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* object, F&& fn) {
    if (!object) return false;
    bool handled = false;
    // By index: a handler may add components to its object.
    const auto& components = object->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Tested just before each call, so a component that an earlier handler disabled is passed
        // over.
        if (!c->IsActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            fn(*h);
            handled = true;
        }
    }
    return handled;
}

template <typename H>
bool Handles(const GameObject* object) {
    for (const auto& c : object->Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// The object itself or its nearest parent that handles H.
template <typename H>
GameObject* HandlerOf(GameObject* object) {
    // A disabled handler does not count, so the search goes on to the parents. A null object gives
    // null.
    for (GameObject* o = object; o; o = o->Parent()) {
        if (Handles<H>(o)) return o;
    }
    return nullptr;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* o) {
    for (; o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

} // namespace

EventSystem::EventSystem() { Reserve(); }

// Each pointer has four remembered objects and the system has one selected object, hence 10 * 4 +
// 1 = 41 watched entries.
void EventSystem::Reserve() {
    _targets.reserve(256);
    _hits.reserve(32);
    _watched.reserve(MaxPointers * 4 + 1);
    _seen.reserve(MaxPointers * 4 + 1);
    _inputs.reserve(MaxPointers);
    _queued.reserve(MaxPointers);
}

// Only the drag threshold is taken over. Pointers, selection, sources, queues and the hook id
// start empty, so the copy never removes the hook of the original.
EventSystem::EventSystem(const EventSystem& other) : Component(other) {
    Reserve();
    _dragThreshold = other._dragThreshold;
}

EventSystem* EventSystem::Current() { return CurrentSystem(); }

void EventSystem::OnEnable() {
    CurrentSystem() = this;
    // The hook captures this, so OnDisable has to remove it. Without a frame loop no hook is added
    // here, and ProcessFrame or Process must be called directly.
    if (FrameLoop* loop = FrameLoop::Current()) _hook = loop->AddHook(FramePhase::Input, [this] { ProcessFrame(); });
}

void EventSystem::OnDisable() {
    // Another system enabled later may have taken the slot; that one stays current.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
    if (_hook != 0) {
        if (FrameLoop* loop = FrameLoop::Current()) loop->RemoveHook(_hook);
        _hook = 0;
    }
    // Pointers are forgotten without up, exit or end-drag calls.
    for (PointerState& s : _pointers) s = PointerState{};
    _selected = nullptr;
}

// Touches never yield Hover; that phase comes only from a pointer source or from queued pointers.
static PointerPhase ToPointerPhase(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return PointerPhase::Began;
    case TouchPhase::Moved: return PointerPhase::Moved;
    case TouchPhase::Stationary: return PointerPhase::Stationary;
    case TouchPhase::Ended: return PointerPhase::Ended;
    case TouchPhase::Cancelled: return PointerPhase::Canceled;
    }
    return PointerPhase::Stationary;
}

void EventSystem::ProcessFrame() {
    _inputs.clear();
    if (_source) {
        _source(_inputs);
    } else {
        // The platform's touches (the mouse is finger 0), settled earlier in the input phase.
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            _inputs.push_back({t.fingerId, t.position, ToPointerPhase(t.phase)});
        }
    }
    _inputs.insert(_inputs.end(), _queued.begin(), _queued.end());
    // Emptied before Process runs any handler, so a pointer queued by a handler waits for the next
    // frame. _backQueued is cleared early for the same reason.
    _queued.clear();
    bool back = _backSource ? _backSource() : Input::GetKeyUp(KeyCode::Escape);
    // A back key source reports releases only, so with one set the key never counts as going down.
    _backDown = !_backSource && Input::GetKeyDown(KeyCode::Escape);
    _backReleased = _backQueued || back;
    _backQueued = false;
    Process(_inputs.data(), _inputs.size());
}

EventSystem::PointerState* EventSystem::StateFor(int fingerId) {
    // All slots are searched for the finger before a free one is taken. With slot 0 free and
    // finger 5 in slot 1, a single pass would give finger 5 a second slot.
    for (PointerState& s : _pointers) {
        if (s.active && s.data.pointerId == fingerId) return &s;
    }
    for (PointerState& s : _pointers) {
        if (!s.active) {
            s = PointerState{};
            s.active = true;
            s.data.pointerId = fingerId;
            return &s;
        }
    }
    // With all ten slots taken the result is null, and Process skips that finger.
    return nullptr;
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    for (const PointerState& s : _pointers) {
        // seenThisFrame outlasts active, so a finger lifted in this frame can still be read until
        // the next Process, unless another finger takes over its slot.
        if (s.data.pointerId == fingerId && (s.active || s.seenThisFrame)) return &s.data;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const PointerState& s : _pointers) {
        if (s.data.pointerId == fingerId && (s.active || s.seenThisFrame)) return s.overInterface;
    }
    return false;
}

void EventSystem::CollectTargets() {
    // Objects remembered from earlier frames are used only if this walk passes them: a destroyed
    // object is no longer in any canvas, and its memory may be gone.
    _watched.clear();
    for (PointerState& s : _pointers) {
        if (!s.active) continue;
        for (GameObject* o : {s.data.pointerPress, s.data.pointerEnter, s.data.pointerDrag, s.rawPress}) {
            if (o) _watched.push_back(o);
        }
    }
    if (_selected) _watched.push_back(_selected);
    _seen.assign(_watched.size(), 0);
    // The watch points into both vectors, so neither may grow while the canvases are walked.
    ObjectWatch watch{_watched.data(), _seen.data(), _watched.size()};
    _targets.clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        // Canvases drawn into a texture are not on the screen to be touched.
        if (!canvas->TargetTexture()) canvas->CollectRaycastTargets(_targets, &watch);
    }
    auto alive = [&](GameObject*& o) {
        if (!o) return;
        for (size_t i = 0; i < _watched.size(); ++i) {
            if (_watched[i] == o && _seen[i]) return;
        }
        o = nullptr;
    };
    for (PointerState& s : _pointers) {
        if (!s.active) continue;
        alive(s.data.pointerPress);
        alive(s.data.pointerEnter);
        alive(s.data.pointerDrag);
        alive(s.rawPress);
        // A drag whose object is gone stops here, with no end-drag call.
        if (!s.data.pointerDrag) s.data.dragging = false;
    }
    alive(_selected);
}

// Refills the _targets that TopHit reads and clears remembered objects the new walk does not pass.
// When a handler calls this, the frame's remaining pointers are tested against the new targets.
void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastHit>& hits) {
    CollectTargets();
    RaycastTargets(screenPoint, hits);
}

void EventSystem::RaycastTargets(glm::vec2 screenPoint, std::vector<RaycastHit>& hits) const {
    hits.clear();
    for (const RaycastTarget& t : _targets) {
        // Targets come bottom first, canvas after canvas in drawing order. One destroyed or hidden
        // earlier in this frame is skipped.
        if (!t.graphic->IsActiveAndEnabled()) continue;
        if (t.clipped && !t.clip.Contains(screenPoint)) continue;
        // The inverse takes the screen point into the graphic's own space, where its rectangle is
        // given, so scale and rotation are accounted for.
        glm::vec2 local(glm::inverse(t.toScreen) * glm::vec4(screenPoint, 0.0f, 1.0f));
        Rect rect = t.graphic->GetRectTransform().GetRect();
        if (!t.graphic->IsRaycastLocationValid(local, rect)) continue;
        GameObject& o = t.graphic->GetGameObject();
        hits.push_back({&o, t.graphic, o.Tag(), t.sortingOrder, t.depth, screenPoint, hits.size()});
    }
    // Later canvases of the same sorting order draw on top; sequence breaks the remaining ties.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.sequence > b.sequence;
    });
}

GameObject* EventSystem::TopHit(glm::vec2 screenPoint) {
    // The targets were collected once at the start of this frame's processing.
    RaycastTargets(screenPoint, _hits);
    return _hits.empty() ? nullptr : _hits.front().gameObject;
}

void EventSystem::EnterExit(PointerState& s, GameObject* target) {
    GameObject* old = s.data.pointerEnter;
    // Staying over the same object sends nothing, so enter and exit come once per change.
    if (old == target) return;
    // Exits from the old object up to (not including) the first parent both share; enters likewise.
    GameObject* common = nullptr;
    // Moving from button A to button B in one panel finds the panel as common: A exits, B enters,
    // the panel hears nothing. With a null target common stays null and the exits run up to the
    // root.
    for (GameObject* o = old; o && target; o = o->Parent()) {
        if (IsAncestorOrSelf(o, target)) {
            common = o;
            break;
        }
    }
    for (GameObject* o = old; o && o != common; o = o->Parent()) {
        Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(s.data); });
    }
    s.data.pointerEnter = target;
    for (GameObject* o = target; o && o != common; o = o->Parent()) {
        Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(s.data); });
    }
}

void EventSystem::Press(PointerState& s, GameObject* hit) {
    s.data.pressPosition = s.data.position;
    s.data.pressTime = Time::RealtimeSinceStartup();
    s.data.eligibleForClick = true;
    s.data.dragging = false;
    s.data.delta = {0.0f, 0.0f};
    // The nearest down handler takes the press. Only when there is none does the nearest click
    // handler become the pressed object, so that Release can still click it.
    GameObject* pressed = HandlerOf<PointerDownHandler>(hit);
    if (pressed) {
        Execute<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
    } else {
        pressed = HandlerOf<PointerClickHandler>(hit);
    }
    s.data.pointerPress = pressed;
    s.rawPress = hit;
    // Only a candidate: the drag begins in Move once the threshold is reached.
    s.data.pointerDrag = HandlerOf<DragHandler>(hit);
    // A press on nothing selectable clears the selection.
    _selected = HandlerOf<Selectable>(hit);
}

void EventSystem::Move(PointerState& s) {
    if (!s.data.pointerDrag) return;
    if (!s.data.dragging) {
        glm::vec2 moved = s.data.position - s.data.pressPosition;
        // Compares squared lengths, measured from the press and not from the last frame, so slow
        // movement adds up. With a threshold of 10, a move of (6, 7) gives 85 < 100 and waits; (6,
        // 8) gives 100 and starts the drag.
        if (glm::dot(moved, moved) < _dragThreshold * _dragThreshold) return;
        Execute<BeginDragHandler>(s.data.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(s.data); });
        s.data.dragging = true;
    }
    // A drag takes the press away from a button inside the dragged list: no click follows.
    if (s.data.pointerPress && s.data.pointerPress != s.data.pointerDrag) {
        Execute<PointerUpHandler>(s.data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
        s.data.pointerPress = nullptr;
    }
    s.data.eligibleForClick = false;
    // Checked again because a handler called above may have cleared it, for instance through
    // RaycastAll. A finger resting during a drag still gets OnDrag every frame.
    if (s.data.pointerDrag) Execute<DragHandler>(s.data.pointerDrag, [&](DragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Release(PointerState& s, GameObject* hit, bool ended) {
    GameObject* pressed = s.data.pointerPress;
    if (pressed) Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
    GameObject* clickHandler = HandlerOf<PointerClickHandler>(hit);
    // A click needs a real end, not a cancel, no drag since the press, and the pressed object to
    // be the nearest click handler under the finger. A null hit therefore never clicks.
    if (ended && pressed && pressed == clickHandler && s.data.eligibleForClick) {
        Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
    }
    if (s.data.pointerDrag && s.data.dragging) {
        Execute<EndDragHandler>(s.data.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(s.data); });
    }
    // Cleared only after the handlers have run, so they still see the press and drag objects.
    // pointerEnter is left to the caller's EnterExit.
    s.data.pointerPress = nullptr;
    s.data.pointerDrag = nullptr;
    s.data.dragging = false;
    s.data.eligibleForClick = false;
    s.rawPress = nullptr;
}

void EventSystem::Process(const PointerInput* pointers, size_t count) {
    for (PointerState& s : _pointers) {
        s.seenThisFrame = false;
        s.overInterface = false;
    }
    CollectTargets();
    // One finger may appear several times in a frame: Began and Ended queued together over a
    // button give a press and a click in this one call.
    for (size_t i = 0; i < count; ++i) {
        const PointerInput& in = pointers[i];
        PointerState* s = StateFor(in.fingerId);
        if (!s) continue;
        s->seenThisFrame = true;
        s->data.delta = in.phase == PointerPhase::Began ? glm::vec2(0.0f) : in.position - s->data.position;
        s->data.position = in.position;
        GameObject* hit = TopHit(in.position);
        s->overInterface = hit != nullptr;
        switch (in.phase) {
        case PointerPhase::Began:
            // The finger began again while its last press was still held. That press is cancelled
            // first, without a click.
            if (s->data.pointerPress || s->data.pointerDrag) Release(*s, nullptr, false);
            EnterExit(*s, hit);
            Press(*s, hit);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            EnterExit(*s, hit);
            Move(*s);
            break;
        case PointerPhase::Hover: EnterExit(*s, hit); break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            Release(*s, hit, in.phase == PointerPhase::Ended);
            // A lifted finger leaves whatever it was over.
            EnterExit(*s, nullptr);
            s->active = false;
            break;
        }
    }
    // A finger that vanished without ending is cancelled.
    for (PointerState& s : _pointers) {
        if (s.active && !s.seenThisFrame && (s.data.pointerPress || s.data.pointerDrag)) {
            Release(s, nullptr, false);
            EnterExit(s, nullptr);
            s.active = false;
        }
    }
}

} // namespace Engine::UI
