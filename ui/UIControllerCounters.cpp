// Where the HUD's counters are, as rays into the scene.
#include "ui/UIController.h"

#include "engine/ui/Image.h"
#include "ui/FloorLoopHud.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/Log.h"

#include <string>

namespace Keldrin {
namespace {

constexpr float CounterInset = 60.0f;     // Without a HUD: pixels from the left and top edges to the coin icon
constexpr float CounterSpacing = 50.0f;   // Resource counters stand below it, one row each

Engine::Ray RayThrough(float fromLeft, float fromTop) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return Engine::Ray{};
    }
    const glm::vec2 screen(fromLeft, static_cast<float>(camera->PixelHeight()) - fromTop);
    return camera->ScreenPointToRay(screen);
}

// Through an interface object: its world position is its screen point.
Engine::Ray RayThrough(const Engine::GameObject& o) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return Engine::Ray{};
    }
    const glm::vec3 p = o.GetTransform().Position();
    return camera->ScreenPointToRay(glm::vec2(p.x, p.y));
}

} // namespace

Engine::Ray UIController::PointsCounterPos() const {
    if (_hud && _hud->IsComplete()) return RayThrough(_hud->CoinIcon().GetGameObject());
    return RayThrough(CounterInset, CounterInset);
}

glm::vec2 UIController::GetCoinIconScreenPosition() const {
    if (_hud && _hud->IsComplete()) return glm::vec2(_hud->CoinIcon().GetTransform().Position());
    const Engine::Camera* camera = Engine::Camera::Main();
    return {CounterInset, camera ? static_cast<float>(camera->PixelHeight()) - CounterInset : 0.0f};
}

Engine::Ray UIController::GetCounterPos(int32_t index) const {
    if (index < 0 || index >= Count) {
        Engine::Log::Warning("[UIController] No resource counter " + std::to_string(index));
        return Engine::Ray{};
    }
    if (_hud && _hud->IsComplete()) return RayThrough(_hud->ResourceIcon(index).GetGameObject());
    return RayThrough(CounterInset, CounterInset + CounterSpacing * static_cast<float>(index + 1));
}

} // namespace Keldrin
