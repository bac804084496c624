#include "features/GlobalProgress.h"

#include "features/MilestonesSystem.h"

namespace Keldrin {

void GlobalProgress::Construct(MilestonesSystem& milestonesSystem) {
    _milestonesSystem = &milestonesSystem;
}

} // namespace Keldrin
