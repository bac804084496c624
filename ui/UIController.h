#pragma once
// The HUD and popup controller.

#include "engine/Container.h"

namespace Keldrin {

class Localization;

class UIController : public Engine::Injectable<UIController> {
public:
    void Construct(Localization& localization);
    void SpeedOn() { _speedEffect = true; }                  // The speed booster's screen effect
    void SpeedOff() { _speedEffect = false; }
    void ShowSpeedButton(bool running) { _speedButtonShown = true; _speedButtonRunning = running; }
    void ShowHoldManagerButton(bool running) { _holdButtonShown = true; _holdButtonRunning = running; }
    void SetBoosterButtonsPaused(bool paused) { _boosterButtonsPaused = paused; }
    void ShowDoubleSpeedTimer() { ++_doubleSpeedTimerShows; _doubleSpeedTimer = true; }
    void HideDoubleSpeedTimer() { _doubleSpeedTimer = false; }
    bool IsSpeedEffectOn() const { return _speedEffect; }
    bool IsSpeedButtonShown() const { return _speedButtonShown; }
    bool IsSpeedButtonRunning() const { return _speedButtonRunning; }
    bool IsHoldManagerButtonShown() const { return _holdButtonShown; }
    bool IsHoldManagerButtonRunning() const { return _holdButtonRunning; }
    bool IsDoubleSpeedTimerShown() const { return _doubleSpeedTimer; }
    int DoubleSpeedTimerShows() const { return _doubleSpeedTimerShows; }
    void ShowLoading() { _loading = true; }
    void HideLoading() { _loading = false; }
    bool IsLoadingShown() const { return _loading; }

private:
    Localization* _localization = nullptr;
    bool _speedEffect = false;
    bool _speedButtonShown = false;
    bool _speedButtonRunning = false;
    bool _holdButtonShown = false;
    bool _holdButtonRunning = false;
    bool _boosterButtonsPaused = false;
    bool _doubleSpeedTimer = false;
    int _doubleSpeedTimerShows = 0;
    bool _loading = false;
};

} // namespace Keldrin
