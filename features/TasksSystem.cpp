/*
 * Keeps three mission slots going in a loop: UpdateTasks refills claimed slots, UpdateTask records
 * progress and completes a mission at its goal, and TaskClicked claims it, sends the gem and
 * refills. A refill lists the types that make sense now, then takes the next entry of the scripted
 * opening list or, once that is used up, a random candidate, and SetGoal works out the target. A
 * slot is open while IsClaimed is false; IsCompleted marks it ready to claim. Load overwrites
 * slots, so it belongs before a refill.
 */
#include "features/TasksSystem.h"

#include "core/Character.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/MilestonesSystem.h"
#include "services/Analytics.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {
namespace {

// Types that may fill only one slot at a time in the random phase. Resources and FloorsCount are
// left out because two slots can hold them with different floor types in Extra.
constexpr TaskType SingleTasks[] = {TaskType::Tutorial, TaskType::Floor, TaskType::Money, TaskType::Character,
    TaskType::Drone, TaskType::Tier, TaskType::SpeedX4, TaskType::Tap, TaskType::NewType, TaskType::BonusFloor,
    TaskType::LandmarkOrMilestone};

bool IsSingle(TaskType type) {
    return std::find(std::begin(SingleTasks), std::end(SingleTasks), type) != std::end(SingleTasks);
}

// Seconds of game time after a claim before the type is handed out again; 0 for none.
double Cooldown(TaskType type) {
    switch (type) {
    case TaskType::SpeedX4: return 420.0;
    case TaskType::Drone:
    case TaskType::BonusFloor:
    case TaskType::LandmarkOrMilestone:
    case TaskType::Tap: return 300.0;
    case TaskType::Character: return 180.0;
    default: return 0.0;
    }
}

} // namespace

// Claimed means free here, so a new system has three empty slots that the first UpdateTasks fills.
TasksSystem::TasksSystem() {
    for (TaskInfo& t : _tasks) {
        t.IsClaimed = true;
    }
}

TasksSystem::TasksSystem(TowerState& state, UIController& ui, SoundController& sound, GameController& game, MilestonesSystem& milestones)
    : TasksSystem() {
    // _state doubles as the sign that all collaborators are present: Linked tests it alone, so the
    // five pointers must be set together.
    _state = &state;
    _ui = &ui;
    _sound = &sound;
    _game = &game;
    _milestones = &milestones;
}

void TasksSystem::Initialize() {
    if (!Linked()) {
        return;
    }
    _ui->TaskClicked += [this](int32_t index, glm::vec2 position) { TaskClicked(index, position); };
    _milestones->Reached += [this] { UpdateTask(TaskType::LandmarkOrMilestone); };
}

int32_t TasksSystem::CharacterLevels() const {
    int32_t sum = 0;
    for (const auto& c : _state->Characters) {
        sum += c->Level;
    }
    return sum;
}

// Advances each open slot of the given type. Most types overwrite progress with the current total,
// so a spent balance lowers a Money mission again until it completes; completed slots are skipped
// and stay completed.
void TasksSystem::UpdateTask(TaskType type) {
    if (!Linked()) {
        return;
    }
    bool matched = false;
    for (TaskInfo& t : _tasks) {
        if (t.Type != type || t.IsCompleted || t.IsClaimed) {
            continue;
        }
        auto countTo = [&](int32_t value) {
            t.IntCurrent = value;
            if (value >= t.IntGoal) {
                // Progress is cut to the goal, so a jump from 18 to 23 with a goal of 20 is kept
                // as 20.
                t.IntCurrent = t.IntGoal;
                CompleteTask(t);
            }
        };
        auto amountTo = [&](double value) {
            t.DoubleCurrent = value;
            if (value >= t.DoubleGoal) {
                t.DoubleCurrent = t.DoubleGoal;
                CompleteTask(t);
            }
        };
        switch (type) {
        case TaskType::Tutorial:
            if (_game->IsAllTutorials()) {
                t.IntCurrent = t.IntGoal;
                CompleteTask(t);
            } else {
                t.IntCurrent = _game->TutorialSteps();
            }
            break;
        case TaskType::Floor: countTo(_state->LevelsCount); break;
        case TaskType::Money: amountTo(_state->Points.Value); break;
        case TaskType::Resources:
            amountTo(t.Extra >= 0 && static_cast<size_t>(t.Extra) < _state->ResourceAmounts.size()
                    ? _state->ResourceAmounts[static_cast<size_t>(t.Extra)].Value : 0.0);
            break;
        case TaskType::Character: countTo(CharacterLevels()); break;
        case TaskType::Tier:
            if (t.Extra >= 0 && static_cast<size_t>(t.Extra) < _state->Types.size()) {
                countTo(_state->Types[static_cast<size_t>(t.Extra)]->Level());
            }
            break;
        case TaskType::FloorsCount:
            // The report counts only if the current floor has the type stored in Extra. This
            // continue leaves the switch and moves on to the next slot, so matched is not set and
            // a foreign floor causes no redraw.
            if (!_state->Current || _state->Current->Index != t.Extra) {
                continue;
            }
            countTo(t.IntCurrent + 1);
            break;
        case TaskType::LandmarkOrMilestone: CompleteTask(t); break;
        // One report is one step; types whose goal is 1, such as Drone or SpeedX4, complete at
        // once.
        default: countTo(t.IntCurrent + 1); break;
        }
        matched = true;
    }
    if (matched) {
        ShowTasks();
    }
}

void TasksSystem::CompleteTask(TaskInfo& task) {
    task.IsCompleted = true;
    _ui->ShowMissionCompletedToast();
    _ui->ShowTasksAlert();
    _sound->PlayMissionCompleted();
    Analytics::SendTaskCompleted(task.Type, _state->LevelsCount);
}

void TasksSystem::ShowTasks() {
    if (_ui) {
        _ui->UpdateTasks(_tasks.data(), TasksCount);
    }
}

void TasksSystem::ForceUpdateTasks() { ShowTasks(); }

// Gives the index before the first closed type. Type 0 is taken as open without a check: with 0 to
// 2 open and 3 closed the result is 2, and an empty list gives 0.
int32_t TasksSystem::HighestOpenIndex() const {
    const auto& types = _state->Types;
    for (size_t i = 1; i < types.size(); ++i) {
        if (!types[i]->IsOpen) {
            return static_cast<int32_t>(i) - 1;
        }
    }
    return types.empty() ? 0 : static_cast<int32_t>(types.size()) - 1;
}

void TasksSystem::ComputeCandidates() {
    _possibleTasksTypes.clear();
    const double now = Engine::Time::TimeSinceStart();
    const int32_t n = _state->LevelsCount;
    // Starts at 1, so Tutorial is never a random candidate. The upper bound is the highest
    // TaskType value and has to grow with the enum.
    for (int32_t v = 1; v <= 13; ++v) {
        const auto type = static_cast<TaskType>(v);
        if (auto it = _tasksLastTime.find(v); it != _tasksLastTime.end()) {
            // The limit itself still blocks: a Drone mission claimed at 1000 s is held back up to
            // and including 1300 s. After that the entry is erased, and the type is free until its
            // next claim.
            if (now - it->second <= Cooldown(type)) {
                continue;
            }
            _tasksLastTime.erase(it);
        }
        switch (type) {
        case TaskType::NewType:
            if (_state->Types.size() > 7 && _state->Types[7]->IsOpen) continue;
            break;
        case TaskType::BonusFloor:
            if (!_state->IsOddFloorOffered) continue;
            break;
        case TaskType::LandmarkOrMilestoneOld: continue;
        case TaskType::Resources:
        case TaskType::FloorsCount: {
            // Collects the open floor types up to the first closed one, then removes those an
            // unclaimed mission of the same type already uses. If none is left, a new mission
            // could only repeat one, so the type is dropped.
            _possibleFloorTypes.clear();
            for (size_t i = 0; i < _state->Types.size() && _state->Types[i]->IsOpen; ++i) {
                _possibleFloorTypes.push_back(static_cast<int32_t>(i));
            }
            for (const TaskInfo& t : _tasks) {
                if (!t.IsClaimed && t.Type == type) {
                    std::erase(_possibleFloorTypes, t.Extra);
                }
            }
            if (_possibleFloorTypes.empty()) continue;
            break;
        }
        case TaskType::LandmarkOrMilestone: {
            const Landmark* next = _milestones->NextLandmark();
            const Milestones::Milestone* current = _milestones->Current();
            // With 450 floors, a landmark at 540 is 90 away and qualifies, while one at 560 does
            // not. A milestone must also end at least one floor ahead.
            const bool landmarkNear = next && next->Height - n <= 100;
            const bool milestoneNear = current && current->End - n >= 1 && current->End - n <= 100;
            if (!landmarkNear && !milestoneNear) continue;
            break;
        }
        default: break;
        }
        _possibleTasksTypes.push_back(type);
    }
    for (const TaskInfo& t : _tasks) {
        if (!t.IsClaimed && IsSingle(t.Type)) {
            std::erase(_possibleTasksTypes, t.Type);
        }
    }
}

// The scripted phase ignores the candidates and their cooldowns. In the random phase the candidate
// list must not be empty, which UpdateTasks checks before calling.
TaskType TasksSystem::NextTaskType() {
    if (_displayedTasksNumber < DisplayedTasksCountAfterFirst) {
        // Outside earth the first entry, Tutorial, is skipped: the count goes from 0 to 1 here,
        // NewType is returned, and UpdateTasks then raises the count to 2.
        if (_displayedTasksNumber == 0 && _state->LocationName != "earth") {
            ++_displayedTasksNumber;
        }
        return FirstTasks[static_cast<size_t>(_displayedTasksNumber)];
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_possibleTasksTypes.size()));
    return _possibleTasksTypes[static_cast<size_t>(index)];
}

// Makes up to 20 random draws for a floor type that no other open mission of this type uses. If
// all fail, the highest open type is returned even when it is taken.
int32_t TasksSystem::ChooseFloorTypeIndex(TaskType type, const TaskInfo& self) const {
    const int32_t highest = HighestOpenIndex();
    for (int i = 0; i < 20; ++i) {
        const int32_t index = Engine::Random::Range(0, highest + 1);
        bool taken = false;
        for (const TaskInfo& t : _tasks) {
            // The slot being filled is already unclaimed, has its new type and has Extra reset to
            // 0, so without the self test it would make index 0 look taken.
            if (&t != &self && !t.IsClaimed && t.Type == type && t.Extra == index) {
                taken = true;
            }
        }
        if (!taken) {
            return index;
        }
    }
    return highest;
}

// Needs t.Type to be set already. Slots are reused, so the progress fields and Extra are cleared
// first; otherwise values of the previous mission would remain in types that do not set them.
void TasksSystem::SetGoal(TaskInfo& t) {
    const int32_t n = _state->LevelsCount;
    t.IntStart = t.IntCurrent = t.IntGoal = 0;
    t.DoubleStart = t.DoubleCurrent = t.DoubleGoal = 0.0;
    t.Extra = 0;
    switch (t.Type) {
    case TaskType::Tutorial: t.IntGoal = _game->TutorialStepsAll(); break;
    case TaskType::Floor: {
        t.IntCurrent = n;
        // The step grows by 10 for every started hundred floors, and the goal is a multiple of it.
        // With 250 floors the step is 30, 280 / 30 = 9.33 rounds to 9, and the goal is 270.
        // Rounding keeps the goal at least half a step ahead.
        const int32_t step = std::max(10, 10 * static_cast<int32_t>(std::ceil(static_cast<float>(n) / 100.0f)));
        const float quotient = static_cast<float>(n + step) / static_cast<float>(step);
        t.IntGoal = step * static_cast<int32_t>(std::nearbyint(quotient));
        break;
    }
    case TaskType::Money: {
        t.DoubleCurrent = _state->Points.Value;
        // The factor grows with the root of the height: 100 floors give m = 12 and r from 12 to
        // 18. The reward times r is added to the present balance, so money already held does not
        // complete the mission.
        const int32_t m = static_cast<int32_t>(std::sqrt(static_cast<float>(n))) + 2;
        const int32_t r = Engine::Random::Range(m, static_cast<int32_t>(1.5 * m) + 1);
        t.DoubleGoal = t.DoubleCurrent + _state->GetBonusReward() * r;
        break;
    }
    case TaskType::Resources: {
        const int32_t index = ChooseFloorTypeIndex(t.Type, t);
        t.DoubleCurrent = static_cast<size_t>(index) < _state->ResourceAmounts.size()
            ? _state->ResourceAmounts[static_cast<size_t>(index)].Value : 0.0;
        // The division by 5 is an integer one: 100 floors give 10 / 5 + 2 = 4, so the goal is 4 to
        // 6 times the type's profit above the present amount.
        const int32_t d = static_cast<int32_t>(std::sqrt(static_cast<float>(n))) / 5 + 2;
        const int32_t r = Engine::Random::Range(d, static_cast<int32_t>(1.6 * d) + 1);
        t.Extra = index;
        t.DoubleGoal = t.DoubleCurrent + _state->Types[static_cast<size_t>(index)]->Profit * r;
        break;
    }
    case TaskType::Character:
        t.IntCurrent = CharacterLevels();
        t.IntGoal = t.IntCurrent + 1;
        break;
    case TaskType::Tier: {
        const int32_t index = Engine::Random::Range(0, HighestOpenIndex() + 1);
        const TypeFloor& type = *_state->Types[static_cast<size_t>(index)];
        t.Extra = index;
        // The start is the first level of the current tier, so progress can be measured within
        // that tier instead of from zero.
        t.IntStart = type.CurrentTierStartLevel();
        t.IntCurrent = type.Level();
        t.IntGoal = type.NextTierLevel();
        break;
    }
    case TaskType::FloorsCount: {
        const int32_t index = ChooseFloorTypeIndex(t.Type, t);
        // With 100 floors m is 10 / 2 + 2 = 7, so 7 to 10 floors of the chosen type are asked for,
        // counted from zero.
        const int32_t m = static_cast<int32_t>(std::sqrt(static_cast<float>(n))) / 2 + 2;
        t.IntGoal = Engine::Random::Range(m, static_cast<int32_t>(1.5 * m) + 1);
        t.Extra = index;
        break;
    }
    case TaskType::LandmarkOrMilestone: {
        t.IntGoal = 1;
        const Landmark* next = _milestones->NextLandmark();
        const Milestones::Milestone* current = _milestones->Current();
        const int32_t a = next ? next->Height - n : -1;
        const int32_t b = current ? current->End - n : -1;
        // The landmark wins only when it is strictly nearer: 40 floors away beats a milestone
        // ending in 60, while equal distances go to the milestone. Extra carries the id of either
        // kind.
        if (0 < a && a < b) {
            t.Extra = next ? next->Id : Landmark::Pisa;
        } else {
            t.Extra = current ? current->Id : Milestones::Clouds.Id;
        }
        break;
    }
    default: t.IntGoal = 1; break;
    }
}

void TasksSystem::UpdateTasks() {
    if (!Linked()) {
        return;
    }
    bool refilled = false;
    bool candidates = false;
    for (TaskInfo& t : _tasks) {
        if (!t.IsClaimed) {
            continue;
        }
        // Candidates are worked out once per call, and only when a slot is free, because the list
        // is then shortened as slots are filled.
        if (!candidates) {
            ComputeCandidates();
            candidates = true;
        }
        if (_displayedTasksNumber >= DisplayedTasksCountAfterFirst && _possibleTasksTypes.empty()) {
            // Nothing makes sense now; the slot stays free for the next refill.
            Engine::Log::Warning("[TasksSystem] No mission type can be handed out now");
            continue;
        }
        t.IsCompleted = false;
        t.IsClaimed = false;
        t.Type = NextTaskType();
        SetGoal(t);
        // Keeps a second free slot in this same pass from drawing the same single type.
        if (IsSingle(t.Type)) {
            std::erase(_possibleTasksTypes, t.Type);
        }
        ++_displayedTasksNumber;
        Analytics::SendNewTask(t.Type, _state->LevelsCount);
        refilled = true;
    }
    if (refilled) {
        ShowTasks();
    }
}

void TasksSystem::TaskClicked(int32_t index, glm::vec2 position) {
    if (!Linked() || index < 0 || index >= TasksCount) {
        return;
    }
    TaskInfo& t = _tasks[static_cast<size_t>(index)];
    // Only a completed, unclaimed mission pays. The claim is marked before the refill, so a
    // repeated click finds either a claimed slot or a new, uncompleted mission.
    if (!t.IsCompleted || t.IsClaimed) {
        return;
    }
    t.IsClaimed = true;
    // Copied because UpdateTasks may overwrite the slot behind t, and the analytics call at the
    // end needs the claimed type.
    const TaskType type = t.Type;
    // The claim time must be stored before UpdateTasks, or the refill could draw the same type
    // again at once.
    if (Cooldown(type) > 0.0) {
        _tasksLastTime[static_cast<int32_t>(type)] = Engine::Time::TimeSinceStart();
    }
    GameController* game = _game;
    _ui->PullCoins(position, [game] { game->SetHard(game->Hard() + 1); }, PullCoinType::Hard);
    UpdateTasks();
    // A slot that could not be refilled still has IsCompleted set, so IsClaimed has to be tested
    // too.
    const bool anyCompleted = std::any_of(_tasks.begin(), _tasks.end(), [](const TaskInfo& s) { return s.IsCompleted && !s.IsClaimed; });
    if (!anyCompleted) {
        _ui->HideTasksAlert();
    }
    Analytics::SendTaskClaimed(type, _state->LevelsCount);
}

// Turns a mission of the old type into the current one, where Extra holds an id; before, 1 stood
// for a milestone and other values for a landmark. An open mission gets the upcoming target's id.
// A completed one gets the id before it, since its target is already passed: next id 205 becomes
// 204, and 200 falls back to Pisa.
void TasksSystem::ConvertOld(TaskInfo& t) {
    const bool milestone = t.Extra == 1;
    const Milestones::Milestone* current = _milestones ? _milestones->Current() : nullptr;
    const Landmark* next = _milestones ? _milestones->NextLandmark() : nullptr;
    const int32_t n = _state ? static_cast<int32_t>(_state->LevelsCount) : 0;
    if (milestone && !t.IsCompleted && current && current->End <= n) {
        t.IsCompleted = true;
    }
    t.Type = TaskType::LandmarkOrMilestone;
    if (milestone) {
        if (current && !t.IsCompleted) {
            t.Extra = current->Id;
            return;
        }
        if (current) {
            t.Extra = current->Id - 1 > 0 ? current->Id - 1 : Milestones::Clouds.Id;
        } else {
            const auto& items = _game ? _game->CurrentMilestones() : Milestones::Items[0];
            t.Extra = items.empty() ? Milestones::Clouds.Id : items.back()->Id;
        }
    } else {
        if (next && !t.IsCompleted) {
            t.Extra = next->Id;
            return;
        }
        if (next) {
            t.Extra = next->Id - 1 >= 200 ? next->Id - 1 : Landmark::Pisa;
        } else {
            const auto& landmarks = _game ? _game->Landmarks() : Landmark::All[0];
            t.Extra = landmarks.empty() ? Landmark::Pisa : landmarks.back().Id;
        }
    }
    // Reached by completed missions and by those with no target left, which are completed here
    // because nothing could finish them later.
    t.IsCompleted = true;
}

// Saved entries beyond the third are ignored, and slots without an entry keep their state. The
// alert is raised again for rewards not yet claimed; refilling and redrawing are left to the
// caller.
void TasksSystem::Load(const std::vector<TaskSettings>& tasks, int32_t displayed) {
    const size_t count = std::min(tasks.size(), static_cast<size_t>(TasksCount));
    for (size_t i = 0; i < count; ++i) {
        TaskInfo& t = _tasks[i];
        t.FillFrom(tasks[i]);
        if (t.Type == TaskType::LandmarkOrMilestoneOld) {
            ConvertOld(t);
        }
        if (t.IsCompleted && !t.IsClaimed && _ui) {
            _ui->ShowTasksAlert();
        }
    }
    _displayedTasksNumber = displayed;
}

std::vector<TaskSettings> TasksSystem::CreateSettings() const {
    // Copies only the TaskSettings part of each slot, which loses nothing as TaskInfo adds no
    // data. Cooldown times are not included.
    return std::vector<TaskSettings>(_tasks.begin(), _tasks.end());
}

// Frees the slots without clearing them; the next UpdateTasks overwrites them and starts the
// scripted list again.
void TasksSystem::Reset() {
    for (TaskInfo& t : _tasks) {
        t.IsClaimed = true;
    }
    _displayedTasksNumber = 0;
}

} // namespace Keldrin
