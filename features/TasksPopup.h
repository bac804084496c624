/*
 * Takes the missions system by injection; the pointer stays null until Construct has run.
 */
#pragma once
// The missions popup.

#include "engine/Container.h"

namespace Keldrin {

class TasksSystem;

class TasksPopup : public Engine::Injectable<TasksPopup> {
public:
    void Construct(TasksSystem& tasksSystem);

private:
    TasksSystem* _tasksSystem = nullptr;
};

} // namespace Keldrin
