#pragma once
// The four-fold speed booster: its button is offered on a rhythm, a watched video runs it for 60 s.

#include "core/TimeFeature.h"

namespace Keldrin {

class AmbientMusic;
class LightController;
class MeshController;
class TasksSystem;
class TutorialController;
class UIController;

class SpeedFeature final : public TimeFeature {
public:
    static constexpr float FirstTimeShow = 10.0f;
    static constexpr float EnabledTime = 60.0f;
    static constexpr float NextTimeShow = 20.0f;

    SpeedFeature(UIController& ui, TutorialController& tutorial, MeshController& mesh, AmbientMusic& ambient,
        LightController& light, TasksSystem& tasks);

    bool IsEnabled = false;

    void ShowFirstTime();                 // The button 10 s later, unless the booster runs
    void OnClick();                       // The offer scene, with Enable as its confirm action
    void Enable();
    void Pause() override;                // Only while running: the countdown and its button stand still
    void UnPause() override;
    float Time() const { return _time; }

private:
    void Show();
    void Disable();
    static float GetNextTimeShow() { return NextTimeShow; }

    UIController* _ui;
    TutorialController* _tutorial;
    MeshController* _mesh;
    AmbientMusic* _ambient;
    LightController* _light;
    TasksSystem* _tasks;
};

} // namespace Keldrin
