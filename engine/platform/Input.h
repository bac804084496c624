#pragma once
// The game's input for this frame: touches (the mouse is finger 0) and the back key.

#include "engine/platform/Touch.h"
#include "engine/platform/TouchInput.h"

namespace Engine {

enum class KeyCode { Escape };

class Input {
public:
    static int TouchCount();                                // Touches this frame
    static const Touch& GetTouch(int index);                 // One of this frame's touches
    static bool AnyTouchBegan();                             // A touch began anywhere this frame
    static bool GetKeyDown(KeyCode key);                     // The key went down this frame (Escape is the back key)
    static bool GetKeyUp(KeyCode key);                       // The key came up this frame
    static bool GetKey(KeyCode key);                         // The key is held

    static TouchInput& Touches();                            // The touch state: backends and tests inject events here
    static void PressKey(KeyCode key);                       // Queues the key going down, for the next frame
    static void ReleaseKey(KeyCode key);                     // Queues it coming up; a frame after a press at the earliest
    static void BeginFrame();                                // Settles queued touches and keys (the frame loop's input phase)
    static void Reset();                                     // No touches, no keys (tests)
};

} // namespace Engine
