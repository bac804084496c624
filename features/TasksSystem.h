#pragma once
// The player's three missions: handed out by the tower's state, advanced by game events, claimed for a gem.

#include "core/SaveData.h"
#include "engine/Event.h"
#include "features/TaskType.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace Keldrin {

class GameController;
class MilestonesSystem;
class SoundController;
class TowerState;
class UIController;

// One mission slot; lives for the whole run.
struct TaskInfo : TaskSettings {
    void FillFrom(const TaskSettings& settings) { static_cast<TaskSettings&>(*this) = settings; }
};

class TasksSystem {
public:
    static constexpr int TasksCount = 3;
    static constexpr std::array<TaskType, 10> FirstTasks{TaskType::Tutorial, TaskType::NewType, TaskType::Drone,
        TaskType::Money, TaskType::SpeedX4, TaskType::Resources, TaskType::Tier, TaskType::Character, TaskType::Tap,
        TaskType::LandmarkOrMilestone};
    static constexpr int DisplayedTasksCountAfterFirst = static_cast<int>(FirstTasks.size());

    // Without collaborators (tests of other parts) only progress reports are taken, and ignored.
    TasksSystem();
    TasksSystem(TowerState& state, UIController& ui, SoundController& sound, GameController& game, MilestonesSystem& milestones);
    virtual ~TasksSystem() = default;

    void Initialize();                        // Once, after the game scope is built
    virtual void UpdateTask(TaskType type);   // Progress report of one mission type

    void Load(const std::vector<TaskSettings>& tasks, int32_t displayed);
    void UpdateTasks();                       // Refills free slots
    void TaskClicked(int32_t index, glm::vec2 position);
    std::vector<TaskSettings> CreateSettings() const;
    void Reset();
    void ForceUpdateTasks();                  // Hands the slots to the popup again

    const std::array<TaskInfo, TasksCount>& Tasks() const { return _tasks; }
    int32_t DisplayedTasksNumber() const { return _displayedTasksNumber; }
    const std::vector<TaskType>& PossibleTasksTypes() const { return _possibleTasksTypes; }   // Of the last refill
    int32_t _displayedTasksNumber = 0;        // Saved as the displayed-tasks count

private:
    bool Linked() const { return _state != nullptr; }
    void CompleteTask(TaskInfo& task);
    void ComputeCandidates();
    TaskType NextTaskType();
    void SetGoal(TaskInfo& task);
    int32_t ChooseFloorTypeIndex(TaskType type, const TaskInfo& self) const;
    int32_t HighestOpenIndex() const;
    int32_t CharacterLevels() const;
    void ConvertOld(TaskInfo& task);
    void ShowTasks();

    TowerState* _state = nullptr;
    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    GameController* _game = nullptr;
    MilestonesSystem* _milestones = nullptr;
    std::array<TaskInfo, TasksCount> _tasks{};
    std::unordered_map<int32_t, double> _tasksLastTime;   // Type -> game time of its last claim
    std::vector<TaskType> _possibleTasksTypes;
    std::vector<int32_t> _possibleFloorTypes;
};

} // namespace Keldrin
