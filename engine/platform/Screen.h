#pragma once
// The screen's size in pixels and its sleep setting; the window backend keeps them current.

namespace Engine {

class Screen {
public:
    static int Width();                                     // Drawable pixels
    static int Height();
    static void SetSize(int width, int height);             // Set by the window backend (and headless runs)
    static bool NeverSleep();                               // True keeps the screen saver off
    static void SetNeverSleep(bool neverSleep);
};

} // namespace Engine
