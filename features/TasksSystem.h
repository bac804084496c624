#pragma once
// The player's missions; here only the progress report the rest of the game sends.

#include "core/SaveData.h"
#include "features/TaskType.h"

#include <cstdint>
#include <vector>

namespace Keldrin {

class TasksSystem {
public:
    virtual ~TasksSystem() = default;
    void Initialize() {}                      // Once, after the game scope is built
    virtual void UpdateTask(TaskType type);   // Progress report of one mission type

    void Load(std::vector<TaskSettings> tasks, int32_t displayed) { _tasks = std::move(tasks); _displayedTasksNumber = displayed; }
    void UpdateTasks() {}                     // Refills free slots
    std::vector<TaskSettings> CreateSettings() const { return _tasks; }
    void Reset() { _tasks.clear(); _displayedTasksNumber = 0; }
    int32_t _displayedTasksNumber = 0;        // Saved as the displayed-tasks count

private:
    std::vector<TaskSettings> _tasks;
};

} // namespace Keldrin
