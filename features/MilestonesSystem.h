#pragma once
// Milestones and landmarks reached on the way up.

#include "features/Landmark.h"
#include "features/Milestones.h"

#include <set>

namespace Keldrin {

class MilestonesSystem {
public:
    std::set<int> _reached;                          // Reached milestone ids; loaded and saved with the location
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
