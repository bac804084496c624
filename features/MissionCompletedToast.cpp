/*
 * Keeps a pointer to the tasks system handed to Construct.
 */
#include "features/MissionCompletedToast.h"

#include "features/TasksSystem.h"

namespace Keldrin {

void MissionCompletedToast::Construct(TasksSystem& tasksSystem) {
    _tasksSystem = &tasksSystem;
}

} // namespace Keldrin
