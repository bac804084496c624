/*
 * Runs a loop on the base class's delay: Show offers the button, OnClick hands Enable to the
 * tutorial as a callback, and Disable schedules the next Show.
 */
#include "features/HoldManagerFeature.h"

#include "ui/TutorialController.h"
#include "ui/UIController.h"

namespace Keldrin {

void HoldManagerFeature::ShowFirstTime() {
    RunAfterDelay(FirstTimeShow, [this] { Show(); });
}

void HoldManagerFeature::Show() { _ui->ShowHoldManagerButton(false); }

void HoldManagerFeature::OnClick() {
    _tutorial->ShowHoldManager([this] { Enable(); });
}

void HoldManagerFeature::Enable() {
    IsEnabled = true;
    _ui->ShowHoldManagerButton(true);
    RunAfterDelay(EnabledTime, [this] { Disable(); });
}

void HoldManagerFeature::Disable() {
    IsEnabled = false;
    RunAfterDelay(GetNextTimeShow(), [this] { Show(); });
}

void HoldManagerFeature::Pause() {
    // While the manager is off the call is ignored, so the wait for the next offer runs on.
    if (IsEnabled) {
        TimeFeature::Pause();
        _ui->SetBoosterButtonsPaused(true);
    }
}

void HoldManagerFeature::UnPause() {
    TimeFeature::UnPause();
    if (IsEnabled) {
        _ui->SetBoosterButtonsPaused(false);
    }
}

} // namespace Keldrin
