/*
 * Stores the feature's address; the feature must outlive the popup.
 */
#include "features/DoubleMoneyPopup.h"

#include "features/DoubleMoneyFeature.h"

namespace Keldrin {

void DoubleMoneyPopup::Construct(DoubleMoneyFeature& doubleMoneyFeature) {
    _doubleMoneyFeature = &doubleMoneyFeature;
}

} // namespace Keldrin
