#include "engine/platform/Input.h"

namespace Engine {
namespace {

struct State {
    TouchInput touches;
    bool escapeQueued = false;
    bool escapeDown = false;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

int Input::TouchCount() { return Current().touches.TouchCount(); }
const Touch& Input::GetTouch(int index) { return Current().touches.GetTouch(index); }
bool Input::AnyTouchBegan() { return Current().touches.AnyTouchBegan(); }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && Current().escapeDown; }
TouchInput& Input::Touches() { return Current().touches; }

void Input::PressKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        Current().escapeQueued = true;
    }
}

void Input::BeginFrame() {
    State& s = Current();
    s.touches.BeginFrame();
    s.escapeDown = s.escapeQueued;
    s.escapeQueued = false;
}

void Input::Reset() {
    State& s = Current();
    s.touches.Reset();
    s.escapeQueued = s.escapeDown = false;
}

} // namespace Engine
