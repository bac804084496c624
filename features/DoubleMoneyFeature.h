#pragma once
// Double income: 300 s per watched video, at most 1800 s remaining; not kept across runs.

#include "core/TextBuilder.h"
#include "core/TimeFeature.h"
#include "engine/Event.h"

#include <string>

namespace Keldrin {

class Localization;

class DoubleMoneyFeature final : public TimeFeature {
public:
    static constexpr float SecondsPerVideo = 300.0f;

    explicit DoubleMoneyFeature(Localization& localization) : _localization(&localization) {}

    const float _maxTime = 1800.0f;
    Engine::Event<> Changed;                                   // Time added or run out
    bool IsEnabled = false;
    Engine::Event<float, const std::string&> OnTime;           // Progress 0..1 and the remaining time's text

    void Activate();                                           // A rewarded video; watched adds time
    void Update();                                             // Per frame: the countdown and the text
    float Time() const { return _time; }
    float GetProgress() const { return _lastSeconds / _maxTime; }
    const std::string& GetTimeString();
    void AppendTime(bool isAdWatched);                         // Called back by the ad

private:
    void End();

    Localization* _localization;
    float _lastSeconds = 0.0f;
    std::string _lastTimeString;
    bool _hasTimeString = false;
    TextBuilder _sb{32};
};

} // namespace Keldrin
