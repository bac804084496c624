/*
 * Holds one process-wide input state that changes at frame boundaries. Key events set queued
 * flags, and BeginFrame turns them into the down, up and held answers that stay fixed until the
 * next call.
 */
#include "engine/platform/Input.h"

namespace Engine {
namespace {

struct State {
    TouchInput touches;
    bool escapeQueued = false;
    bool escapeUpQueued = false;
    bool escapeDown = false;
    bool escapeUp = false;
    bool escapeHeld = false;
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
bool Input::GetKeyUp(KeyCode key) { return key == KeyCode::Escape && Current().escapeUp; }
bool Input::GetKey(KeyCode key) { return key == KeyCode::Escape && Current().escapeHeld; }
TouchInput& Input::Touches() { return Current().touches; }

void Input::PressKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        // A flag, not a count: several presses before one BeginFrame give a single key-down.
        Current().escapeQueued = true;
    }
}

void Input::ReleaseKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        Current().escapeUpQueued = true;
    }
}

void Input::BeginFrame() {
    State& s = Current();
    s.touches.BeginFrame();
    s.escapeDown = s.escapeQueued;
    s.escapeQueued = false;
    // Like a finger lifted in the frame of its press, a release waits for the frame after the press.
    s.escapeUp = s.escapeUpQueued && !s.escapeDown;
    // Cleared once reported; a release that had to wait stays queued.
    if (s.escapeUp) s.escapeUpQueued = false;
    if (s.escapeDown) s.escapeHeld = true;
    if (s.escapeUp) s.escapeHeld = false;
}

void Input::Reset() {
    State& s = Current();
    s.touches.Reset();
    s.escapeQueued = s.escapeDown = s.escapeUpQueued = s.escapeUp = s.escapeHeld = false;
}

} // namespace Engine
