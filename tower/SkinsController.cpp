#include "tower/SkinsController.h"

namespace Keldrin {

void SkinsController::Construct() {
}

} // namespace Keldrin
