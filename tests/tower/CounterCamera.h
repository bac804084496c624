#pragma once
// Main cameras for the flights to the HUD's counters: without one, a counter's ray runs from the
// origin along +z; this one has no defined pose, so no counter point is ever reached.

#include "engine/render/Camera.h"

#include <limits>

namespace TestSupport {

inline void MakeUnreachableCounterCamera() {
    Engine::GameObject& cam = Engine::GameObject::Create("camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Engine::Camera>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    cam.GetTransform().SetPosition({nan, nan, nan});
}

} // namespace TestSupport
