/*
 * Counts down double build speed and formats the time left as a clock. AppendTime and End switch
 * the timer display and have the mesh controller update its speed, while Update raises OnTime when
 * the whole second changes.
 */
#include "features/DoubleSpeedFeature.h"

#include "tower/MeshController.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {

void DoubleSpeedFeature::AppendTime(int seconds) {
    if (!IsEnabled) {
        if (seconds <= 0) {
            return;
        }
        _time = 0.0f;
        IsEnabled = true;
        _ui->ShowDoubleSpeedTimer();
    }
    // Replaces the delay with the time left plus the new seconds, so purchases add up: 40 s left
    // and 60 s bought give 100 s.
    RunAfterDelay(_time + static_cast<float>(seconds), [this] { End(); });
    _mesh->UpdateSpeed();
}

void DoubleSpeedFeature::End() {
    IsEnabled = false;
    _ui->HideDoubleSpeedTimer();
    _mesh->UpdateSpeed();
}

void DoubleSpeedFeature::Update() {
    Tick();
    if (!IsEnabled) {
        return;
    }
    auto milliseconds = static_cast<long long>(std::floor(static_cast<double>(_time) * 1000.0));
    long long whole = std::max(0LL, milliseconds) / 1000;
    if (static_cast<float>(whole) == _lastSeconds) {
        return;
    }
    _lastSeconds = static_cast<float>(whole);
    // Hours appear only when above zero and aren't padded; minutes and seconds take two digits. So
    // 3725 s gives 1:02:05 and 65 s gives 01:05.
    long long hours = whole / 3600;
    long long minutes = whole / 60 % 60;
    long long secs = whole % 60;
    _sb.Clear();
    if (hours > 0) {
        _sb.AppendInt(hours).Append(':');
    }
    if (minutes == 0) {
        _sb.Append("00:");
    } else {
        if (minutes < 10) {
            _sb.Append('0');
        }
        _sb.AppendInt(minutes).Append(':');
    }
    if (secs < 10) {
        _sb.Append('0');
    }
    _sb.AppendInt(secs);
    _lastTimeString = _sb.Str();
    _hasTimeString = true;
    OnTime.Raise(_lastTimeString);
}

const std::string& DoubleSpeedFeature::GetTimeString() {
    if (!_hasTimeString) {
        _lastTimeString = "00:00";
        _hasTimeString = true;
    }
    return _lastTimeString;
}

} // namespace Keldrin
