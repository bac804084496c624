/*
 * Decides when to ask the ads facade for an interstitial. A finished early floor starts a
 * countdown routine that asks when it reaches zero, while a finished tap challenge asks at once.
 * Neither path asks while the policy is disabled or the floor is below the minimum, and the floor
 * path also looks at the time since the last ad.
 */
#include "services/InterstitialPolicy.h"

#include "engine/Time.h"
#include "services/Ads.h"
#include "ui/UIController.h"

#include <algorithm>

namespace Keldrin {

namespace {
float SinceLastAd() { return static_cast<float>(Engine::Time::TimeSinceStart()) - Ads::LastAdTime(); }
} // namespace

// A countdown reads this object's members on every frame, so none may outlive it.
InterstitialPolicy::~InterstitialPolicy() {
    for (Engine::RoutineHandle& countdown : _countdowns) {
        countdown.Stop();
    }
}

size_t InterstitialPolicy::RunningCountdowns() const {
    return static_cast<size_t>(std::count_if(_countdowns.begin(), _countdowns.end(), [](const auto& c) { return c.IsRunning(); }));
}

void InterstitialPolicy::OnFloorFinished(int level) {
    // Tested before the disabled flag: floor 10 marks the early stage as passed even while
    // interstitials are off, and floor 9 can still start a countdown.
    if (level >= CountdownFloorsEnd) {
        _isEarlyInterstitialPassed = true;
        return;
    }
    if (_disabled || level < _minLevel) {
        return;
    }
    if (!(SinceLastAd() > Ads::InterstitialCooldown)) {
        return;
    }
    // Drops the handles of ended countdowns, so the list doesn't grow with every floor.
    std::erase_if(_countdowns, [](const Engine::RoutineHandle& c) { return !c.IsRunning(); });
    _countdowns.push_back(Engine::StartRoutine(Countdown()));
    _isEarlyInterstitialPassed = true;
}

Engine::Routine InterstitialPolicy::Countdown() {
    float remaining = CountdownSeconds;
    _ui->ShowTimeToAd(CountdownSeconds);
    while (true) {
        co_await Engine::NextFrame{};
        remaining -= Engine::Time::DeltaTime();
        // An ad shown meanwhile (a rewarded video, or another countdown's interstitial) ends this one.
        if (SinceLastAd() < Ads::InterstitialCooldown) {
            _ui->HideTimeToAd();
            co_return;
        }
        if (remaining <= 0.0f) {
            // Disabling during a countdown leaves the label running but asks for no ad.
            if (!_disabled) {
                Ads::PlayInterstitial(AdPlacement::Before10Floor);
            }
            // Nothing showed: the label would otherwise stay at zero until the next ad closes.
            if (!Ads::IsPlaying()) {
                _ui->HideTimeToAd();
            }
            co_return;
        }
    }
}

void InterstitialPolicy::OnTapChallengeFinished(bool win, int level) {
    if (_disabled || level < _minLevel) {
        return;
    }
    if (_type == InterstitialType::Always || (_type == InterstitialType::OnlyAfterWin && win)) {
        Ads::PlayInterstitial(AdPlacement::TapChallenge);
    }
}

} // namespace Keldrin
