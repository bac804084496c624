#pragma once
// Turns raw finger events into per-frame touches: Began and Ended each last exactly one frame.
// Events arrive at any time (SDL, the injector, a script); BeginFrame settles them into this frame's touches.

#include "engine/platform/Touch.h"

#include <vector>

namespace Engine {

class TouchInput {
public:
    TouchInput();

    void FingerDown(int fingerId, glm::vec2 position);      // Queues a finger landing
    void FingerMove(int fingerId, glm::vec2 position);      // Queues a move of a finger that is down
    void FingerUp(int fingerId, glm::vec2 position);        // Queues a finger lifting
    void FingerCancel(int fingerId);                        // Queues a touch the system took away
    void CancelAll();                                       // Cancels every finger (focus lost, pause)

    void BeginFrame();                                      // Settles the queued events into this frame's touches

    int TouchCount() const { return int(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[size_t(index)]; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindFinger(int fingerId) const;             // This frame's touch of a finger, or none
    bool AnyTouchBegan() const;                              // A touch began anywhere this frame
    void Reset();                                            // No touches, nothing queued

private:
    enum class EventKind { Down, Move, Up, Cancel };
    struct Event {
        EventKind kind;
        int fingerId;
        glm::vec2 position;
    };
    Touch* Find(int fingerId);
    void Queue(EventKind kind, int fingerId, glm::vec2 position);

    std::vector<Touch> _touches;
    std::vector<Event> _pending;
    std::vector<Event> _deferred;
    std::vector<int> _settled;                               // Fingers whose phase is final for this frame
};

} // namespace Engine
