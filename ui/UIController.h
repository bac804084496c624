#pragma once
// The HUD and popup controller.

#include "core/TextBuilder.h"
#include "engine/Container.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Keldrin {

class Localization;
class Map;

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
    // The HUD's state as the rest of the game sets it; the widgets follow it.
    TextBuilder _stringBuilder{256};                          // The one shared builder of interface texts
    Map* _map = nullptr;                                      // Set when the scene is built
    void HoldOn() { _holdLook = true; _globalProgressShown = false; }
    void HoldOff() { _holdLook = false; _globalProgressShown = !_globalProgressHidden; }
    void HideGlobalProgress() { _globalProgressHidden = true; _globalProgressShown = false; }
    void ShowForeverGlobalProgress() { _globalProgressHidden = false; _globalProgressShown = true; }
    void ShowMapAlert() { _mapAlert = true; }
    void HideMapAlert() { _mapAlert = false; }
    void SetLevelsCounter(int32_t count) { _levelsCounter = count; }
    void FillCurrentFloorProgress(int32_t falledBlocks, int32_t count) {
        _floorProgress = count > 0 ? static_cast<float>(falledBlocks) / static_cast<float>(count) : 0.0f;
    }
    void UpdateCurrentFloorProgress(int32_t index) { _currentFloorIndex = index; }
    void UpdateHard(int32_t gems) { _hard = gems; }
    void RemoveFirstFromTheQueue(bool animated) { (void)animated; if (_queueIcons > 0) --_queueIcons; }
    void AddToFloorsQueue(int32_t index, bool isAnim) { (void)index, (void)isAnim; ++_queueIcons; }
    void Reset() { _queueIcons = 0; _mapAlert = false; }     // Part of clearing a location
    void ShowFullFloorsQueue() { ++_notices; }
    void ShowNotEnoughCoins() { ++_notices; }
    void ShowNotEnoughResources(int32_t index, double count, double need) { (void)index, (void)count, (void)need; ++_notices; }
    void ShowHintToBuild(int32_t index) { _hintSlot = index; }
    void UpdateCanUpgrade() {}
    Map& GetMap() const { return *_map; }
    bool IsHoldLook() const { return _holdLook; }
    bool IsGlobalProgressShown() const { return _globalProgressShown; }
    bool IsMapAlertShown() const { return _mapAlert; }
    int32_t LevelsCounter() const { return _levelsCounter; }
    float CurrentFloorProgress() const { return _floorProgress; }
    int32_t CurrentFloorIndex() const { return _currentFloorIndex; }
    int32_t Hard() const { return _hard; }
    int32_t QueueIcons() const { return _queueIcons; }
    int32_t Notices() const { return _notices; }
    void StartTutorial(int tutorialSteps, int tutorialStepsAll) { _tutorialStarts.emplace_back(tutorialSteps, tutorialStepsAll); }
    const std::vector<std::pair<int, int>>& TutorialStarts() const { return _tutorialStarts; }
    void ShowLoading() { _loading = true; }
    void HideLoading() { _loading = false; }
    bool IsLoadingShown() const { return _loading; }
    // The interstitial countdown label ("Ad in 3..."); showing it while shown changes nothing.
    void ShowTimeToAd(float seconds) { if (!_timeToAdShown) { _timeToAdShown = true; _timeToAdSeconds = seconds; } }
    void HideTimeToAd() { _timeToAdShown = false; }
    bool IsTimeToAdShown() const { return _timeToAdShown; }
    float TimeToAdSeconds() const { return _timeToAdSeconds; }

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
    bool _holdLook = false;
    bool _globalProgressShown = true;
    bool _globalProgressHidden = false;
    bool _mapAlert = false;
    int32_t _levelsCounter = 0;
    float _floorProgress = 0.0f;
    int32_t _currentFloorIndex = -1;
    int32_t _hard = 0;
    int32_t _queueIcons = 0;
    int32_t _notices = 0;
    int32_t _hintSlot = -1;
    std::vector<std::pair<int, int>> _tutorialStarts;
    bool _timeToAdShown = false;
    float _timeToAdSeconds = 0.0f;
};

} // namespace Keldrin
