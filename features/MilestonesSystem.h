#pragma once
// Milestones and landmarks reached on the way up.

#include "core/OrderedSet.h"
#include "features/Landmark.h"
#include "features/Milestones.h"

#include <cstdint>

namespace Keldrin {

class MilestonesSystem {
public:
    // Reached milestone and landmark ids in the order they were reached; loaded and saved with the location.
    OrderedSet<int32_t> _reached;
    Milestones::Milestone* Current = nullptr;        // The milestone being climbed; none when none is left

    void SetLocation(int location) { _location = location; }
    void Load(int floorCount);                       // The current milestone and next landmark for that count
    void FloorFinished(int floor);                   // Marks what is reached at that height
    const Landmark* NextLandmark() const { return _nextLandmark; }

private:
    int _location = 0;
    const Landmark* _nextLandmark = nullptr;
};

} // namespace Keldrin
