/*
 * Eases the directional light's colour and the ambient colour toward two targets, and plays
 * one-second flashes on top. The On and Off calls set flags, ChangeColor derives the targets from
 * them, and Update moves the real colours a step closer each frame. The flash routines write the
 * same light and ambient colour as Update, and set the intensity back to 1 at their end. Without a
 * directional light only the ambient colour changes.
 */
#include "tower/LightController.h"

#include "core/Extensions.h"
#include "engine/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Keldrin {

namespace {

// The ambient colour lives in the active render settings, so a change made elsewhere is where the
// next easing step starts.
Engine::Color Ambient() { return Engine::RenderSettings::Active().ambientLight; }
void SetAmbient(const Engine::Color& c) { Engine::RenderSettings::Active().ambientLight = c; }

// How far a one-second flash has faded back, 0 at its start and 1 at its end.
float FlashFactor(float t) { return std::clamp(std::sin(std::numbers::pi_v<float> * t / 2.0f), 0.0f, 1.0f); }
// Runs from 3 at t = 0 through 2 at the half to 1 at t = 1, the intensity the routines leave
// behind.
float FlashIntensity(float t) { return std::cos(std::numbers::pi_v<float> * t) + 2.0f; }

} // namespace

void LightController::Construct() {
}

void LightController::Awake() {
    if (_directional == nullptr) {
        _directional = Engine::Light::FirstEnabled();
    }
    if (_directional != nullptr) {
        // The light's own colour replaces the default, so leaving a state returns to the look the
        // scene began with.
        DefaultLightColor = _directional->GetColor();
    }
    // Taking the present ambient colour as target keeps Update from shifting it until a state
    // first changes.
    _currentAmbientColor = Ambient();
    _currentLightColor = DefaultLightColor;
}

void LightController::HoldOn() { _isHold = true; ChangeColor(); }
void LightController::HoldOff() { _isHold = false; ChangeColor(); }
void LightController::SpeedOn() { _isSpeed = true; ChangeColor(); }
void LightController::SpeedOff() { _isSpeed = false; ChangeColor(); }
void LightController::DialogOn() { _isDialog = true; ChangeColor(); }
void LightController::DialogOff() { _isDialog = false; ChangeColor(); }

void LightController::ChangeColor() {
    // A dialog outranks the other states, but their flags are kept, so DialogOff goes back to
    // whichever still hold.
    if (_isDialog) {
        _currentAmbientColor = DialogAmbientColor; // The light keeps its last target
    } else if (_isHold && _isSpeed) {
        _currentAmbientColor = SpeedHoldAmbientColor;
        _currentLightColor = SpeedHoldLightColor;
    } else if (_isHold) {
        _currentAmbientColor = HoldAmbientColor;
        _currentLightColor = DefaultLightColor;
    } else if (_isSpeed) {
        _currentAmbientColor = SpeedAmbientColor;
        _currentLightColor = SpeedLightColor;
    } else {
        _currentAmbientColor = DefaultAmbientColor;
        _currentLightColor = DefaultLightColor;
    }
}

void LightController::Update() {
    // The share of the remaining distance covered this frame: 0.02 s gives 0.1. From 0.2 s on it
    // is 1, so a slow frame lands on the target and does not overshoot.
    const float k = std::clamp(5.0f * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    float m = 1.0f;
    if (_isHold && _isSpeed) {
        m = 1.0f + 2.0f * Extensions::Sin01(20.0f * static_cast<float>(Engine::Time::TimeSinceStart()));
    }
    if (_directional != nullptr) {
        _directional->SetColor(Engine::Color::Lerp(_directional->GetColor(), _currentLightColor, k));
    }
    SetAmbient(Engine::Color::Lerp(Ambient(), _currentAmbientColor * m, k));
}

void LightController::LightOn() {
    // Stopped first, so that two floor flashes never drive the light at once.
    _lightOnCoroutine.Stop();
    _lightOnCoroutine = Engine::StartRoutine(*this, LightOnRoutine());
}

Engine::Routine LightController::LightOnRoutine() {
    float t = 0.0f;
    // The peak is fixed at the start, while the colour faded to is read each frame, so a state
    // change during the flash moves its end point.
    const Engine::Color peak = _currentAmbientColor * 2.0f;
    while (t < 1.0f) {
        if (_directional != nullptr) {
            _directional->SetIntensity(FlashIntensity(t));
        }
        SetAmbient(Engine::Color::Lerp(peak, _currentAmbientColor, FlashFactor(t)));
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    SetAmbient(_currentAmbientColor);
    if (_directional != nullptr) {
        _directional->SetIntensity(1.0f);
    }
    _lightOnCoroutine = Engine::RoutineHandle();
}

void LightController::EvolveLight() {
    ++_evolveFlashes;
    Engine::StartRoutine(*this, EvolveRoutine());
}

Engine::Routine LightController::EvolveRoutine() {
    float t = 0.0f;
    while (t < 1.0f) {
        const float f = FlashFactor(t);
        if (_directional != nullptr) {
            _directional->SetIntensity(FlashIntensity(t));
            _directional->SetColor(Engine::Color::Lerp(EvolveLightColor, _currentLightColor, f));
        }
        // The ambient colour fades to the idle one whatever the state, and Update then eases it to
        // the current target. The light's colour heads for its current target directly.
        SetAmbient(Engine::Color::Lerp(EvolveAmbientColor, DefaultAmbientColor, f));
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    if (_directional != nullptr) {
        _directional->SetColor(_currentLightColor);
        _directional->SetIntensity(1.0f);
    }
    SetAmbient(DefaultAmbientColor);
    co_await Engine::NextFrame{};
}

void LightController::StartTapChallenge() {
    // Set before the flash, whose peak is twice this target. The flags stay as they are, so the
    // next state change picks the targets anew.
    _currentAmbientColor = DefaultAmbientColor;
    LightOn();
}

} // namespace Keldrin
