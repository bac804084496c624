#pragma once
// The scene's lights: the directional light's colour and the ambient colour follow the player's state
// (idle, holding, the speed booster, both, a dialog) and play the floor and evolve flashes.

#include "engine/Container.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Color.h"

namespace Engine {
class Light;
}

namespace Keldrin {

class LightController : public Engine::Injectable<LightController> {
public:
    void Construct();

    void SetDirectional(Engine::Light* light) { _directional = light; } // Before the component is created; else the scene's first light

    void HoldOn();                                         // The player holds the screen to build faster
    void HoldOff();
    void SpeedOn();
    void SpeedOff();
    void DialogOn();
    void DialogOff();
    void LightOn();                                        // The floor flash; restarts a running one
    void EvolveLight();                                    // The flash of a floor type's new tier
    void StartTapChallenge();

    bool IsSpeedOn() const { return _isSpeed; }
    bool IsHoldOn() const { return _isHold; }
    bool IsDialogOn() const { return _isDialog; }
    int EvolveFlashes() const { return _evolveFlashes; }
    const Engine::Color& CurrentAmbientColor() const { return _currentAmbientColor; }
    const Engine::Color& CurrentLightColor() const { return _currentLightColor; }
    bool IsLightOnRunning() const { return _lightOnCoroutine.IsRunning(); }

    // The idle and state colours; the scene may set others before the component is created.
    Engine::Color EvolveAmbientColor{0.949f, 0.102f, 2.0f, 1.0f};
    Engine::Color EvolveLightColor{1.0f, 0.439f, 0.714f, 1.0f};
    Engine::Color DefaultAmbientColor{0.373f, 0.424f, 0.529f, 1.0f};
    Engine::Color HoldAmbientColor{0.589f, 0.802f, 1.189f, 1.0f};
    Engine::Color SpeedAmbientColor{0.764f, 0.615f, 0.609f, 1.0f};
    Engine::Color SpeedHoldAmbientColor{0.575f, 0.361f, 0.363f, 1.0f};
    Engine::Color DialogAmbientColor{0.575f, 0.498f, 0.372f, 1.0f};
    Engine::Color DefaultLightColor{0.717f, 0.717f, 0.717f, 1.0f};
    Engine::Color SpeedLightColor{0.837f, 0.821f, 0.739f, 1.0f};
    Engine::Color SpeedHoldLightColor{0.755f, 0.691f, 0.452f, 1.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    void ChangeColor();
    Engine::Routine LightOnRoutine();
    Engine::Routine EvolveRoutine();

    Engine::Light* _directional = nullptr;
    Engine::Color _currentAmbientColor;
    Engine::Color _currentLightColor;
    bool _isHold = false;
    bool _isSpeed = false;
    bool _isDialog = false;
    Engine::RoutineHandle _lightOnCoroutine;
    int _evolveFlashes = 0;
};

} // namespace Keldrin
