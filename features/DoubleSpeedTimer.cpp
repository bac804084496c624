/*
 * Keeps the feature's address, so the feature must outlive the timer.
 */
#include "features/DoubleSpeedTimer.h"

#include "features/DoubleSpeedFeature.h"

namespace Keldrin {

void DoubleSpeedTimer::Construct(DoubleSpeedFeature& doubleSpeedFeature) {
    _doubleSpeedFeature = &doubleSpeedFeature;
}

} // namespace Keldrin
