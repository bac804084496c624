#pragma once
// When interstitials may play: not before the early stage is over, and not while disabled.

namespace Keldrin {

class InterstitialPolicy {
public:
    static constexpr int EarlyStageEndFloor = 10;

    bool IsEarlyInterstitialPassed() const { return _earlyPassed; }
    void OnFloorFinished(int floor);                 // From floor 10 on it marks the early stage as passed
    void SetDisabled(bool disabled) { _disabled = disabled; }
    bool IsDisabled() const { return _disabled; }
    void SetRemoteValues(float cooldown, int firstInterLevel) { _cooldown = cooldown; _firstInterLevel = firstInterLevel; }
    float Cooldown() const { return _cooldown; }
    int FirstInterLevel() const { return _firstInterLevel; }

private:
    bool _earlyPassed = false;
    bool _disabled = true;
    float _cooldown = 60.0f;
    int _firstInterLevel = 10;
};

} // namespace Keldrin
