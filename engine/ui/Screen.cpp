/*
 * Forwards size queries and changes to the platform screen and holds only the safe area itself, as
 * an override that gives way to the whole window when cleared.
 */
#include "engine/ui/Screen.h"

#include "engine/platform/Screen.h"

namespace Engine::UI {
namespace {
struct State {
    bool hasSafeArea = false;
    Rect safeArea;
};
State& S() {
    static State state;
    return state;
}
} // namespace

int Screen::Width() { return Engine::Screen::Width(); }
int Screen::Height() { return Engine::Screen::Height(); }
// Each size is raised to at least 1, so SetSize(0, 600) passes on 1 and 600.
void Screen::SetSize(int width, int height) { Engine::Screen::SetSize(width > 0 ? width : 1, height > 0 ? height : 1); }
Rect Screen::SafeArea() {
    if (S().hasSafeArea) return S().safeArea;
    return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    S().hasSafeArea = true;
}
void Screen::ClearSafeArea() { S().hasSafeArea = false; }
void Screen::Reset() {
    S() = State{};
    Engine::Screen::SetSize(540, 1170);
}

} // namespace Engine::UI
