/*
 * Keeps the feature's address, so the feature must outlive the button.
 */
#include "features/DoubleMoneyButton.h"

#include "features/DoubleMoneyFeature.h"

namespace Keldrin {

void DoubleMoneyButton::Construct(DoubleMoneyFeature& doubleMoneyFeature) {
    _doubleMoneyFeature = &doubleMoneyFeature;
}

} // namespace Keldrin
