#pragma once
// When interstitials are asked for: after a finished floor of the first floors, announced by a
// 3-second countdown on the HUD, and after a tap challenge. The ad service shows one only when it
// has one ready and its own cool-down allows.

#include "engine/Routine.h"

#include <vector>

namespace Keldrin {

class UIController;

enum class InterstitialType {
    Always = 0,
    OnlyAfterWin = 1,
};

class InterstitialPolicy {
public:
    static constexpr int MinLevelDefault = 1;
    static constexpr int CountdownFloorsEnd = 10;            // From this floor on no countdown interstitial
    static constexpr float CountdownSeconds = 3.0f;

    explicit InterstitialPolicy(UIController& ui) : _ui(&ui) {}
    ~InterstitialPolicy();
    InterstitialPolicy(const InterstitialPolicy&) = delete;
    InterstitialPolicy& operator=(const InterstitialPolicy&) = delete;

    void OnFloorFinished(int level);
    void OnTapChallengeFinished(bool win, int level);

    int MinLevel() const { return _minLevel; }               // First floor that may show an interstitial; remote value
    void SetMinLevel(int level) { _minLevel = level; }
    bool IsEarlyInterstitialPassed() const { return _isEarlyInterstitialPassed; }  // Floor 10 finished or a countdown started
    void SetEarlyInterstitialPassed(bool passed) { _isEarlyInterstitialPassed = passed; }

    // While set nothing is asked of the ad service; the game scene's start clears it.
    void SetDisabled(bool disabled) { _disabled = disabled; }
    bool IsDisabled() const { return _disabled; }
    size_t RunningCountdowns() const;

private:
    Engine::Routine Countdown();

    UIController* _ui;
    InterstitialType _type = InterstitialType::Always;
    int _minLevel = MinLevelDefault;
    bool _isEarlyInterstitialPassed = false;
    bool _disabled = true;
    std::vector<Engine::RoutineHandle> _countdowns;
};

} // namespace Keldrin
