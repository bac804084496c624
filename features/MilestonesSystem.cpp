#include "features/MilestonesSystem.h"

namespace Keldrin {

void MilestonesSystem::Load(int floorCount) {
    Current = nullptr;
    for (Milestones::Milestone* m : Milestones::Items[static_cast<size_t>(_location)]) {
        if (floorCount < m->End) {
            Current = m;
            break;
        }
    }
    _nextLandmark = nullptr;
    for (const Landmark& l : Landmark::All[static_cast<size_t>(_location)]) {
        if (floorCount < l.Height) {
            _nextLandmark = &l;
            break;
        }
    }
}

void MilestonesSystem::FloorFinished(int floor) {
    for (Milestones::Milestone* m : Milestones::Items[static_cast<size_t>(_location)]) {
        if (floor >= m->End) {
            _reached.Add(m->Id);
        }
    }
    Load(floor);
}

} // namespace Keldrin
