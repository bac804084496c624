#include "features/MilestoneLandmarkPopup.h"

#include "features/MilestonesSystem.h"

namespace Keldrin {

void MilestoneLandmarkPopup::Construct(MilestonesSystem& milestonesSystem) {
    _milestonesSystem = &milestonesSystem;
}

} // namespace Keldrin
