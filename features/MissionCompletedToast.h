#pragma once
// The toast of a completed mission.

#include "engine/Container.h"

namespace Keldrin {

class TasksSystem;

class MissionCompletedToast : public Engine::Injectable<MissionCompletedToast> {
public:
    void Construct(TasksSystem& tasksSystem);

private:
    TasksSystem* _tasksSystem = nullptr;
};

} // namespace Keldrin
