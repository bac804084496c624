#include "features/TasksSystem.h"

namespace Keldrin {

void TasksSystem::UpdateTask(TaskType) {}

} // namespace Keldrin
