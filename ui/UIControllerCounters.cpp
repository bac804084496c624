// Where the HUD's counters are, as rays into the scene.
#include "ui/UIController.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/Log.h"

#include <string>

namespace Keldrin {
namespace {

constexpr float CounterInset = 60.0f;     // Pixels from the left and top edges to the coin icon
constexpr float CounterSpacing = 50.0f;   // Resource counters stand below it, one row each

Engine::Ray RayThrough(float fromLeft, float fromTop) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return Engine::Ray{};
    }
    const glm::vec2 screen(fromLeft, static_cast<float>(camera->PixelHeight()) - fromTop);
    return camera->ScreenPointToRay(screen);
}

} // namespace

Engine::Ray UIController::PointsCounterPos() const { return RayThrough(CounterInset, CounterInset); }

Engine::Ray UIController::GetCounterPos(int32_t index) const {
    if (index < 0 || index >= Count) {
        Engine::Log::Warning("[UIController] No resource counter " + std::to_string(index));
        return Engine::Ray{};
    }
    return RayThrough(CounterInset, CounterInset + CounterSpacing * static_cast<float>(index + 1));
}

} // namespace Keldrin
