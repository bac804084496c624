/*
 * Turns mouse and finger events into touches with small ids and bottom-left pixel coordinates. A
 * device finger gets an id when it goes down and keeps it in _fingers until it lifts or is
 * cancelled, while the mouse uses id 0 under its own flag. SetWindowSize must supply the sizes
 * before positions scale properly, as they start at 1.
 */
#include "engine/platform/PointerTranslator.h"

#include <algorithm>

namespace Engine {

void PointerTranslator::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1, because ToScreen divides by the window size.
    _windowWidth = std::max(windowWidth, 1);
    _windowHeight = std::max(windowHeight, 1);
    _pixelWidth = std::max(pixelWidth, 1);
    _pixelHeight = std::max(pixelHeight, 1);
}

glm::vec2 PointerTranslator::ToScreen(float windowX, float windowY) const {
    // High-density displays give more pixels than window units; the flip puts the origin at the bottom left.
    float sx = float(_pixelWidth) / float(_windowWidth);
    // In a 540x1170 window with 1080x2340 pixels, the point (270, 100) becomes (540, 2140).
    float sy = float(_pixelHeight) / float(_windowHeight);
    return {windowX * sx, float(_pixelHeight) - windowY * sy};
}

glm::vec2 PointerTranslator::FromNormalized(float x, float y) const {
    // Goes through window units so that scaling and flip stay in ToScreen.
    return ToScreen(x * float(_windowWidth), y * float(_windowHeight));
}

// The lowest id not in use: with ids 0 and 2 held, the next finger gets 1. A held mouse counts as
// id 0.
int PointerTranslator::FreeId() const {
    for (int id = 0;; ++id) {
        bool used = (id == 0 && _mouseDown) ||
                    std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; });
        if (!used) {
            return id;
        }
    }
}

void PointerTranslator::MouseDown(float windowX, float windowY) {
    if (_mouseDown) {
        return;
    }
    // A real finger may already hold id 0; the mouse then waits (desktops rarely have both).
    if (std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return f.id == 0; })) {
        return;
    }
    _mouseDown = true;
    _touches.FingerDown(0, ToScreen(windowX, windowY));
}

void PointerTranslator::MouseMove(float windowX, float windowY) {
    if (_mouseDown) {
        _touches.FingerMove(0, ToScreen(windowX, windowY));
    }
}

void PointerTranslator::MouseUp(float windowX, float windowY) {
    if (_mouseDown) {
        _mouseDown = false;
        _touches.FingerUp(0, ToScreen(windowX, windowY));
    }
}

void PointerTranslator::FingerDown(int64_t deviceFinger, float normalizedX, float normalizedY) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.device == deviceFinger; });
    if (it != _fingers.end()) {
        // A second down for a known finger becomes a move, so it does not take another id.
        _touches.FingerMove(it->id, FromNormalized(normalizedX, normalizedY));
        return;
    }
    int id = FreeId();
    _fingers.push_back({deviceFinger, id});
    _touches.FingerDown(id, FromNormalized(normalizedX, normalizedY));
}

void PointerTranslator::FingerMove(int64_t deviceFinger, float normalizedX, float normalizedY) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.device == deviceFinger; });
    if (it != _fingers.end()) {
        _touches.FingerMove(it->id, FromNormalized(normalizedX, normalizedY));
    }
}

void PointerTranslator::FingerUp(int64_t deviceFinger, float normalizedX, float normalizedY) {
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.device == deviceFinger; });
    // A finger that is not listed, for instance one lifted after CancelAll, is ignored.
    if (it != _fingers.end()) {
        _touches.FingerUp(it->id, FromNormalized(normalizedX, normalizedY));
        // Erased last, since the call above still reads the id; from here on the id can be reused.
        _fingers.erase(it);
    }
}

void PointerTranslator::CancelAll() {
    for (const Finger& f : _fingers) {
        _touches.FingerCancel(f.id);
    }
    _fingers.clear();
    if (_mouseDown) {
        _touches.FingerCancel(0);
        // With the flag cleared, the button release that follows sends no second end for touch 0.
        _mouseDown = false;
    }
}

} // namespace Engine
