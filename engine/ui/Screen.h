#pragma once
// The screen the interface is laid out on: the window's size in pixels and the safe area (settable for tests).

#include "engine/ui/Rect.h"

namespace Engine::UI {

class Screen {
public:
    static int Width();                                   // Pixels
    static int Height();
    static void SetSize(int width, int height);           // The window's size (the window sets it; tests too)
    static Rect SafeArea();                               // Pixels, origin bottom-left; the whole screen unless set
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();                          // Back to the whole screen
    static void Reset();                                  // The window's default size, no insets (tests)
};

} // namespace Engine::UI
