#include "services/InterstitialPolicy.h"

namespace Keldrin {

void InterstitialPolicy::OnFloorFinished(int floor) {
    if (floor >= EarlyStageEndFloor) {
        _earlyPassed = true;
    }
}

} // namespace Keldrin
