/*
 * Defines a popup whose injection step takes no dependencies and does nothing.
 */
#include "ui/AndroidRateUsPopup.h"

namespace Keldrin {

void AndroidRateUsPopup::Construct() {
}

} // namespace Keldrin
