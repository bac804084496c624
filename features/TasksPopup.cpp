/*
 * Keeps a non-owning pointer to the injected missions system.
 */
#include "features/TasksPopup.h"

#include "features/TasksSystem.h"

namespace Keldrin {

void TasksPopup::Construct(TasksSystem& tasksSystem) {
    _tasksSystem = &tasksSystem;
}

} // namespace Keldrin
