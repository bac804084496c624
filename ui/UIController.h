#pragma once
// The HUD and popup controller.

#include "core/TextBuilder.h"
#include "engine/Container.h"
#include "engine/Event.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Keldrin {

class Localization;
class Map;

enum class PullCoinType { Coin = 0, Hard = 1 };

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

    // The tournament's entries: the button, its popup and the win popup keep only their state here.
    Engine::Event<> TournamentButtonClicked;
    void ShowTournament() { _tournamentPopupShown = true; ++_tournamentShows; }
    void HideTournament() { _tournamentPopupShown = false; }
    void ShowTournamentButton() { _tournamentButtonShown = true; }
    void HideTournamentButton() { _tournamentButtonShown = false; }
    void SetTournamentOffline(bool offline) { _tournamentOffline = offline; }
    // claim gets the screen position of the popup's reward text.
    void ShowTournamentWinPopup(int place, std::function<void(float, float)> claim) { _winPlace = place; _winClaim = std::move(claim); }
    void HideTournamentWinPopup() { _winPlace = -1; }
    bool IsTournamentPopupShow() const { return _tournamentPopupShown; }
    bool IsTournamentButtonShown() const { return _tournamentButtonShown; }
    bool IsTournamentOffline() const { return _tournamentOffline; }
    int TournamentShows() const { return _tournamentShows; }
    int TournamentWinPlace() const { return _winPlace; }                // -1 while the win popup is closed
    void ClaimTournamentWin(float x, float y) { if (auto claim = _winClaim) claim(x, y); }
    // A coin or gem flight from a screen point; arrived runs as the icons reach the counter.
    struct CoinFlight { float X, Y; PullCoinType Type; };
    void PullCoins(float x, float y, std::vector<int32_t> resources, std::function<void()> arrived, PullCoinType type) {
        (void)resources;
        _coinFlights.push_back({x, y, type});
        if (arrived) arrived();
    }
    const std::vector<CoinFlight>& CoinFlights() const { return _coinFlights; }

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
    bool _tournamentPopupShown = false;
    bool _tournamentButtonShown = false;
    bool _tournamentOffline = false;
    int _tournamentShows = 0;
    int _winPlace = -1;
    std::function<void(float, float)> _winClaim;
    std::vector<CoinFlight> _coinFlights;
};

} // namespace Keldrin
