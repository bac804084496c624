/*
 * Runs the booster as a cycle of delayed steps: Show offers the button, OnClick hands Enable to
 * the tutorial scene as its callback, Enable switches the effects on and schedules Disable, and
 * Disable schedules the next Show. IsEnabled is set before the collaborators are told, so it
 * already holds the new state during their calls.
 */
#include "features/SpeedFeature.h"

#include "core/AmbientMusic.h"
#include "features/TasksSystem.h"
#include "services/Analytics.h"
#include "tower/LightController.h"
#include "tower/MeshController.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

namespace Keldrin {

SpeedFeature::SpeedFeature(UIController& ui, TutorialController& tutorial, MeshController& mesh, AmbientMusic& ambient,
    LightController& light, TasksSystem& tasks)
    : _ui(&ui), _tutorial(&tutorial), _mesh(&mesh), _ambient(&ambient), _light(&light), _tasks(&tasks) {}

void SpeedFeature::ShowFirstTime() {
    if (!IsEnabled) {
        RunAfterDelay(FirstTimeShow, [this] { Show(); });
    }
}

void SpeedFeature::Show() { _ui->ShowSpeedButton(false); }

void SpeedFeature::OnClick() {
    _tutorial->ShowSpeed([this] { Enable(); });
    Analytics::PressSpeedButton();
}

void SpeedFeature::Enable() {
    IsEnabled = true;
    _ui->ShowSpeedButton(true);
    _mesh->UpdateSpeed();
    _ambient->SpeedOn();
    _ui->SpeedOn();
    _light->SpeedOn();
    _tasks->UpdateTask(TaskType::SpeedX4);
    RunAfterDelay(EnabledTime, [this] { Disable(); });
}

void SpeedFeature::Disable() {
    IsEnabled = false;
    _mesh->UpdateSpeed();
    _ambient->SpeedOff();
    _ui->SpeedOff();
    _light->SpeedOff();
    // Closes the cycle: after 60 s of running, the button returns 20 s later, so 80 s of countdown
    // separate Enable from the next offer.
    RunAfterDelay(GetNextTimeShow(), [this] { Show(); });
}

void SpeedFeature::Pause() {
    if (IsEnabled) {
        TimeFeature::Pause();
        _ui->SetBoosterButtonsPaused(true);
    }
}

void SpeedFeature::UnPause() {
    TimeFeature::UnPause();
    if (IsEnabled) {
        _ui->SetBoosterButtonsPaused(false);
    }
}

} // namespace Keldrin
