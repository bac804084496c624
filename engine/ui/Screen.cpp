#include "engine/ui/Screen.h"

namespace Engine::UI {
namespace {
struct State {
    int width = 1125;
    int height = 2436;
    bool hasSafeArea = false;
    Rect safeArea;
};
State& S() {
    static State state;
    return state;
}
} // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
Rect Screen::SafeArea() {
    if (S().hasSafeArea) return S().safeArea;
    return {0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height)};
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    S().hasSafeArea = true;
}
void Screen::ClearSafeArea() { S().hasSafeArea = false; }
void Screen::Reset() { S() = State{}; }

} // namespace Engine::UI
