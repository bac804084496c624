#pragma once
// The mission types; the numbers are stored in save files.

#include <cstdint>

namespace Keldrin {

enum class TaskType : int32_t {
    Tutorial = 0,
    Floor = 1,
    Money = 2,
    Resources = 3,
    Character = 4,
    Drone = 5,
    Tier = 6,
    SpeedX4 = 7,
    Tap = 8,
    NewType = 9,
    LandmarkOrMilestoneOld = 10,
    BonusFloor = 11,
    FloorsCount = 12,
    LandmarkOrMilestone = 13,
};

} // namespace Keldrin
