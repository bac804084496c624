#pragma once
// Window pointer events (mouse and fingers, top-left origin) to touches (bottom-left origin): the one place
// where the platform's coordinates are converted. The left mouse button is finger 0.

#include "engine/platform/TouchInput.h"

#include <cstdint>
#include <vector>

namespace Engine {

class PointerTranslator {
public:
    explicit PointerTranslator(TouchInput& touches) : _touches(touches) {}

    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight); // Logical and drawable sizes
    glm::vec2 ToScreen(float windowX, float windowY) const;  // Window coordinates (top left) to pixels from the bottom left

    void MouseDown(float windowX, float windowY);            // Left button pressed
    void MouseMove(float windowX, float windowY);            // Counts only while the button is held
    void MouseUp(float windowX, float windowY);
    void FingerDown(int64_t deviceFinger, float normalizedX, float normalizedY); // Platform finger, 0..1 from the top left
    void FingerMove(int64_t deviceFinger, float normalizedX, float normalizedY);
    void FingerUp(int64_t deviceFinger, float normalizedX, float normalizedY);
    void CancelAll();                                         // Focus lost: every finger and the mouse are cancelled

private:
    struct Finger {
        int64_t device;
        int id;
    };
    int FreeId() const;
    glm::vec2 FromNormalized(float x, float y) const;

    TouchInput& _touches;
    std::vector<Finger> _fingers;
    bool _mouseDown = false;
    int _windowWidth = 1, _windowHeight = 1, _pixelWidth = 1, _pixelHeight = 1;
};

} // namespace Engine
