#pragma once
// What the main save file holds: the game's record and one record per location opened.

#include "core/ManagedDouble.h"
#include "core/ManagedInt.h"
#include "core/OrderedSet.h"
#include "features/TaskType.h"
#include "tower/FloorSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

// A booster running at save time.
struct BoosterSettings {
    static constexpr int32_t DoubleSpeed = 0;
    int32_t Index = 0;   // The booster kind
    int64_t Value = 0;   // Remaining whole seconds
    friend bool operator==(const BoosterSettings&, const BoosterSettings&) = default;
};

struct FloorTypeSettings {
    ManagedInt Tier;
    ManagedInt Pump;     // Pump level within the tier
    bool IsOpen = false;
    friend bool operator==(const FloorTypeSettings& a, const FloorTypeSettings& b) {
        return a.Tier.Value == b.Tier.Value && a.Pump.Value == b.Pump.Value && a.IsOpen == b.IsOpen;
    }
};

struct CharacterSettings {
    std::string Name;    // Name in the characters table
    int32_t Level = 0;
    friend bool operator==(const CharacterSettings&, const CharacterSettings&) = default;
};

struct TaskSettings {
    TaskType Type = TaskType::Tutorial;
    int32_t IntStart = 0;
    int32_t IntCurrent = 0;
    int32_t IntGoal = 0;
    int32_t Extra = 0;
    double DoubleStart = 0.0;
    double DoubleCurrent = 0.0;
    double DoubleGoal = 0.0;
    bool IsCompleted = false;
    bool IsClaimed = false;
    friend bool operator==(const TaskSettings&, const TaskSettings&) = default;
};

// One location's saved state.
class LocationSettings {
public:
    int32_t Index = 0;                           // 0 the Earth, 1 the Moon
    ManagedDouble Points;
    std::vector<ManagedDouble> ResourceAmounts;
    std::vector<FloorTypeSettings> FloorTypes;
    std::vector<FloorSettings> FloorsHistory;    // Every floor built, oldest first
    int32_t LastFloorCount = 0;                  // Blocks of the unfinished floor handed out
    std::vector<int32_t> NextFloors;             // The floor queue, front first
    int64_t LastTimestamp = 0;                   // Game clock in ticks, 0 when not running
    OrderedSet<int32_t> Milestones;
    std::vector<CharacterSettings> Characters;
    std::vector<TaskSettings> Tasks;
    int32_t DisplayedTasksCount = 0;
};

// The root record of the main save.
class SaveData {
public:
    int32_t Hard = 0;                                    // Gems, including those still flying
    int32_t TutorialSteps = 0;
    std::optional<std::vector<BoosterSettings>> Boosters;
    std::vector<LocationSettings> Locations;             // In location-index order
    OrderedSet<std::string> Purchases;
    int32_t LastLocation = 0;
};

} // namespace Keldrin
