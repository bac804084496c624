#pragma once
// The player's missions; here only the progress report the rest of the game sends.

#include "features/TaskType.h"

namespace Keldrin {

class TasksSystem {
public:
    virtual ~TasksSystem() = default;
    void Initialize() {}                      // Once, after the game scope is built
    virtual void UpdateTask(TaskType type);   // Progress report of one mission type
};

} // namespace Keldrin
