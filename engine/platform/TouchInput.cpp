/*
 * Collects raw finger events in a queue and turns them into a steady list of touches once per
 * frame. The Finger methods append to _pending; BeginFrame ages last frame's touches, plays the
 * queue into _touches and moves what cannot be shown yet to _deferred, which leads the next
 * frame's queue. Readers such as FindFinger therefore see queued events only after BeginFrame has
 * run.
 */
#include "engine/platform/TouchInput.h"

#include <algorithm>

namespace Engine {

TouchInput::TouchInput() {
    _touches.reserve(16);
    _pending.reserve(64);
    _deferred.reserve(64);
    _settled.reserve(16);
}

void TouchInput::Queue(EventKind kind, int fingerId, glm::vec2 position) { _pending.push_back({kind, fingerId, position}); }
void TouchInput::FingerDown(int fingerId, glm::vec2 position) { Queue(EventKind::Down, fingerId, position); }
void TouchInput::FingerMove(int fingerId, glm::vec2 position) { Queue(EventKind::Move, fingerId, position); }
void TouchInput::FingerUp(int fingerId, glm::vec2 position) { Queue(EventKind::Up, fingerId, position); }
void TouchInput::FingerCancel(int fingerId) { Queue(EventKind::Cancel, fingerId, {}); }

// Goes through the queue like other events, so each touch is still seen as Cancelled for a frame
// instead of vanishing at once.
void TouchInput::CancelAll() {
    for (const Touch& t : _touches) {
        FingerCancel(t.fingerId);
    }
}

// The pointer goes into _touches, and a later push_back may move the elements, so BeginFrame looks
// the finger up again for each event.
Touch* TouchInput::Find(int fingerId) {
    for (Touch& t : _touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

const Touch* TouchInput::FindFinger(int fingerId) const {
    for (const Touch& t : _touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool TouchInput::AnyTouchBegan() const {
    return std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void TouchInput::Reset() {
    _touches.clear();
    _pending.clear();
    _deferred.clear();
    _settled.clear();
}

void TouchInput::BeginFrame() {
    // Touches that ended last frame are gone; the rest hold still until an event says otherwise.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    _settled.clear();
    // Events a finger could not show last frame come first, in their order.
    if (!_deferred.empty()) {
        // After the swap the older events stand ahead of the new ones, so a deferred lift is
        // played before a newer landing of the same finger.
        _deferred.insert(_deferred.end(), _pending.begin(), _pending.end());
        _pending.swap(_deferred);
        _deferred.clear();
    }
    auto isSettled = [&](int id) { return std::find(_settled.begin(), _settled.end(), id) != _settled.end(); };

    for (const Event& e : _pending) {
        // Once a finger is settled, its later events all wait, which keeps them in order. Down,
        // Up, Down, Up in one frame plays as Began, Ended, Began, Ended over four frames.
        if (isSettled(e.fingerId)) {
            _deferred.push_back(e);
            continue;
        }
        Touch* t = Find(e.fingerId);
        switch (e.kind) {
        case EventKind::Down:
            if (t == nullptr) {
                _touches.push_back({e.fingerId, e.position, {0.0f, 0.0f}, TouchPhase::Began});
            } else if (t->position != e.position) {
                // A second landing of a finger that is down is a move.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase != TouchPhase::Began) {
                    t->phase = TouchPhase::Moved;
                }
            }
            break;
        case EventKind::Move:
            if (t != nullptr && t->position != e.position) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A finger that lands and moves in one frame stays Began, with the movement added
                // to its delta.
                if (t->phase != TouchPhase::Began) {
                    t->phase = TouchPhase::Moved;
                }
            }
            break;
        case EventKind::Up:
        case EventKind::Cancel:
            if (t == nullptr) {
                break;
            }
            if (t->phase == TouchPhase::Began) {
                // Began must be seen for a whole frame: the lift waits for the next one.
                _settled.push_back(e.fingerId);
                _deferred.push_back(e);
                break;
            }
            if (e.kind == EventKind::Up) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            } else {
                // A cancel is queued with a zero position, so the touch keeps its last real one.
                t->phase = TouchPhase::Cancelled;
            }
            // Anything later for this finger (a new landing) belongs to the next frame.
            _settled.push_back(e.fingerId);
            break;
        }
    }
    _pending.clear();
}

} // namespace Engine
