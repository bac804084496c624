/*
 * Runs the double-money countdown. A watched video leads through AppendTime to a new delay that
 * calls End when it runs out, and Update turns the remaining time into text once per whole second.
 * Changed is raised on both start or extension and end.
 */
#include "features/DoubleMoneyFeature.h"

#include "core/IntegerToString.h"
#include "core/Localization.h"
#include "services/AdPlacement.h"
#include "services/Ads.h"
#include "services/Analytics.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {

void DoubleMoneyFeature::Activate() {
    Ads::PlayReward(AdPlacement::DoubleMoney, [this](bool watched) { AppendTime(watched); });
}

void DoubleMoneyFeature::AppendTime(bool isAdWatched) {
    if (!isAdWatched) {
        return;
    }
    // Sent before IsEnabled is set, so the event can tell an extension from a fresh start.
    Analytics::SendDoubleMoneyAppended(IsEnabled);
    float target;
    if (IsEnabled) {
        target = _time + SecondsPerVideo;
    } else {
        _time = 0.0f;
        IsEnabled = true;
        target = SecondsPerVideo;
    }
    // The cap applies to the total: 1700 s left plus 300 s gives 2000 s, cut to 1800 s.
    RunAfterDelay(std::min(target, _maxTime), [this] { End(); });
    Changed.Raise();
}

void DoubleMoneyFeature::End() {
    IsEnabled = false;
    Changed.Raise();
}

void DoubleMoneyFeature::Update() {
    Tick();
    if (!IsEnabled) {
        return;
    }
    auto milliseconds = static_cast<long long>(std::floor(static_cast<double>(_time) * 1000.0));
    float whole = static_cast<float>(std::max(0LL, milliseconds) / 1000);
    if (whole == _lastSeconds && _hasTimeString) {
        return;
    }
    _lastSeconds = whole;
    auto seconds = static_cast<int>(whole);
    int minutes = seconds / 60 % 60;
    int rest = seconds % 60;
    const auto& numbers = IntegerToString::Get();
    _sb.Clear();
    // Zero parts are left out: 125 s shows 2 minutes and 5 seconds, 120 s only minutes, and 0 s
    // still shows a zero.
    if (minutes > 0) {
        _sb.Append(numbers[static_cast<size_t>(minutes)]).Append(_localization->MSmall());
    }
    if (rest > 0 || minutes == 0) {
        _sb.Append(numbers[static_cast<size_t>(rest)]).Append(_localization->SSmall());
    }
    _lastTimeString = _sb.Str();
    _hasTimeString = true;
    OnTime.Raise(whole / _maxTime, _lastTimeString);
}

const std::string& DoubleMoneyFeature::GetTimeString() {
    if (!_hasTimeString) {
        _lastTimeString = "0" + _localization->SSmall();
        _hasTimeString = true;
    }
    return _lastTimeString;
}

} // namespace Keldrin
