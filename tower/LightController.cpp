#include "tower/LightController.h"

namespace Keldrin {

void LightController::Construct() {
}

} // namespace Keldrin
