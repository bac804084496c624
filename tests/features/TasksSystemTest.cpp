/*
 * Tests how missions are dealt, completed, claimed and carried over from saved settings. The
 * fixture builds a small game by hand, without a scene, and replaces the random source with a
 * scripted one. A typical test loads three task slots, some held and one free, pushes the index of
 * the candidate to draw, and calls UpdateTasks or TaskClicked to fill the free slot. The results
 * are read from the tasks, the candidate list left by the last draw, and what the interface was
 * told. The clock and the random source are global, so the fixture resets both.
 */
#include "features/TasksSystem.h"

#include "core/AmbientMusic.h"
#include "core/GameController.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "features/MilestonesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <memory>

namespace Keldrin {
namespace {

class TasksFixture : public ::testing::Test {
protected:
    TasksFixture() {
        Engine::Time::Reset();
        // The cool-down test advances 420 s in a single frame; a normal cap on the frame's length
        // would cut that short.
        Engine::Time::SetMaximumDeltaTime(10000.0f);
        Engine::Random::SetSource(_random);
        auto& root = Engine::GameObject::Create("root");
        _ui = &root.AddComponent<UIController>();
        _sound = &root.AddComponent<SoundController>();
        _game = &root.AddComponent<GameController>();
        // Eight floor types with one resource amount each; the two sizes must match. Only type 0
        // starts open.
        for (int32_t i = 0; i < 8; ++i) {
            _state.Types.push_back(std::make_shared<TypeFloor>(i, nullptr));
        }
        _state.Types[0]->IsOpen = true;
        _state.ResourceAmounts.resize(8);
        _state.LocationName = "earth";
        // Gems from a claim stay in flight until a test lands them.
        _ui->HoldCoinFlights(true);
        _tasks = std::make_unique<TasksSystem>(_state, *_ui, *_sound, *_game, _milestones);
        _tasks->Initialize();
    }
    // The random source is global and would otherwise keep serving this test's scripted numbers to
    // the next.
    ~TasksFixture() override {
        Engine::Random::SetSource(nullptr);
        Engine::Time::Reset();
    }
    // The height lives in the tower's state and the milestones keep their own progress, so both
    // are set together.
    void SetFloors(int32_t n) {
        _state.LevelsCount = n;
        _milestones.Load(n);
    }
    // A task that is neither completed nor claimed, so it keeps its slot and the system draws
    // nothing for it.
    static TaskSettings Held(TaskType type, int32_t extra = 0) {
        TaskSettings s;
        s.Type = type;
        s.Extra = extra;
        s.IntGoal = 1;
        return s;
    }
    // A task already claimed, which leaves its slot open for UpdateTasks to fill.
    static TaskSettings Free() {
        TaskSettings s;
        s.IsClaimed = true;
        s.IsCompleted = true;
        return s;
    }
    // Reads the list built by the last draw, so it means something only after a slot was refilled.
    bool IsCandidate(TaskType type) const {
        const auto& c = _tasks->PossibleTasksTypes();
        return std::find(c.begin(), c.end(), type) != c.end();
    }

    std::shared_ptr<Engine::ScriptedRandom> _random = std::make_shared<Engine::ScriptedRandom>(7);
    TowerState _state;
    MilestonesSystem _milestones;
    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    GameController* _game = nullptr;
    // Declared last, so it is destroyed before the state and the milestones it was built from.
    std::unique_ptr<TasksSystem> _tasks;
};

TEST_F(TasksFixture, ANewLocationStartsWithTheFirstTasksInOrder) {
    const struct Case {
        const char* location;
        TaskType types[3];
        int32_t displayed;
    } cases[] = {
        {"earth", {TaskType::Tutorial, TaskType::NewType, TaskType::Drone}, 3},
        {"moon", {TaskType::NewType, TaskType::Drone, TaskType::Money}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        _state.LocationName = c.location;
        _tasks->Reset();
        // No saved tasks and a count of 0 stand for a new location.
        _tasks->Load({}, 0);
        _tasks->UpdateTasks();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(_tasks->Tasks()[i].Type, c.types[i]);
            EXPECT_FALSE(_tasks->Tasks()[i].IsClaimed);
        }
        // The moon leaves out the tutorial but its count is one higher, as if the tutorial had
        // been displayed too.
        EXPECT_EQ(_tasks->DisplayedTasksNumber(), c.displayed);
        // The interface is handed the system's own array, not a copy.
        EXPECT_EQ(_ui->ShownTasks(), _tasks->Tasks().data());
    }
}

TEST_F(TasksFixture, FloorGoalsRoundToTheStep) {
    const struct Case {
        // Goals are multiples of 10 above the present height, but not always the next one: 37 goes
        // to 50 and 45 to 60.
        int32_t floors, goal;
    } cases[] = {{0, 10}, {35, 40}, {37, 50}, {45, 60}, {150, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floors);
        SetFloors(c.floors);
        // Two held slots leave one to fill, so the single scripted number decides the result.
        _tasks->Load({Free(), Held(TaskType::Money), Held(TaskType::Drone)}, 10);
        _random->Push(0);   // Floor is the first candidate
        _tasks->UpdateTasks();
        const TaskInfo& t = _tasks->Tasks()[0];
        ASSERT_EQ(t.Type, TaskType::Floor);
        // Progress counts from the ground, not from the height at which the mission was given.
        EXPECT_EQ(t.IntStart, 0);
        EXPECT_EQ(t.IntCurrent, c.floors);
        EXPECT_EQ(t.IntGoal, c.goal);
        EXPECT_EQ(_tasks->DisplayedTasksNumber(), 11);
    }
}

TEST_F(TasksFixture, AClaimedSpeedMissionIsHeldOutForItsCooldown) {
    TaskSettings speed = Held(TaskType::SpeedX4);
    speed.IsCompleted = true;
    _tasks->Load({speed, Held(TaskType::Money), Held(TaskType::Drone)}, 10);
    EXPECT_TRUE(_ui->IsTasksAlertShown());
    // Claiming refills the slot at once, so the draw must be scripted before the click.
    _random->Push(0);
    _tasks->TaskClicked(0, {5.0f, 6.0f});
    EXPECT_FALSE(IsCandidate(TaskType::SpeedX4));
    EXPECT_TRUE(IsCandidate(TaskType::Tier));   // No cool-down
    // The alert shows while a completed task waits to be claimed, and this was the only one.
    EXPECT_FALSE(_ui->IsTasksAlertShown());
    const struct Step {
        float seconds;
        bool back;
    } steps[] = {{420.0f, false}, {0.5f, true}};
    for (const Step& s : steps) {
        Engine::Time::BeginFrame(s.seconds);
        // At exactly 420 s the mission is still held out, and half a second later it is back. Load
        // runs in both steps, so loading must not clear the cool-down.
        _tasks->Load({Free()}, 10);
        _random->Push(0);
        _tasks->UpdateTasks();
        EXPECT_EQ(IsCandidate(TaskType::SpeedX4), s.back) << Engine::Time::TimeSinceStart();
    }
}

TEST_F(TasksFixture, ResourceAndFloorCountMissionsNeedAFreeFloorType) {
    // Type 0 is the only open one and the held resource mission uses it, so no type is left for a
    // second. The floor count mission does not compete with it for the type.
    _tasks->Load({Free(), Held(TaskType::Resources, 0), Held(TaskType::Drone)}, 10);
    _random->Push(0);
    _tasks->UpdateTasks();
    EXPECT_FALSE(IsCandidate(TaskType::Resources));
    EXPECT_TRUE(IsCandidate(TaskType::FloorsCount));
    _state.Types[1]->IsOpen = true;
    _tasks->Load({Free()}, 10);
    _random->Push(0);
    _tasks->UpdateTasks();
    EXPECT_TRUE(IsCandidate(TaskType::Resources));
}

TEST_F(TasksFixture, ALandmarkMissionAimsAtWhicheverComesFirst) {
    SetFloors(10);
    // With 9 displayed, the tenth mission is the landmark one, and no draw is scripted for it.
    _tasks->Load({Free(), Held(TaskType::Money), Held(TaskType::Drone)}, 9);
    _tasks->UpdateTasks();
    // A reference into the system's array, so it shows the completion that happens further down.
    const TaskInfo& t = _tasks->Tasks()[0];
    ASSERT_EQ(t.Type, TaskType::LandmarkOrMilestone);
    EXPECT_EQ(t.Extra, Landmark::Pisa);
    EXPECT_EQ(t.IntGoal, 1);
    // The mission names a landmark, yet a milestone reached first completes it as well.
    _milestones.Reached.Raise();
    EXPECT_TRUE(t.IsCompleted);
    EXPECT_EQ(_ui->MissionToasts(), 1);
    EXPECT_TRUE(_ui->IsTasksAlertShown());
}

TEST_F(TasksFixture, OldLandmarkAndMilestoneMissionsAreConverted) {
    const struct Case {
        int32_t extra;   // 0 a landmark, 1 a milestone
        bool completed;
        int32_t floors;
        int32_t id;
        bool completedAfter;
    } cases[] = {
        {0, false, 20, Landmark::BigBen, false},
        {0, true, 20, Landmark::Pisa, true},
        {0, true, 10, Landmark::Pisa, true},
        {0, false, 300, Landmark::BurjKhalifa, true},
        {1, false, 20, 1, false},
        {1, true, 350, 1, true},
        {1, true, 650, 2, true},
        {1, false, 1000, 2, true},
    };
    // The old Extra told only the kind; the new one names the target. At 20 floors an unfinished
    // landmark mission aims at Big Ben, still ahead, and a finished one keeps Pisa, already
    // passed. With nothing left ahead, as at 300 floors, the last one is taken and counted as
    // completed.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra << " " << c.floors);
        SetFloors(c.floors);
        TaskSettings old = Held(TaskType::LandmarkOrMilestoneOld, c.extra);
        old.IsCompleted = c.completed;
        _tasks->Load({old}, 20);
        const TaskInfo& t = _tasks->Tasks()[0];
        EXPECT_EQ(t.Type, TaskType::LandmarkOrMilestone);
        EXPECT_EQ(t.Extra, c.id);
        EXPECT_EQ(t.IsCompleted, c.completedAfter);
    }
}

TEST_F(TasksFixture, AClaimPaysOneGemOnArrivalAndAnUnfinishedOneIsIgnored) {
    TaskSettings drone = Held(TaskType::Drone);
    _tasks->Load({Held(TaskType::Money), drone, Held(TaskType::Tier)}, 10);
    // The whole saved form is compared, so any change made by a click on an unfinished task would
    // show.
    const auto before = _tasks->CreateSettings();
    _tasks->TaskClicked(1, {1.0f, 2.0f});
    EXPECT_EQ(_tasks->CreateSettings(), before);
    EXPECT_TRUE(_ui->CoinFlights().empty());

    // One report lifts the count to 1, which is the goal set by Held.
    _tasks->UpdateTask(TaskType::Drone);
    EXPECT_TRUE(_tasks->Tasks()[1].IsCompleted);
    EXPECT_EQ(_tasks->Tasks()[1].IntCurrent, 1);
    _random->Push(0);
    _tasks->TaskClicked(1, {1.0f, 2.0f});
    ASSERT_EQ(_ui->CoinFlights().size(), 1u);
    EXPECT_EQ(_ui->CoinFlights()[0].Type, PullCoinType::Hard);
    EXPECT_EQ(_tasks->Tasks()[1].Type, TaskType::Floor);   // Refilled at once
    // The slot is refilled before the gem arrives: the claim is final at the click, the payment
    // only at the landing.
    EXPECT_EQ(_game->Hard(), 0);
    _ui->LandCoinFlights();
    EXPECT_EQ(_game->Hard(), 1);
}

} // namespace
} // namespace Keldrin
