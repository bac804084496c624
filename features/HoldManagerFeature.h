#pragma once
// The hold manager, an automatic builder: offered on a rhythm, a watched video runs it for 60 s.

#include "core/TimeFeature.h"

namespace Keldrin {

class TutorialController;
class UIController;

class HoldManagerFeature final : public TimeFeature {
public:
    static constexpr float FirstTimeShow = 10.0f;
    static constexpr float EnabledTime = 60.0f;
    static constexpr float NextTimeShow = 20.0f;

    HoldManagerFeature(UIController& ui, TutorialController& tutorial) : _ui(&ui), _tutorial(&tutorial) {}

    bool IsEnabled = false;
    bool IsOn() const { return IsEnabled && !_isPaused; }   // The builder holds as if pressed

    void ShowFirstTime();                 // The button 10 s later
    void OnClick();
    void Enable();
    void Pause() override;
    void UnPause() override;
    float Time() const { return _time; }

private:
    void Show();
    void Disable();
    static float GetNextTimeShow() { return NextTimeShow; }

    UIController* _ui;
    TutorialController* _tutorial;
};

} // namespace Keldrin
